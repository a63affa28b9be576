// Tarnwick: the scene holds what the level's data names, and the close and
// clue rules that are this level's own.
#include <gtest/gtest.h>

#include <set>

#include "Tarnwick.hpp"
#include "board/board.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"
#include "support/board_level_test.hpp"

namespace {

const std::string kScene = std::string(QL_SOURCE_DIR) + "/levels/Tarnwick/Tarnwick.scn";

std::string sceneBytes() {
    std::string bytes;
    EXPECT_TRUE(ql::readFile(kScene, bytes)) << kScene;
    return bytes;
}

class Tarnwick : public qltest::BoardLevelTest {
protected:
    Tarnwick() : BoardLevelTest("tarnwick", &registerTarnwick, "levels/Tarnwick/Tarnwick.scn") {}
    void press(const std::string& path) { play("press " + path); }
    void drag(const std::string& item, const std::string& onto) { play("drag " + item + " onto " + onto); }
    void start() { click("play_btn"); }
    // Into a zoom view through its hotspot, from the room page that holds it.
    void visit(int page, const std::string& hotspot) {
        const std::string want = "page" + std::to_string(page);
        for (int steps = 0; label() != want && steps < 10; ++steps) {
            std::string here = label();
            if (here.rfind("page", 0) != 0) click("down");
            else click(here < want ? "nex" : "prev");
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
TEST(TarnwickScene, HoldsWhatTheDataNames) {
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

TEST_F(Tarnwick, LoadsWithoutComplaint) {
    start();
    EXPECT_EQ(label(), "page1");
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// Both card views show the eraser again only once it is collected, and drop
// it from the board once both cards are rubbed clean.
TEST_F(Tarnwick, CardViewsShowTheEraserOnlyWhileItIsOfUse) {
    start();
    visit(1, "btn1");
    click("p1");
    visit(3, "btn11");
    click("p2");
    visit(2, "btn4");
    drag("board.p1", "box1");
    drag("board.p2", "box1");
    rt().advance(700);
    click("box1.card");
    ASSERT_TRUE(lvl().flag("card_taken"));

    click("board.card");
    EXPECT_EQ(label(), "z20");
    click("close_btn");
    EXPECT_EQ(label(), "z4");
    EXPECT_TRUE(at("board.card")->visible);
    EXPECT_FALSE(at("board.eraser")->visible);  // not collected yet

    visit(3, "btn9");
    click("eraser");
    visit(2, "btn7");
    click("box2");
    rt().advance(800);
    click("box2.card2");
    click("board.card");
    drag("board.eraser", "card");
    EXPECT_FALSE(at("board.eraser")->visible);
    rt().advance(2000);
    click("close_btn");
    EXPECT_EQ(label(), "z7");
    EXPECT_TRUE(at("board.eraser")->visible);  // the chip card still needs it
    click("board.card2");
    drag("board.eraser", "card2");
    rt().advance(2000);
    EXPECT_TRUE(lvl().flag("clue2_seen"));
    click("close_btn1");
    EXPECT_FALSE(at("board.eraser")->visible);  // spent
    EXPECT_TRUE(at("board.card2")->visible);
    click("board.card");
    click("close_btn");
    EXPECT_FALSE(at("board.eraser")->visible);
}

// Seeing the dice tray once is the whole clue: the dresser opens on the code
// even before a single die is in the tray.
TEST_F(Tarnwick, DresserOpensOnceTheDiceTrayWasSeen) {
    start();
    auto setDresser = [&] {
        for (size_t i = 0; i < tarnwick::kDiceCode.size(); ++i)
            click("drawer.c" + std::to_string(i + 1), tarnwick::kDiceCode[i] - 1);
    };
    visit(4, "btn16");
    setDresser();
    EXPECT_FALSE(lvl().flag("clue4_apply"));
    EXPECT_EQ(at("drawer")->currentFrame(), 1);

    visit(1, "btn3");
    click("d1");
    click("board.d1");  // opens the tray; the die goes home
    EXPECT_EQ(label(), "z22");
    EXPECT_TRUE(lvl().flag("clue4_seen"));
    EXPECT_FALSE(lvl().flag("d1_hitted"));
    click("close_btn2");
    EXPECT_EQ(label(), "z3");

    visit(4, "btn16");
    setDresser();
    EXPECT_TRUE(lvl().flag("clue4_apply"));
    rt().advance(700);
    EXPECT_EQ(at("drawer")->currentLabel(), "end");
    click("drawer.r4");
    EXPECT_TRUE(lvl().flag("r4_taken"));
    EXPECT_FALSE(at("board.d1")->visible);  // spent with the Ace
}

}  // namespace
