// Tarnwick: what of its scene only this level has, and the close and clue
// rules that are its own.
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

// What the generic scene check cannot know of this level's scene: how the
// panel spans the play frames, which hotspot opens which view, how many dials
// a lock shows, and where the finale stands.
class TarnwickScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        scene = ql::parseScene(sceneBytes().data(), sceneBytes().size(), error);
        ASSERT_TRUE(scene) << error;
        root = scene->find(scene->rootSymbol);
        ASSERT_TRUE(root);
    }
    int frameOf(const std::string& label) const {
        int f = root->frameOfLabel(label);
        EXPECT_GT(f, 0) << "no label " << label;
        return f;
    }
    std::shared_ptr<ql::SceneData> scene;
    const ql::Symbol* root = nullptr;
};

TEST_F(TarnwickScene, PanelIsOnePlacementOverEveryPlayFrame) {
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
}

// Hotspots at any depth: one per zoom view, each opening a view that exists.
TEST_F(TarnwickScene, EachZoomViewHasOneHotspotThatOpensIt) {
    std::set<std::string> hotspots;
    std::function<void(const ql::Symbol&)> collect = [&](const ql::Symbol& s) {
        for (auto& p : s.placements) {
            if (p.symbol == "btn1_34") hotspots.insert(p.name);
            if (const ql::Symbol* inner = scene->find(p.symbol); inner && inner != &s && p.symbol != s.name) collect(*inner);
        }
    };
    collect(*root);
    EXPECT_EQ(hotspots.size(), size_t(tarnwick::boardSpec().zoomViews));
    for (auto& h : hotspots) EXPECT_GT(root->frameOfLabel("z" + h.substr(3)), 0) << h;
}

TEST_F(TarnwickScene, DialLocksShowNoSpareDial) {
    struct Lock {
        const char* symbol;
        size_t dials;
    };
    for (Lock l : {Lock{"Symbol9copy9_37", tarnwick::kSafeCode.size()}, {"Symbol9copy10_49", tarnwick::kTinCode.size()},
                   {"Symbol19copy4_40", tarnwick::kDiceCode.size()}}) {
        const ql::Symbol* s = scene->find(l.symbol);
        ASSERT_TRUE(s) << l.symbol;
        EXPECT_FALSE(placementOn(*s, "c" + std::to_string(l.dials + 1), 1)) << l.symbol << " has a spare dial";
    }
}

TEST_F(TarnwickScene, FinaleStandsOnTheFinalPageAndEndsOnItsLastFrame) {
    const ql::Placement* p = placementOn(*root, "finale", frameOf("page5"));
    ASSERT_TRUE(p) << "finale is not on page5";
    const ql::Symbol* finale = scene->find(p->symbol);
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
