// Overlay views: opening by pressing a board item, close rules, the stack.
#include "tiny.hpp"

using tiny::Game;

TEST(BoardViews, SingleItemViewHidesThePressedItemAndClosesBack) {
    Game g;
    g.play();
    g.give({"card"});
    g.click("nex");
    g.press("board.card");
    EXPECT_EQ(g.lvl().currentLabel(), "z5");
    EXPECT_EQ(g.lvl().savedFrame("preFrame3"), 18);
    EXPECT_FALSE(g.shown("board.card"));
    EXPECT_FALSE(g.shown("prev") || g.shown("nex") || g.shown("down"));
    EXPECT_EQ(g.rt.dragged(), g.at("board.card"));  // dragged on, hidden
    g.releaseAt(400, 300);
    EXPECT_EQ(g.lvl().dragItem(), nullptr);

    // Pressing the view's own item while it shows opens nothing.
    g.at("board.card")->visible = true;
    g.press("board.card");
    g.releaseAt(400, 300);
    EXPECT_EQ(g.lvl().savedFrame("preFrame3"), 18);
    EXPECT_TRUE(g.shown("board.card"));

    g.click("close_btn");
    EXPECT_EQ(g.lvl().currentLabel(), "page2");
    EXPECT_TRUE(g.shown("board.card"));
}

// close_fun of z5 also shows "tool" once taken, unless it is spent.
TEST(BoardViews, SpentCloseShowsAnItemOnlyWhileCollectedAndNotSpent) {
    struct Case {
        bool taken, spent, shown;
    };
    for (auto c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        Game g;
        g.play();
        g.give({"card"});
        if (c.taken) g.give({"tool"});
        g.at("board.tool")->visible = false;  // used in the view: hidden by its drop
        if (c.spent) g.lvl().setFlag("tool_hitted");
        g.press("board.card");
        g.releaseAt(400, 300);
        g.click("close_btn");
        EXPECT_EQ(g.shown("board.tool"), c.shown) << "taken " << c.taken << " spent " << c.spent;
        EXPECT_TRUE(g.shown("board.card"));
    }
}

TEST(BoardViews, OpenMultiItemViewTakesTheDropInTheSameGesture) {
    Game g;
    g.play();
    g.give({"d1", "d2"});
    g.click("btn1");  // from zoom view z1
    g.press("board.d1");
    EXPECT_EQ(g.lvl().currentLabel(), "z6");
    EXPECT_EQ(g.lvl().savedFrame("currFrame"), 21);
    EXPECT_TRUE(g.shown("board.d1"));
    g.releaseOn("inbo");
    EXPECT_TRUE(g.flag("d1_hitted"));
    EXPECT_TRUE(g.shown("inbo.d1"));
    EXPECT_FALSE(g.shown("board.d1"));
    g.click("close_btn1");
    EXPECT_EQ(g.lvl().currentLabel(), "z1");
    EXPECT_TRUE(g.shown("board.d1"));  // the first placed die, so the view stays reachable

    g.drag("d2", "inbo");  // reopens the view and places the second die
    g.rt.advance(200);
    EXPECT_EQ(g.at("inbo")->currentLabel(), "end");
    EXPECT_TRUE(g.flag("clue2_seen"));
}

TEST(BoardViews, GuardedViewHoldsItsCloseUntilTheRewardIsTaken) {
    Game g;
    g.play();
    g.give({"l1", "l2"});
    g.drag("l1", "lad");  // opens z7 from page1 and places l1
    EXPECT_TRUE(g.flag("l1_hitted"));
    g.click("close_btn2");
    EXPECT_EQ(g.lvl().currentLabel(), "page1");
    EXPECT_TRUE(g.shown("board.l1"));  // shown again: the reward is not taken

    g.press("board.l2");  // reopening hides the placed step
    EXPECT_EQ(g.lvl().currentLabel(), "z7");
    EXPECT_FALSE(g.shown("board.l1"));
    g.releaseOn("lad");
    EXPECT_TRUE(g.flag("close_ban"));
    EXPECT_EQ(g.at("lad")->currentFrame(), 2);
    g.click("close_btn2");
    EXPECT_EQ(g.lvl().currentLabel(), "z7");  // held

    g.take("lad.reward", "reward");
    EXPECT_FALSE(g.flag("close_ban"));
    g.click("close_btn2");
    EXPECT_EQ(g.lvl().currentLabel(), "page1");
    EXPECT_FALSE(g.shown("board.l1") || g.shown("board.l2"));  // no step comes back
}

// z7 opened from page1, z8 from z7, z7 again from z8: the closes lead back to page1.
TEST(BoardViews, ViewsOpenedFromOneAnotherCloseBackToTheRoom) {
    Game g;
    g.play();
    g.give({"l1", "map"});
    g.press("board.l1");
    g.releaseAt(400, 300);
    EXPECT_EQ(g.lvl().currentLabel(), "z7");
    g.press("board.map");
    g.releaseAt(400, 300);
    EXPECT_EQ(g.lvl().currentLabel(), "z8");
    g.press("board.l1");
    g.releaseAt(400, 300);
    EXPECT_EQ(g.lvl().currentLabel(), "z7");
    EXPECT_EQ(g.lvl().savedFrame("preFrame1"), 28);  // each opening still records the frame it left

    const char* closes[][2] = {{"close_btn2", "z8"}, {"close_btn3", "z7"}, {"close_btn2", "page1"}};
    for (auto& [button, back] : closes) {
        g.click(button);
        EXPECT_EQ(g.lvl().currentLabel(), back) << button;
    }
    EXPECT_TRUE(g.shown("board.map"));
    EXPECT_TRUE(g.shown("board.l1"));
}

TEST(BoardViews, PlainDragOpensNoView) {
    auto s = tiny::spec();
    s.forms.drag = board::DragForm::Plain;
    Game g(s);
    g.play();
    g.give({"card"});
    g.press("board.card");
    EXPECT_EQ(g.lvl().currentLabel(), "page1");
    EXPECT_TRUE(g.shown("board.card"));
    g.releaseAt(400, 300);
}

// A view with logsSearch writes each position its close tries and the one it
// shows; without it the close writes nothing of the kind.
TEST(BoardViews, MultiItemCloseCanLogItsSearch) {
    struct Case {
        bool logs;
        std::vector<std::string> placed;
        std::vector<std::string> lines;
        bool logsEmpty = false;
    };
    const Case cases[] = {
        {true, {}, {"1", "2"}},
        {true, {}, {"1", "2", "find pos is :"}, true},
        {true, {"l1"}, {"1", "find pos is :1"}},
        {true, {"l2"}, {"1", "2", "find pos is :2"}},
        {true, {"l2"}, {"1", "2", "find pos is :2"}, true},
        {false, {"l2"}, {}},
    };
    for (auto& c : cases) {
        auto s = tiny::spec();
        s.views[2].logsSearch = c.logs;
        s.views[2].logsEmptySearch = c.logsEmpty;
        Game g(s);
        g.play();
        g.give({"l1", "l2"});
        for (auto& f : c.placed) g.lvl().setFlag(f + "_hitted");
        g.press("board.l1");
        g.releaseAt(400, 300);
        ASSERT_EQ(g.lvl().currentLabel(), "z7");
        ql::LogCapture log;
        g.click("close_btn2");
        std::vector<std::string> seen;
        for (auto& l : log.lines())
            if (l == "1" || l == "2" || l.rfind("find pos is :", 0) == 0) seen.push_back(l);
        EXPECT_EQ(seen, c.lines) << "logs " << c.logs << " placed " << c.placed.size();
    }
}
