// Title, help, set-up, room pages, arrows and hotspots.
#include "tiny.hpp"

using tiny::Game;

// Runs the title and help screens three times before playing, so a state left behind by an earlier
// visit would show up as a wrong label in a later round.
TEST(BoardScreens, HelpAndBackChangeNothingAndPlaySetsUp) {
    Game g;
    EXPECT_EQ(g.lvl().currentLabel(), "start");
    for (int i = 0; i < 3; ++i) {
        g.click("help_btn");
        EXPECT_EQ(g.lvl().currentLabel(), "help");
        g.click("back_btn");
        EXPECT_EQ(g.lvl().currentLabel(), "start");
    }
    g.play();
    EXPECT_EQ(g.text("txt"), "00:00");
    // The size of objarr has to match the item list of the spec; no item shows on the board until
    // it is taken.
    EXPECT_EQ(g.lvl().objarr.size(), g.lvl().spec().items.size());
    for (auto& item : g.lvl().spec().items) EXPECT_FALSE(g.shown("board." + item.name)) << item.name;
    EXPECT_FALSE(g.lvl().isPlaying());
}

// Which arrows each frame shows, and where each arrow leads.
TEST(BoardRooms, ArrowsPerPageWithoutWrapping) {
    struct Case {
        const char* label;
        bool prev, nex, down;
        const char* afterPrev;
        const char* afterNex;
    };
    const Case cases[] = {
        {"page1", false, true, false, "page1", "page2"},
        {"page2", true, true, false, "page1", "page3"},
        {"page3", true, false, false, "page2", "page3"},  // no wrap, no final page by arrows
        {"page4", false, false, false, "page4", "page4"},  // the final page
        {"z1", false, false, true, "z1", "z1"},
    };
    Game g;
    g.play();
    ql::Event e;
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        g.go(c.label);
        EXPECT_EQ(g.shown("prev"), c.prev);
        EXPECT_EQ(g.shown("nex"), c.nex);
        EXPECT_EQ(g.shown("down"), c.down);
        // The handler is called directly, because a click could not reach an arrow that is hidden.
        // This proves that the handler keeps the limits by itself: on page1 it stays on page1, and
        // in z1 it does not move at all.
        g.lvl().fun_prev(e);
        EXPECT_EQ(g.lvl().currentLabel(), c.afterPrev);
        // The call above may have changed the page (page2 goes to page1), so the case's own label
        // is shown again before the other arrow is tried.
        g.go(c.label);
        g.lvl().fun_nex(e);
        EXPECT_EQ(g.lvl().currentLabel(), c.afterNex);
    }
}

TEST(BoardRooms, ClicksOnArrowsStepOncePerClickAfterPlayAgain) {
    Game g;
    g.play();
    g.go("cong");
    g.click("playagnbtn");
    g.play();  // the set-up registers every handler again
    // If the second set-up had left two copies of the handler, this one click would go from page1
    // past page2 to page3.
    g.click("nex");
    EXPECT_EQ(g.lvl().currentLabel(), "page2");
    g.click("nex");
    EXPECT_EQ(g.lvl().currentLabel(), "page3");
    g.click("prev");
    EXPECT_EQ(g.lvl().currentLabel(), "page2");
}

TEST(BoardRooms, TwoRoomPagesAndNoFinalPage) {
    auto s = tiny::spec();
    // With two room pages page2 is the last, so its nex arrow is hidden and the direct call to
    // fun_nex below has nowhere to go.
    s.roomPages = 2;
    s.finalPage.clear();
    s.rules.pop_back();  // the rule that leads to the final page
    Game g(s);
    g.play();
    g.click("nex");
    EXPECT_EQ(g.lvl().currentLabel(), "page2");
    EXPECT_FALSE(g.shown("nex"));
    ql::Event e;
    g.lvl().fun_nex(e);
    EXPECT_EQ(g.lvl().currentLabel(), "page2");
}

TEST(BoardRooms, DownReturnsToTheRoomAcrossNestedZoomViews) {
    Game g;
    g.play();
    g.click("btn1");  // page1 -> z1
    EXPECT_EQ(g.lvl().currentLabel(), "z1");
    EXPECT_EQ(g.lvl().bg_frame, 17);
    // Only a hotspot clicked on a room page records the way back. Because z1 is no room page,
    // bg_frame keeps its value and down leads from z2 straight to page1, not to z1.
    g.click("btn2");  // a hotspot inside z1 -> z2 keeps bg_frame
    EXPECT_EQ(g.lvl().currentLabel(), "z2");
    EXPECT_EQ(g.lvl().bg_frame, 17);
    EXPECT_EQ(g.lvl().zoom_frame, 21);
    g.click("down");
    EXPECT_EQ(g.lvl().currentLabel(), "page1");

    g.click("nex");
    g.click("shelf.btn3");  // a hotspot at depth on page2
    EXPECT_EQ(g.lvl().currentLabel(), "z3");
    g.click("down");
    EXPECT_EQ(g.lvl().currentLabel(), "page2");
}

// "page7" holds a hotspot: a room page only for the seven-page test.
TEST(BoardRooms, SixAndSevenPageHotspotTests) {
    for (auto form : {board::HotspotTest::SixPage, board::HotspotTest::SevenPage}) {
        auto s = tiny::spec();
        s.forms.hotspots = form;
        Game g(s);
        g.play();
        g.go("page7");
        g.click("btn1");
        EXPECT_EQ(g.lvl().currentLabel(), "z1");
        // The view opens under both tests; the difference is whether page7 counts as the room to
        // return to. The seven-page test records its frame, 29, while the six-page test leaves
        // bg_frame at 1.
        EXPECT_EQ(g.lvl().bg_frame, form == board::HotspotTest::SevenPage ? 29 : 1);
    }
}

TEST(BoardRooms, ArrowOnlyFormLeavesDownAlone) {
    auto s = tiny::spec();
    s.forms.hotspots = board::HotspotTest::ArrowOnly;
    Game g(s);
    g.play();
    ql::Clip* down = g.at("down");
    EXPECT_FALSE(down->buttonMode);
    // Shown by hand, so that a room frame which still hid the arrow would be noticed after the
    // page change.
    down->visible = true;
    g.click("nex");
    EXPECT_TRUE(down->visible);  // room frames leave an arrow-only level's down as it is
    g.click("down");
    EXPECT_EQ(g.lvl().currentLabel(), "page2");
}

TEST(BoardRooms, HotspotWithoutAViewIsLoggedAndIgnored) {
    Game g;
    g.play();
    ql::LogCapture log;
    // Renaming the live clip keeps its click handler but gives it a name that matches no view,
    // which shows that the name is read at the click.
    g.at("btn1")->name = "btn99";
    g.click("btn99");
    EXPECT_EQ(g.lvl().currentLabel(), "page1");
    EXPECT_TRUE(log.contains("board: hotspot 'btn99' leads to no view"));
}

TEST(BoardRooms, ClickSoundTwiceOnArrowsOnceElsewhere) {
    Game g;
    g.play();
    size_t before = g.clicksHeard();
    g.click("nex");
    EXPECT_EQ(g.clicksHeard(), before + 2);
    g.click("prev");
    g.click("btn1");
    // Two for prev and one for the hotspot, on top of the two already counted for nex: 2 + 2 + 1 =
    // 5.
    EXPECT_EQ(g.clicksHeard(), before + 5);
}
