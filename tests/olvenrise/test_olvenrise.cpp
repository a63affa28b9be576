// Olvenrise: what its walkthrough cannot see. Listeners on the shared stage
// (and gone after unloading), the withdrawing win step, the guarded ladder
// view, drop rules that wait for a target frame, and views left while a
// clip animates.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "board/board.hpp"
#include "host/app.hpp"
#include "support/app_session.hpp"
#include "ql/loader.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"
#include "replay.hpp"
#include "session.hpp"
#include "support/board_level_test.hpp"

void registerOlvenrise(ql::ModuleRegistry&);

namespace {

using board::BoardLevel;

class Olvenrise : public qltest::BoardLevelTest {
protected:
    Olvenrise() : BoardLevelTest("olvenrise", &registerOlvenrise, "levels/Olvenrise/Olvenrise.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    size_t clicksHeard() { return audio().countPlays("ShootingSound"); }
    // A clip of the host's on the stage above the level, like its home button.
    ql::Clip& hostButton(double x, double y, double w, double h) {
        auto b = std::make_shared<ql::Clip>();
        ql::Shape box;
        box.x = 0, box.y = 0, box.w = w, box.h = h;
        box.fill = ql::Color::rgb(0x336699);
        b->art.push_back(box);
        b->x = x, b->y = y;
        rt().stage().addChild(b);
        return *b;
    }
    bool stageHearsDrop() {
        return rt().stage().has(ql::Ev::Release, &lvl(), &BoardLevel::fun_drop);
    }
    // Steps l1..l17 on the ladder rails; l18 in hand.
    void seventeenStepsIn() {
        std::vector<std::string> steps;
        for (int k = 1; k <= 18; ++k) steps.push_back("l" + std::to_string(k));
        give(steps);
        for (int k = 1; k <= 17; ++k) play("drag board.l" + std::to_string(k) + " onto lad\n");
        ASSERT_EQ(label(), "z38");
    }
};

TEST_F(Olvenrise, AReleaseOverTheHostsClipsStillEndsTheDragAndCanDrop) {
    give({"s1", "s2"});
    ql::Clip& host = hostButton(300, 100, 200, 200);
    ql::Clip* stone = at("board.s1");
    const double homeX = stone->x, homeY = stone->y;
    play("press board.s1\nmove 400 200\n");
    ASSERT_EQ(rt().dragged(), stone);
    ASSERT_EQ(rt().hitTest(400, 200), &host);  // the release lands on no clip of the level
    play("release\n");
    EXPECT_EQ(rt().dragged(), nullptr);
    EXPECT_EQ(lvl().dragItem(), nullptr);
    EXPECT_EQ(stone->x, homeX);
    EXPECT_EQ(stone->y, homeY);

    // In the well, with the host's clip over the water, the drop still counts.
    play("click btn28\nexpect label . z28\n");
    host.x = 200, host.y = 120;
    play("drag board.s2 onto water\n");
    EXPECT_TRUE(flag("s2_hitted"));
    EXPECT_EQ(lvl().dragItem(), nullptr);
}

TEST_F(Olvenrise, TheStageHearsEveryClickUntilTheLevelIsUnloaded) {
    hostButton(700, 430, 90, 40);
    EXPECT_TRUE(stageHearsDrop());
    size_t before = clicksHeard();
    play("click 745 450\n");  // a click on the host's clip sounds too
    EXPECT_EQ(clicksHeard(), before + 1);

    give({"s1"});
    play("press board.s1\nmove 300 300\n");  // unloaded in the middle of a drag
    rt().unload(*session->module());
    EXPECT_FALSE(rt().stage().hasAnyHandler(ql::Ev::Release));
    EXPECT_FALSE(rt().stage().hasAnyHandler(ql::Ev::Click));
    EXPECT_EQ(rt().dragged(), nullptr);
    size_t after = clicksHeard();
    rt().pointerUp(300, 300);
    rt().pointerDown(745, 450);
    rt().pointerUp(745, 450);
    rt().advance(2000);
    EXPECT_EQ(clicksHeard(), after);
}

// Quitting from the host's home button: afterwards a click on the menu
// sounds nothing of the level, and the stage holds what it held before.
TEST(OlvenriseInTheApp, AfterQuittingAClickOnTheMenuCallsNothingOfTheLevel) {
    qltest::AppSession app("olvenrise-app");
    auto& session = app.session();
    auto play = [&](const std::string& lines) { app.play(lines); };
    auto& stage = session.runtime().stage();
    auto& audio = dynamic_cast<ql::RecordingBackend&>(session.runtime().service<ql::SoundSystem>()->backend());
    play("wait 5100\nclick menu.continue_btn\nexpect label menu menu\n");
    const bool menuHearsRelease = stage.hasAnyHandler(ql::Ev::Release);
    const bool menuHearsClick = stage.hasAnyHandler(ql::Ev::Click);

    play("click 330 170\nexpect label level start\nclick level.play_btn\nexpect label level page1\n");
    EXPECT_TRUE(stage.hasAnyHandler(ql::Ev::Release));
    size_t before = audio.countPlays("ShootingSound");
    play("click menu.homeBtn\nexpect label menu menu\n");
    EXPECT_EQ(audio.countPlays("ShootingSound"), before + 1) << "the home button's click sounds on the stage";

    before = audio.countPlays("ShootingSound");
    play("click 400 450\nclick 10 10\npress 200 200\nrelease\n");
    EXPECT_EQ(stage.hasAnyHandler(ql::Ev::Release), menuHearsRelease);
    EXPECT_EQ(stage.hasAnyHandler(ql::Ev::Click), menuHearsClick);
    EXPECT_EQ(audio.countPlays("ShootingSound"), before) << "the menu's clicks reach nothing of the level";
}

TEST_F(Olvenrise, TheWinTakesTheDropOffTheStageAndPlayAgainPutsItBackOnce) {
    seventeenStepsIn();
    play("drag board.l18 onto lad\nclick lad.ladder\nclick close_btn2\nexpect label . page1\n"
         "drag board.ladder onto bridge\n");
    EXPECT_FALSE(lvl().mouseChildren);  // held on page1 while the bridge plays
    play("wait 4300\nexpect label . cong\n");
    EXPECT_TRUE(lvl().mouseChildren);
    EXPECT_FALSE(stageHearsDrop());
    EXPECT_TRUE(rt().stage().has(ql::Ev::Click, &lvl(), &BoardLevel::playSound));
    size_t before = clicksHeard();
    play("click 700 300\n");  // the click sound stays on the win screen
    EXPECT_EQ(clicksHeard(), before + 1);

    play("click playagnbtn\nclick play_btn\nexpect label . page1\n");
    EXPECT_TRUE(stageHearsDrop());
    give({"s1"});
    play("click btn28\n");
    // One release runs fun_drop once: one log line of the name's length and suffix.
    ql::LogCapture log;
    play("drag board.s1 onto water\n");
    size_t drops = 0;
    for (auto& line : log.lines())
        if (line == "2 1") ++drops;
    EXPECT_EQ(drops, 1u);
    EXPECT_TRUE(flag("s1_hitted"));
}

TEST_F(Olvenrise, TheLadderViewIsHeldByCloseBanUntilTheLadderIsTaken) {
    play("click nex\n");
    seventeenStepsIn();
    // With some steps in, closing shows the lowest placed step again.
    play("click close_btn2\nexpect label . page2\n");
    EXPECT_TRUE(at("board.l1")->visible);
    EXPECT_FALSE(at("board.l2")->visible);
    EXPECT_FALSE(flag("close_ban"));

    play("drag board.l18 onto lad\n");
    EXPECT_TRUE(flag("close_ban"));
    EXPECT_EQ(frameOf("lad"), 2);
    for (int i = 0; i < 3; ++i) play("click close_btn2\nexpect label . z38\n");
    // Another view opened from here still leads back into the held view.
    give({"stick"});
    play("click board.stick\nexpect label . z36\nclick close_btn\nexpect label . z38\nclick close_btn2\nexpect label . z38\n");

    play("click lad.ladder\n");
    EXPECT_TRUE(flag("ladder_taken"));
    EXPECT_FALSE(flag("close_ban"));
    play("click close_btn2\nexpect label . page2\n");
    for (int k = 1; k <= 18; ++k) EXPECT_FALSE(at("board.l" + std::to_string(k))->visible) << k;
    EXPECT_TRUE(at("board.ladder")->visible);
}

TEST_F(Olvenrise, TheNailBoardTakesNailsOnFrame2AndTheHammerOnFrame3) {
    give({"n1", "n2", "hammer"});
    play("click nex\nclick btn16\n");
    // The board plays into frame 2 one tick after the view shows.
    play("drag board.hammer onto nail\n");
    EXPECT_FALSE(flag("hammer_hitted")) << "refused before the nails";
    play("drag board.n1 onto nail\n");
    EXPECT_TRUE(flag("n1_hitted"));
    EXPECT_EQ(frameOf("nail"), 2);
    EXPECT_FALSE(at("nail.n2")->visible);
    play("drag board.n2 onto nail\n");
    EXPECT_EQ(frameOf("nail"), 3);
    play("drag board.hammer onto nail\n");  // right after the second nail
    EXPECT_TRUE(flag("hammer_hitted"));
    EXPECT_GE(frameOf("nail"), 4);
    // Left while the hammer swings: back on "end1" with the step offered.
    play("click down\nclick btn16\nwait 100\nexpect label nail end1\nexpect visible nail.l13\n");
    play("click nail.l13\nclick down\nclick btn16\nwait 100\nexpect label nail end1\nexpect hidden nail.l13\n");
}

TEST_F(Olvenrise, TheStickTakesTheThreadOnFrame1AndTheHookOnFrame20) {
    give({"stick", "thread", "hook"});
    play("click board.stick\nexpect label . z36\n");
    play("drag board.hook onto stick\n");
    EXPECT_FALSE(flag("hook_hitted"));
    play("drag board.thread onto stick\n");
    EXPECT_TRUE(flag("thread_hitted"));
    int winding = frameOf("stick");
    EXPECT_GT(winding, 1);
    EXPECT_LT(winding, 20);
    // A second thread once the stick has left frame 1 restarts nothing.
    at("board.thread")->visible = true;
    play("drag board.thread onto stick\n");
    EXPECT_GT(frameOf("stick"), winding);
    play("drag board.hook onto stick\n");
    EXPECT_FALSE(flag("hook_hitted")) << "refused while the line still winds down";
    play("wait 900\nexpect label stick end\ndrag board.hook onto stick\n");
    EXPECT_TRUE(flag("hook_hitted"));
    // Closed while the hook goes on: reopened, it is on "end1" offering the bait.
    play("click close_btn\nexpect label . page1\nexpect visible board.stick\n");
    play("click board.stick\nwait 100\nexpect label stick end1\nclick stick.bait\n");
    EXPECT_TRUE(flag("bait_hitted"));
    play("click close_btn\nexpect hidden board.stick\n");
}

TEST_F(Olvenrise, StonesGoInOnlyWhileTheWaterIsStillAndTheThirdKeepsTheRoll) {
    give({"s1", "s2", "s3"});
    play("click btn28\ndrag board.s1 onto water\ndrag board.s2 onto water\n");
    EXPECT_FALSE(flag("s2_hitted"));
    EXPECT_TRUE(at("board.s2")->visible);
    play("wait 400\nexpect frame water 1\nexpect visible water.s1\nexpect hidden water.s2\n");
    // Left and re-entered between stones: the water waits on frame 1.
    play("click down\nclick btn28\nexpect frame water 1\nexpect visible water.s1\n");
    play("drag board.s2 onto water\nwait 400\ndrag board.s3 onto water\n");
    EXPECT_FALSE(flag("stone_hitted"));
    play("click down\nclick btn28\nexpect label water end\nexpect visible water.roll\n");
    EXPECT_TRUE(flag("stone_hitted")) << "the well shown full records its stones, as its rise would";
    play("click water.roll\nclick down\nclick btn28\nexpect label water end\nexpect hidden water.roll\n");
}

TEST_F(Olvenrise, ThePondAndTheLocksOfferTheirStepsAgainUntilTaken) {
    give({"bait"});
    play("click btn35\ndrag board.bait onto pond\nclick down\nclick btn35\nwait 50\nexpect label pond end\n"
         "expect visible pond.l18\nclick down\nclick btn35\nexpect visible pond.l18\nclick pond.l18\n"
         "click down\nclick btn35\nexpect hidden pond.l18\n");
    // A lock whose clue is unseen never opens, even on its targets.
    play("click down\nclick btn34\nclick mailbox.c1\nclick mailbox.c1\nclick mailbox.c1\nclick mailbox.c2\n"
         "click mailbox.c2\nclick mailbox.c2\nclick mailbox.c2\nclick mailbox.c3\nwait 700\nexpect frame mailbox 1\n");
    EXPECT_FALSE(flag("clue3_apply"));
    give({"roll"});
    play("click board.roll\nexpect label . z37\nclick close_btn1\nexpect label . z34\n"
         "click mailbox.c1\nclick mailbox.c1\nclick mailbox.c1\nclick mailbox.c2\nclick mailbox.c2\nclick mailbox.c2\n"
         "click mailbox.c2\nclick mailbox.c3\nexpect flag clue3_apply\nwait 700\nclick mailbox.l16\n");
    EXPECT_FALSE(at("board.roll")->visible);  // the roll is spent with l16
    play("click down\nclick btn34\nexpect label mailbox end\nexpect hidden mailbox.l16\n");
}

TEST_F(Olvenrise, ItsPickupsOfSharedNamesAreTheSharedClasses) {
    auto pickupOf = [&](const char* path) {
        auto* p = dynamic_cast<board::Pickup*>(at(path));
        return p ? p->item() : std::string("(not a pickup)");
    };
    play("click btn27\n");
    EXPECT_EQ(pickupOf("s1"), "s1");
    play("click down\nclick btn33\n");
    EXPECT_EQ(pickupOf("stick"), "stick");
    play("click down\nclick btn1\n");
    EXPECT_EQ(pickupOf("l1"), "l1");
    play("click down\nclick nex\nclick btn13\n");
    EXPECT_EQ(pickupOf("n1"), "n1");
}

}  // namespace
