// Quitting a level at any point, and bad level data.
#include "tiny.hpp"

using tiny::Game;

// Builds up as much unfinished business as it can before the quit: p1 dropped on the box, p2 still
// held, and 2500 ms gone by. Both listener forms are tried, as stage handlers must be gone as
// well.
TEST(BoardQuit, UnloadMidDragAndMidMusicLeavesNothingRunning) {
    for (auto form : {board::Listeners::Timeline, board::Listeners::Stage}) {
        auto s = tiny::spec();
        s.forms.listeners = form;
        Game g(s);
        g.play();
        g.give({"p1", "p2"});
        g.go("z1");
        g.drag("p1", "box");
        g.press("board.p2");
        g.rt.pointerMove(300, 200);
        g.rt.advance(2500);
        ASSERT_NE(g.rt.dragged(), nullptr);
        // Both are taken before the unload, while the module still exists: the id finds leftover
        // timers, and the weak pointer watches the clip tree without keeping it alive.
        auto id = g.module->id();
        std::weak_ptr<ql::Clip> root = g.module->rootShared();

        g.rt.unload(*g.module);
        // Gives up the test's own hold on the module, so that the root can expire below.
        g.module.reset();
        EXPECT_EQ(g.rt.dragged(), nullptr);
        EXPECT_EQ(g.rt.scheduler().pendingFor(id), 0u);
        EXPECT_TRUE(g.audio->playing().empty());
        EXPECT_FALSE(g.rt.stage().hasAnyHandler(ql::Ev::Release));
        EXPECT_FALSE(g.rt.stage().hasAnyHandler(ql::Ev::Click));
        size_t sounds = g.audio->plays().size();
        // Input and time after the quit reach nothing of the level.
        g.rt.pointerUp(300, 200);
        g.rt.pointerDown(20, 20);
        g.rt.pointerUp(20, 20);
        g.rt.advance(3000);
        EXPECT_EQ(g.audio->plays().size(), sounds);
        EXPECT_TRUE(root.expired());
    }
}

TEST(BoardQuit, StageFormClickSoundHearsTheWholeStage) {
    auto s = tiny::spec();
    s.forms.listeners = board::Listeners::Stage;
    Game g(s);
    g.play();
    size_t before = g.clicksHeard();
    g.rt.pointerDown(700, 410);  // outside every clip of the level
    g.rt.pointerUp(700, 410);
    EXPECT_EQ(g.clicksHeard(), before + 1);
}

// Each edit plants one mistake, and each must give its own log line. Messages count rules from
// one, so rules[0] is "drop rule 1".
TEST(BoardData, BadLevelDataIsLoggedAndTheLevelStillPlays) {
    auto s = tiny::spec();
    s.views[0].savedFrame = "";
    s.views[1].items.push_back("ghost");
    s.rules[0].completeWhen = {"p_typo"};  // a rule's own flags are declared; one it waits on must be
    s.items.push_back({"phantom", "Nothing"});
    s.flags.push_back("lens_hitted");
    // Capturing starts before the game is made, because building it already logs the first four
    // complaints; the missing board item is looked for only after play().
    ql::LogCapture log;
    Game g(s);
    EXPECT_TRUE(log.contains("board: flag 'lens_hitted' is listed, but the level's data sets it"));
    EXPECT_TRUE(log.contains("board: view z5: saves the frame it was opened from under no name"));
    EXPECT_TRUE(log.contains("board: view z6: 'ghost' is not a board item"));
    EXPECT_TRUE(log.contains("board: drop rule 1: flag 'p_typo' is not declared"));
    g.play();
    EXPECT_TRUE(log.contains("board: the board has no item 'phantom'"));
    g.give({"p1"});
    g.go("z1");
    g.drag("p1", "box");
    EXPECT_TRUE(g.flag("p1_hitted"));
}

// queryFlag() answers nullopt for an unknown name without logging, while flag() returns false and
// logs it. The check for an empty log must therefore stand before the flag("nothing") call.
TEST(BoardData, FlagsByName) {
    Game g;
    auto& lvl = g.lvl();
    ql::LogCapture log;
    lvl.setFlag(std::string("p") + "1" + "_hitted");
    EXPECT_EQ(lvl.queryFlag("p1_hitted"), true);
    lvl.setFlag("close_ban");  // z7's close guard
    EXPECT_TRUE(lvl.flag("close_ban"));
    EXPECT_EQ(lvl.queryFlag("close_ban"), true);
    EXPECT_EQ(lvl.queryFlag("nothing"), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(lvl.flag("nothing"));
    EXPECT_TRUE(log.contains("board: unknown flag 'nothing' read as false"));
}
