// Tarnwick: the scene holds what the level's data names, quitting leaves
// nothing running, and the close and clue rules that are this level's own.
#include <gtest/gtest.h>

#include <set>

#include "Tarnwick.hpp"
#include "board/board.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"

namespace {

const std::string kScene = std::string(QL_SOURCE_DIR) + "/levels/Tarnwick/Tarnwick.scn";

std::string sceneBytes() {
    std::string bytes;
    EXPECT_TRUE(ql::readFile(kScene, bytes)) << kScene;
    return bytes;
}

// The level on a runtime of its own, driven by pointer input.
struct Level {
    ql::Runtime rt;
    std::shared_ptr<ql::RecordingBackend> audio = std::make_shared<ql::RecordingBackend>(rt.scheduler());
    std::shared_ptr<ql::Module> module;
    board::BoardLevel* lvl = nullptr;

    Level() {
        rt.setService(std::make_shared<ql::SoundSystem>(rt, audio));
        registerTarnwick(rt.registry());
        std::string error;
        module = ql::moduleFromBytes(rt, sceneBytes(), error);
        EXPECT_TRUE(module) << error;
        if (!module) return;
        rt.stage().addChild(module->rootShared());
        lvl = dynamic_cast<board::BoardLevel*>(module->root());
    }

    ql::Clip* at(const std::string& path) {
        ql::Clip* c = lvl->find(path);
        EXPECT_TRUE(c) << "no clip " << path << " on " << lvl->currentLabel();
        return c;
    }
    ql::Point centre(const std::string& path) {
        ql::Clip* c = at(path);
        if (!c) return {};
        ql::Rect b = c->stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    void click(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ql::Point p = centre(path);
            rt.pointerMove(p.x, p.y);
            rt.pointerDown(p.x, p.y);
            rt.pointerUp(p.x, p.y);
            rt.advance(50);
        }
    }
    // Press a board item and hold it (the drag stays live).
    void press(const std::string& path) {
        ql::Point p = centre(path);
        rt.pointerMove(p.x, p.y);
        rt.pointerDown(p.x, p.y);
        rt.advance(50);
    }
    void dropOn(const std::string& path) {
        ql::Point p = centre(path);
        rt.pointerMove(p.x, p.y);
        rt.pointerUp(p.x, p.y);
        rt.advance(50);
    }
    void drag(const std::string& item, const std::string& onto) {
        press(item);
        dropOn(onto);
    }
    std::string label() const { return lvl->currentLabel(); }
    void play() { click("play_btn"); }
    // Into a zoom view through its hotspot, from the room page that holds it.
    void visit(int page, const std::string& hotspot) {
        while (lvl->currentLabel() != "page" + std::to_string(page)) {
            std::string here = lvl->currentLabel();
            if (here.rfind("page", 0) != 0) click("down");
            else click(here < "page" + std::to_string(page) ? "nex" : "prev");
        }
        click(hotspot);
    }
};

const ql::Placement* placementOn(const ql::Symbol& s, const std::string& name, int frame) {
    for (auto& p : s.placements)
        if (p.name == name && p.span.contains(frame)) return &p;
    return nullptr;
}

// Every instance that the level's data or code names stands where it is
// looked for; a typo in the scene generator shows up here, not in play.
TEST(Tarnwick, SceneHoldsWhatTheDataNames) {
    std::string error;
    auto scene = ql::parseScene(sceneBytes().data(), sceneBytes().size(), error);
    ASSERT_TRUE(scene) << error;
    const ql::Symbol* root = scene->find(scene->rootSymbol);
    ASSERT_TRUE(root);
    const board::BoardSpec data = tarnwick::boardSpec();
    auto frameOf = [&](const std::string& label) {
        int f = root->frameOfLabel(label);
        EXPECT_GT(f, 0) << "no label " << label;
        return f;
    };
    auto symbolOn = [&](const std::string& name, const std::string& label) -> const ql::Symbol* {
        const ql::Placement* p = placementOn(*root, name, frameOf(label));
        EXPECT_TRUE(p) << name << " is not on " << label;
        return p ? scene->find(p->symbol) : nullptr;
    };

    // The panel is one placement each across every play frame.
    for (const char* name : {"board", "prev", "nex", "down", "btnMute", "pausebut", "pauseMc", "txt", "disptxt"}) {
        int spans = 0;
        for (auto& p : root->placements)
            if (p.name == name) {
                ++spans;
                EXPECT_LE(p.span.first, frameOf("main")) << name;
                EXPECT_GE(p.span.last, frameOf("z22")) << name;
            }
        EXPECT_EQ(spans, 1) << name;
    }
    const ql::Symbol* boardSym = symbolOn("board", "page1");
    ASSERT_TRUE(boardSym);
    for (auto& item : data.items) EXPECT_TRUE(placementOn(*boardSym, item.name, 1)) << "board item " << item.name;

    // Hotspots lead to zoom views that exist, at any depth.
    std::set<std::string> hotspots;
    std::function<void(const ql::Symbol&)> collect = [&](const ql::Symbol& s) {
        for (auto& p : s.placements) {
            if (p.symbol == "btn1_34") hotspots.insert(p.name);
            if (const ql::Symbol* inner = scene->find(p.symbol); inner && inner != &s && p.symbol != s.name) collect(*inner);
        }
    };
    collect(*root);
    EXPECT_EQ(hotspots.size(), size_t(data.zoomViews));
    for (auto& h : hotspots) EXPECT_GT(root->frameOfLabel("z" + h.substr(3)), 0) << h;

    for (auto& rule : data.rules) {
        const ql::Symbol* target = symbolOn(rule.target, rule.view);
        ASSERT_TRUE(target) << rule.target;
        for (auto& e : rule.effects) {
            if (e.kind != board::Effect::Kind::ShowSocket) continue;
            for (auto& item : rule.items) {
                EXPECT_TRUE(placementOn(*target, item, 1)) << rule.target << " has no socket " << item;
            }
        }
    }
    for (auto& v : data.views) EXPECT_TRUE(placementOn(*root, v.closeButton, frameOf(v.label))) << v.closeButton;

    // Offered items stand on their clip's end frame; dials have their targets.
    struct Yield {
        const char* symbol;
        const char* item;
    };
    for (Yield y : {Yield{"Symbol4copy10_29", "card"}, {"Symbol21copy5_41", "d4"}, {"Symbol23copy3_33", "screw"},
                    {"Symbol6copy8_31", "r3"}, {"Symbol7copy4_36", "card2"}, {"Symbol9copy9_37", "r1"},
                    {"Symbol9copy10_49", "r2"}, {"Symbol19copy4_40", "r4"}}) {
        const ql::Symbol* s = scene->find(y.symbol);
        ASSERT_TRUE(s) << y.symbol;
        int end = s->frameOfLabel("end");
        EXPECT_GT(end, 1) << y.symbol;
        EXPECT_TRUE(placementOn(*s, y.item, end)) << y.symbol << " offers no " << y.item;
    }
    struct Lock {
        const char* symbol;
        const std::vector<int>& code;
    };
    for (Lock l : {Lock{"Symbol9copy9_37", tarnwick::kSafeCode}, {"Symbol9copy10_49", tarnwick::kTinCode},
                   {"Symbol19copy4_40", tarnwick::kDiceCode}}) {
        const ql::Symbol* s = scene->find(l.symbol);
        ASSERT_TRUE(s);
        for (size_t i = 0; i < l.code.size(); ++i) {
            const ql::Placement* dial = placementOn(*s, "c" + std::to_string(i + 1), 1);
            ASSERT_TRUE(dial) << l.symbol << " dial " << i + 1;
            const ql::Symbol* face = scene->find(dial->symbol);
            ASSERT_TRUE(face);
            EXPECT_LE(l.code[i], face->frames) << l.symbol;
        }
        EXPECT_FALSE(placementOn(*s, "c" + std::to_string(l.code.size() + 1), 1)) << l.symbol << " has a spare dial";
    }
    const ql::Symbol* finale = symbolOn("finale", "page5");
    ASSERT_TRUE(finale);
    EXPECT_EQ(finale->frames, 130);
}

TEST(Tarnwick, LoadsWithoutComplaint) {
    ql::LogCapture log;
    Level level;
    ASSERT_TRUE(level.lvl);
    level.play();
    EXPECT_EQ(level.label(), "page1");
    for (auto& line : log.lines()) EXPECT_EQ(line.find("board:"), std::string::npos) << line;
}

// The home button unloads the level at any moment: nothing may keep running.
TEST(Tarnwick, QuittingAtAnyPointLeavesNothingRunning) {
    using Setup = std::function<void(Level&)>;
    const std::vector<std::pair<const char*, Setup>> moments = {
        {"title", [](Level&) {}},
        {"help", [](Level& l) { l.click("help_btn"); }},
        {"room", [](Level& l) { l.play(); }},
        {"mid-drag",
         [](Level& l) {
             l.play();
             l.visit(1, "btn1");
             l.click("p1");
             l.click("down");
             l.press("board.p1");
         }},
        {"opener animating",
         [](Level& l) {
             l.play();
             l.visit(1, "btn2");
             l.click("door1");
         }},
        {"dice view with a die held",
         [](Level& l) {
             l.play();
             l.visit(1, "btn3");
             l.click("d1");
             l.press("board.d1");
         }},
        {"paused",
         [](Level& l) {
             l.play();
             l.click("pausebut");
         }},
    };
    for (auto& [what, setup] : moments) {
        SCOPED_TRACE(what);
        Level level;
        ASSERT_TRUE(level.lvl);
        setup(level);
        std::weak_ptr<ql::Clip> root = level.module->rootShared();
        level.rt.unload(*level.module);
        level.module.reset();
        level.rt.advance(5000);
        EXPECT_TRUE(level.audio->playing().empty());
        EXPECT_EQ(level.rt.dragged(), nullptr);
        EXPECT_EQ(level.rt.stage().numChildren(), 0);
        // Input after the quit reaches nothing of the level.
        level.rt.pointerDown(400, 240);
        level.rt.pointerUp(400, 240);
        level.rt.advance(1000);
        EXPECT_TRUE(root.expired());
    }
}

// Both card views show the eraser again only once it is collected, and drop
// it from the board once both cards are rubbed clean.
TEST(Tarnwick, CardViewsShowTheEraserOnlyWhileItIsOfUse) {
    Level level;
    ASSERT_TRUE(level.lvl);
    level.play();
    level.visit(1, "btn1");
    level.click("p1");
    level.visit(3, "btn11");
    level.click("p2");
    level.visit(2, "btn4");
    level.drag("board.p1", "box1");
    level.drag("board.p2", "box1");
    level.rt.advance(700);
    level.click("box1.card");
    ASSERT_TRUE(level.lvl->flag("card_taken"));

    level.click("board.card");
    EXPECT_EQ(level.label(), "z20");
    level.click("close_btn");
    EXPECT_EQ(level.label(), "z4");
    EXPECT_TRUE(level.at("board.card")->visible);
    EXPECT_FALSE(level.at("board.eraser")->visible);  // not collected yet

    level.visit(3, "btn9");
    level.click("eraser");
    level.visit(2, "btn7");
    level.click("box2");
    level.rt.advance(800);
    level.click("box2.card2");
    level.click("board.card");
    level.drag("board.eraser", "card");
    EXPECT_FALSE(level.at("board.eraser")->visible);
    level.rt.advance(2000);
    level.click("close_btn");
    EXPECT_EQ(level.label(), "z7");
    EXPECT_TRUE(level.at("board.eraser")->visible);  // the chip card still needs it
    level.click("board.card2");
    level.drag("board.eraser", "card2");
    level.rt.advance(2000);
    EXPECT_TRUE(level.lvl->flag("clue2_seen"));
    level.click("close_btn1");
    EXPECT_FALSE(level.at("board.eraser")->visible);  // spent
    EXPECT_TRUE(level.at("board.card2")->visible);
    level.click("board.card");
    level.click("close_btn");
    EXPECT_FALSE(level.at("board.eraser")->visible);
}

// Seeing the dice tray once is the whole clue: the dresser opens on the code
// even before a single die is in the tray.
TEST(Tarnwick, DresserOpensOnceTheDiceTrayWasSeen) {
    Level level;
    ASSERT_TRUE(level.lvl);
    level.play();
    auto setDresser = [&] {
        for (size_t i = 0; i < tarnwick::kDiceCode.size(); ++i)
            level.click("drawer.c" + std::to_string(i + 1), tarnwick::kDiceCode[i] - 1);
    };
    level.visit(4, "btn16");
    setDresser();
    EXPECT_FALSE(level.lvl->flag("clue4_apply"));
    EXPECT_EQ(level.at("drawer")->currentFrame(), 1);

    level.visit(1, "btn3");
    level.click("d1");
    level.click("board.d1");  // opens the tray; the die goes home
    EXPECT_EQ(level.label(), "z22");
    EXPECT_TRUE(level.lvl->flag("clue4_seen"));
    EXPECT_FALSE(level.lvl->flag("d1_hitted"));
    level.click("close_btn2");
    EXPECT_EQ(level.label(), "z3");

    level.visit(4, "btn16");
    setDresser();
    EXPECT_TRUE(level.lvl->flag("clue4_apply"));
    level.rt.advance(700);
    EXPECT_EQ(level.at("drawer")->currentLabel(), "end");
    level.click("drawer.r4");
    EXPECT_TRUE(level.lvl->flag("r4_taken"));
    EXPECT_FALSE(level.at("board.d1")->visible);  // spent with the Ace
}

}  // namespace
