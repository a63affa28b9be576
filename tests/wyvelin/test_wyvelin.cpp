// Wyvelin: what its walkthrough cannot see. The altar's four stages, the
// tarot cloth left with two cards or mid-animation, the locks' clue gates
// and the ten-dial lock, hover names and one music loop after play again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Wyvelin.hpp"
#include "board/board.hpp"
#include "support/board_level_test.hpp"

namespace {

using board::BoardLevel;

// After the base set-up a test begins on page1: play_btn is clicked and the label checked. Tests
// that jump with gotoAndStop or click nex count on that start.
class Wyvelin : public qltest::BoardLevelTest {
protected:
    Wyvelin() : BoardLevelTest("wyvelin", &registerWyvelin, "levels/Wyvelin/Wyvelin.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    // Looks at the clip's own visible flag and not at its parents'. A path that finds nothing
    // counts as not shown, so an expectation of false also holds for a clip that is not there.
    bool shown(const std::string& path) {
        ql::Clip* c = at(path);
        return c && c->visible;
    }
    // Lays `items` as if dropped earlier: their flags, spent board items.
    void laid(const std::vector<std::string>& items) {
        for (auto& i : items) lvl().setFlag(i + "_hitted");
    }
    // cls must be the class of an entry in kLocks: the search result is dereferenced without a
    // look at the end iterator.
    const wyvelin::Lock& lock(const std::string& cls) {
        return *std::find_if(wyvelin::kLocks.begin(), wyvelin::kLocks.end(),
                             [&](const wyvelin::Lock& l) { return cls == l.cls; });
    }
    // Turns every dial of the lock `path` onto its target face.
    void dialCode(const std::string& path, const wyvelin::Lock& l) {
        // Faces count from 1 and a dial starts on face 1, so target 4 takes 3 clicks and target 1
        // takes none. Call it on freshly shown dials: one already turned would end past its
        // target. Dial names count from 1 too, so index 0 with the prefix d is d1.
        for (size_t i = 0; i < l.targets.size(); ++i)
            click(path + "." + l.dial + std::to_string(i + 1), l.targets[i] - 1);
    }
    int musicLoops() {
        auto playing = audio().playing();
        return static_cast<int>(std::count(playing.begin(), playing.end(), "soundBg"));
    }
};

// Joins the items of the first upTo stages in stage order. 0 gives an empty list, and upTo must
// not exceed the number of stages in kAltarStages.
std::vector<std::string> stageItems(size_t upTo) {
    std::vector<std::string> out;
    for (size_t k = 0; k < upTo; ++k)
        out.insert(out.end(), wyvelin::kAltarStages[k].begin(), wyvelin::kAltarStages[k].end());
    return out;
}

TEST_F(Wyvelin, EveryScreenShowsWithoutAnEngineFault) {
    for (int k = 1; k <= 6; ++k) lvl().gotoAndStop("page" + std::to_string(k));
    for (int k = 1; k <= 25; ++k) {
        lvl().gotoAndStop("z" + std::to_string(k));
        // A view need not hold these clips, so a missing child is passed over; those found are
        // sent to their end label to run the finished state too.
        for (auto* c : {"box", "door1", "tarot", "lock1", "lock2", "lock3", "lock4", "lock5"})
            if (ql::Clip* clip = lvl().child(c)) clip->gotoAndStop("end");
    }
    lvl().gotoAndStop("final");
    play("wait 9500\nexpect label . cong\nclick playagnbtn\nclick help_btn\nclick back_btn\n");
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// The altar takes each stage's items only on that stage's frame, moves on the
// moment a stage is full, and shown again runs its stages as far as the flags go.
TEST_F(Wyvelin, TheAltarTakesItsStagesInTurn) {
    struct Case {
        const char* what;
        size_t stagesLaid;   // stages full before the drop
        const char* item;    // dropped
        bool accepted;
        int frameAfter;
    };
    // Frames count from 1, so with 2 stages laid the altar stands on frame 3. An accepted chair or
    // holy water leaves the frame alone, since other items of that stage are still missing.
    const Case cases[] = {
        {"a candle stand on the crosses' stage", 0, "l1", false, 1},
        {"the doll on the crosses' stage", 0, "doll", false, 1},
        {"the bible on the candles' stage", 1, "bible", false, 2},
        {"a cross on the candles' stage", 1, "s3", false, 2},
        {"the chair on the candles' stage", 1, "chair", true, 2},
        {"the holy water on its stage", 2, "cross1", true, 3},
        {"the doll on the candles' stage", 1, "doll", false, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        play("click play_btn\n");
        laid(stageItems(c.stagesLaid));
        give({c.item});
        lvl().gotoAndStop("page6");
        ASSERT_EQ(frameOf("crosses"), static_cast<int>(c.stagesLaid) + 1);
        // This has to follow the move to page6. Cleared earlier, s3 would leave the crosses' stage
        // short and the altar would stand on frame 1 instead of 2.
        lvl().setFlag(std::string(c.item) + "_hitted", false);  // a cross laid before comes back to be tried again
        play(std::string("drag board.") + c.item + " onto crosses\n");
        EXPECT_EQ(flag(std::string(c.item) + "_hitted"), c.accepted);
        EXPECT_EQ(shown(std::string("board.") + c.item), !c.accepted);
        EXPECT_EQ(frameOf("crosses"), c.frameAfter);
    }
}

TEST_F(Wyvelin, TheLastItemOfAStageMovesTheAltarOnAtOnce) {
    auto crosses = wyvelin::kAltarStages[0];
    give(crosses);
    lvl().gotoAndStop("page6");
    // Stops one short, since k + 1 < size leaves out the last cross, to show that a nearly full
    // stage keeps the altar on frame 1.
    for (size_t k = 0; k + 1 < crosses.size(); ++k) play("drag board." + crosses[k] + " onto crosses\n");
    EXPECT_EQ(frameOf("crosses"), 1);
    play("drag board." + crosses.back() + " onto crosses\n");
    EXPECT_EQ(frameOf("crosses"), 2);
    EXPECT_TRUE(shown("crosses.s11"));
    for (auto* empty : {"l1", "l2", "chair"}) EXPECT_FALSE(shown(std::string("crosses.") + empty)) << empty;
}

TEST_F(Wyvelin, TheAltarShownAgainStandsOnTheStageItsFlagsReach) {
    laid(stageItems(1));
    laid({"l1", "l2"});
    lvl().gotoAndStop("page6");
    EXPECT_EQ(frameOf("crosses"), 2);
    EXPECT_TRUE(shown("crosses.l1"));
    EXPECT_TRUE(shown("crosses.l2"));
    EXPECT_FALSE(shown("crosses.chair"));
    // The chair fills the second stage and the other three fill the third, so the next showing has
    // to pass two stages at once, from frame 2 to 4. Leaving with prev and returning with nex
    // makes that showing happen.
    laid({"chair", "cross", "cross1", "bible"});
    play("click prev\nclick nex\n");
    EXPECT_EQ(frameOf("crosses"), 4);
    EXPECT_FALSE(shown("crosses.doll"));
}

// The doll ends the level inside its own release: the drag ends and the
// item goes home while the altar is taken down.
TEST_F(Wyvelin, TheDollMovesTheLevelToItsFinalPageInTheSameRelease) {
    laid(stageItems(3));
    give({"doll"});
    lvl().gotoAndStop("page6");
    ASSERT_EQ(frameOf("crosses"), 4);
    play("drag board.doll onto crosses\n");
    EXPECT_EQ(label(), "final");
    EXPECT_TRUE(lvl().objmc.expired());
    EXPECT_EQ(at("crosses"), nullptr);
    play("wait 9500\nexpect label . cong\n");
    EXPECT_EQ(musicLoops(), 1);  // the music plays on through the win screen
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

TEST_F(Wyvelin, TheTarotClothKeepsItsCardsAndFinishesWhenLeftMidway) {
    give({"t1", "t2", "t3"});
    play("click nex\nclick nex\nclick btn12\n");
    // Lays t1 and t3 and skips t2, so a cloth that just counted its cards, or filled them in
    // order, would show the wrong ones after the view is left and opened again.
    play("drag board.t1 onto tarot\ndrag board.t3 onto tarot\nclick down\nclick btn12\n");
    EXPECT_EQ(frameOf("tarot"), 1);
    EXPECT_TRUE(shown("tarot.t1"));
    EXPECT_FALSE(shown("tarot.t2"));
    EXPECT_TRUE(shown("tarot.t3"));
    // 100 ms is long enough for the animation to have left frame 1 and too short for it to reach
    // frame 15, so the view is left midway; opened again it must stand on end.
    play("drag board.t2 onto tarot\nwait 100\n");
    EXPECT_GT(frameOf("tarot"), 1);
    EXPECT_LT(frameOf("tarot"), 15);
    play("click down\nclick btn12\n");
    EXPECT_EQ(label(), "z12");
    EXPECT_EQ(at("tarot")->currentLabel(), "end");
    play("click tarot.s8\nexpect flag s8_taken\nexpect visible board.s8\nclick down\nclick btn12\n");
    EXPECT_FALSE(shown("tarot.s8"));
}

// Every lock: dials on their targets before the clue open nothing; the next
// press after the clue does. The lectern's ten dials all count.
TEST_F(Wyvelin, LocksOpenOnlyOnThePressAfterTheirClue) {
    struct Where {
        const char* instance;
        const char* cls;
        int page;
        int view;
    };
    // Button btn25 on page6 leads to lock5, and the other rows read the same way.
    const Where locks[] = {{"lock1", "Symbol9_55", 1, 4},         {"lock4", "Symbol9copy2_115", 2, 7},
                           {"lock2", "Symbol42_72", 3, 10},       {"lock3", "Symbol42copy2_119", 5, 18},
                           {"lock5", "Symbol12copy2_122", 6, 25}};
    for (auto& w : locks) {
        SCOPED_TRACE(w.instance);
        const auto& l = lock(w.cls);
        lvl().gotoAndStop("page" + std::to_string(w.page));
        play("click btn" + std::to_string(w.view) + "\n");
        dialCode(w.instance, l);
        EXPECT_EQ(frameOf(w.instance), 1);
        EXPECT_FALSE(flag(l.solved));
        // Setting the flag does not itself try the lock, though the dials stand on their targets;
        // that takes a press.
        lvl().setFlag(l.clue);
        // A press that leaves a dial off its target opens nothing.
        const size_t turn = std::min_element(l.targets.begin(), l.targets.end()) - l.targets.begin();
        // The dial with the lowest target is turned because a dial stops on its last face. One
        // whose target is that face would stay on target, and this press would then open the lock.
        // With targets 3, 1, 4 the smallest is at index 1, so dial 2 is pressed.
        play("click " + std::string(w.instance) + "." + l.dial + std::to_string(turn + 1) + "\n");
        EXPECT_FALSE(flag(l.solved));
        play("click down\nclick btn" + std::to_string(w.view) + "\n");  // dials stand on their first faces again
        dialCode(w.instance, l);
        EXPECT_TRUE(flag(l.solved));
        play("wait 800\n");
        EXPECT_EQ(at(w.instance)->currentLabel(), "end");
        play("click " + std::string(w.instance) + "." + l.reward + "\n");
        EXPECT_TRUE(flag(std::string(l.reward) + "_taken"));
        play("click down\nclick btn" + std::to_string(w.view) + "\n");
        EXPECT_EQ(at(w.instance)->currentLabel(), "end");
        EXPECT_FALSE(shown(std::string(w.instance) + "." + l.reward));
    }
}

TEST_F(Wyvelin, TheLecternNeedsAllTenDials) {
    const auto& l = lock("Symbol12copy2_122");
    ASSERT_EQ(l.targets.size(), 10u);
    lvl().setFlag("clue5_seen");
    lvl().gotoAndStop("page6");
    play("click btn25\n");
    for (size_t i = 0; i + 1 < l.targets.size(); ++i) click("lock5.d" + std::to_string(i + 1), l.targets[i] - 1);
    EXPECT_FALSE(flag("clue5_apply"));
    click("lock5.d10", l.targets[9] - 1);
    EXPECT_TRUE(flag("clue5_apply"));
}

TEST_F(Wyvelin, ADialOnItsLastFaceStaysThere) {
    lvl().gotoAndStop("page3");
    play("click btn10\n");
    // Twelve presses tell stopping from wrapping: a dial with 5 faces that wrapped would go from
    // face 1 round to face 3.
    click("lock2.a1", 12);
    EXPECT_EQ(frameOf("lock2.a1"), 5);
}

TEST_F(Wyvelin, CluesAreSeenOnTheirFirstShowingAndStaySeen) {
    const std::pair<int, const char*> clues[] = {{13, "clue1_seen"}, {15, "clue4_seen"}, {19, "clue2_seen"},
                                                 {22, "clue3_seen"}, {24, "clue5_seen"}};
    for (auto [view, clue] : clues) {
        EXPECT_FALSE(flag(clue));
        lvl().gotoAndStop("z" + std::to_string(view));
        lvl().gotoAndStop("page1");
        EXPECT_TRUE(flag(clue)) << clue;
    }
}

TEST_F(Wyvelin, EveryBoardItemShowsItsOwnHoverName) {
    const std::pair<const char*, const char*> hover[] = {
        {"s1", "Cross"},    {"s2", "Cross"},         {"s3", "Cross"},        {"s4", "Cross"},
        {"s5", "Cross"},    {"s6", "Cross"},         {"s7", "Cross"},        {"s8", "Cross"},
        {"s9", "Cross"},    {"s10", "Cross"},        {"s11", "Cross"},       {"bible", "Bible"},
        {"l1", "Candle Stand"}, {"l2", "Candle Stand"}, {"chair", "Chair"},  {"doll", "Ghost Doll"},
        {"cross", "Christ Cross"}, {"cross1", "Holy Water"}, {"t1", "Tarot Card"}, {"t2", "Tarot Card"},
        {"t3", "Tarot Card"},
    };
    std::vector<std::string> all;
    for (auto& [item, name] : hover) all.push_back(item);
    give(all);
    ASSERT_EQ(lvl().objarr.size(), all.size());
    for (auto& [item, name] : hover) {
        play(std::string("move board.") + item + "\nexpect text disptxt \"" + name + "\"\n");
        // Moving off must empty the text first. Eleven items in a row are named Cross, and a name
        // left over from one would pass for the next.
        play("move 300 200\nexpect text disptxt \"\"\n");
    }
}

// Pause leaves the music playing; play again stops the old loop before the new one.
TEST_F(Wyvelin, PauseKeepsTheMusicAndPlayAgainPlaysOneLoop) {
    play("click pausebut\nexpect frame pauseMc 2\n");
    EXPECT_TRUE(lvl().soundOn);
    EXPECT_EQ(musicLoops(), 1);
    play("click pauseMc.MC\n");
    lvl().gotoAndStop("final");
    play("wait 9500\nexpect label . cong\nclick playagnbtn\nexpect label . start\nclick play_btn\n");
    EXPECT_EQ(musicLoops(), 1);
    // The flags come from the level's own spec, so one added there later is checked without a
    // change here.
    for (auto& f : lvl().spec().flags) EXPECT_FALSE(flag(f)) << f;
}

}  // namespace
