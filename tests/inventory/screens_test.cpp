// Screens, play, the timer, pause and resume, music and effects, navigation,
// the save record through a play, the win screen and play again.
#include <gtest/gtest.h>

#include <climits>

#include "level_fixture.hpp"
#include "ql/log.hpp"

namespace invtest {
namespace {

// The field pointer is used unchecked, so call this just where the controller has a child named
// timeText, as it does once play has begun.
std::string timeText(Level& lv) { return lv.game()->childAs<ql::TextField>("timeText")->text; }

// A running total of the times the loop was started, stopped ones included; musicPlaying below
// looks only at what sounds at this moment. A muted level can have one play and nothing playing.
size_t musicPlays(Level& lv) { return lv.audio->countPlays("soundBg"); }
bool musicPlaying(Level& lv) {
    auto now = lv.audio->playing();
    return std::find(now.begin(), now.end(), "soundBg") != now.end();
}

TEST(Screens, InstructionsAndBackThenOnePlayWithOneTimer) {
    Level lv;
    GameMc* g = lv.game();
    EXPECT_EQ(g->currentLabel(), "start");
    for (int i = 0; i < 3; ++i) {
        lv.click("instbtn");
        EXPECT_EQ(g->currentLabel(), "inst");
        lv.click("backbtn");
        EXPECT_EQ(g->currentLabel(), "start");
    }
    lv.click("playbtn");
    EXPECT_EQ(g->currentLabel(), "main1");
    EXPECT_EQ(lv.recordText("langvar"), "1");
    // The clock has two forms: "0:0" stands until a second has been counted, then the padded
    // "00:03" form takes over.
    EXPECT_EQ(timeText(lv), "0:0");
    lv.rt.advance(950);
    EXPECT_EQ(timeText(lv), "0:0");  // until the first second is counted
    lv.rt.advance(3000);
    EXPECT_EQ(timeText(lv), "00:03");
    EXPECT_EQ(lv.data().timeCount, 3);
    // Recorded values read back as text: a number is bare, a string keeps its quotes, and a key
    // that is absent reads "(none)".
    EXPECT_EQ(lv.recordText("timeCount"), "3");
    EXPECT_EQ(lv.recordText("saved"), "\"saved\"");
}

TEST(Screens, PausedSecondsDoNotCount) {
    Level lv;
    lv.play();
    lv.rt.advance(2000);
    ql::LogCapture log;
    lv.click("pausebut");
    EXPECT_TRUE(log.contains("pause"));
    EXPECT_EQ(lv.at("pauseMc")->currentFrame(), 2);
    // Thirty seconds pass under the panel and the count stays at 2; the one second after the
    // resume makes it 3, so paused time is dropped and not added later.
    lv.rt.advance(30000);
    EXPECT_EQ(lv.data().timeCount, 2);
    lv.click("pauseMc.MC");
    EXPECT_EQ(lv.at("pauseMc")->currentFrame(), 1);
    lv.rt.advance(1000);
    EXPECT_EQ(lv.data().timeCount, 3);
}

TEST(Sound, MusicStarts200msIntoPlayAndTheMuteButtonToggles) {
    Level lv;
    lv.click("playbtn");
    // The click has already run 50 ms, so the button is checked at 50, 85, 120 and 155 ms and the
    // loop ends at 190, just short of the 200 ms start. The 60 ms further down crosses it.
    for (int tick = 0; tick < 4; ++tick) {  // until the music starts the button holds "on"
        EXPECT_EQ(lv.at("btnMute")->currentFrame(), 1) << tick;
        lv.rt.advance(35);
    }
    EXPECT_EQ(musicPlays(lv), 0u);
    lv.rt.advance(60);
    ASSERT_EQ(musicPlays(lv), 1u);
    EXPECT_EQ(lv.audio->plays().back().loops, INT_MAX);
    EXPECT_EQ(lv.at("btnMute")->currentFrame(), 1);
    lv.click("btnMute");
    EXPECT_FALSE(musicPlaying(lv));
    EXPECT_EQ(lv.at("btnMute")->currentFrame(), 2);
    EXPECT_FALSE(lv.data().bgsoundon);
    lv.click("btnMute");
    EXPECT_TRUE(musicPlaying(lv));
    // Switching the music back on starts the loop from its beginning; it does not continue from
    // where the mute cut it.
    EXPECT_EQ(lv.audio->plays().back().startMs, 0);
}

TEST(Sound, AToggleBeforeTheMusicExistsOnlySetsTheSwitch) {
    Level lv;
    lv.click("playbtn");  // +50 ms: set-up done, music not yet made
    lv.click("btnMute");
    EXPECT_FALSE(lv.data().bgsoundon);
    EXPECT_EQ(musicPlays(lv), 0u);
    // This runs past the 200 ms mark. The start that falls due there must respect the switch, so
    // no loop is made and the button goes to its "off" frame.
    lv.rt.advance(300);
    EXPECT_EQ(musicPlays(lv), 0u);
    EXPECT_EQ(lv.at("btnMute")->currentFrame(), 2);
}

// The resume overrides an earlier mute: it sets bgsoundon again, puts the button back on frame 1
// and starts the loop, though the player had switched the music off before pausing.
TEST(Sound, ResumeAlwaysBringsTheMusicBackFromItsStart) {
    Level lv;
    lv.play();
    lv.click("btnMute");  // music off
    lv.click("pausebut");
    EXPECT_FALSE(musicPlaying(lv));
    lv.click("pauseMc.MC");
    EXPECT_TRUE(musicPlaying(lv));
    EXPECT_EQ(lv.audio->plays().back().startMs, 0);
    EXPECT_EQ(lv.at("btnMute")->currentFrame(), 1);
    EXPECT_TRUE(lv.data().bgsoundon);
}

// Counts the loops sounding together, so a doubled loop shows as 2 where musicPlaying would just
// answer true.
size_t musicVoices(Level& lv) {
    auto now = lv.audio->playing();
    return size_t(std::count(now.begin(), now.end(), "soundBg"));
}

// The music starts 200 ms into play: a pause before then holds it back
// until the resume, which starts one loop.
TEST(Sound, APauseBeforeTheMusicStartsHoldsItUntilTheResume) {
    Level lv;
    lv.click("playbtn");
    lv.click("pausebut");
    lv.rt.advance(300);
    EXPECT_EQ(musicPlays(lv), 0u) << "no music under the pause panel";
    EXPECT_EQ(lv.at("btnMute")->currentFrame(), 1);
    lv.click("pauseMc.MC");
    EXPECT_EQ(musicVoices(lv), 1u);
    // Long enough for a delayed start left over from before the pause to fire; it would show here
    // as a second voice. The mute that follows must then silence the lot.
    lv.rt.advance(1000);
    EXPECT_EQ(musicVoices(lv), 1u);
    lv.click("btnMute");
    EXPECT_EQ(musicVoices(lv), 0u);
}

TEST(Sound, StartingTheLoopWhileItPlaysAddsNoVoice) {
    Level lv;
    lv.play();
    ASSERT_EQ(musicVoices(lv), 1u);
    // Called directly, without a pause first, because a pause would stop the loop and hide the
    // case under test.
    lv.game()->soundreset();  // a resume that finds the loop playing
    EXPECT_EQ(musicVoices(lv), 1u);
    EXPECT_TRUE(lv.data().bgsoundon);
}

TEST(Sound, PauseStopsEffectsAndKeepsTheirSwitch) {
    Level lv;
    lv.play();
    lv.click("zoom1");  // plays "arrowsnd"
    EXPECT_EQ(lv.audio->countPlays("arrowsnd"), 1u);
    lv.click("pausebut");
    EXPECT_TRUE(lv.audio->playing().empty());
    EXPECT_TRUE(lv.data().effectsOn);
}

TEST(PausePanel, EachShowingArmsItsButtonAndOneClickResumesOnce) {
    Level lv;
    lv.play();
    for (int i = 0; i < 2; ++i) {
        lv.click("pausebut");
        // Read after the pause and before the resume, so the difference counts only the starts
        // made by this one click. The second round shows that the button is armed again by a new
        // showing.
        size_t before = musicPlays(lv);
        lv.click("pauseMc.MC");
        EXPECT_EQ(musicPlays(lv), before + 1);
        EXPECT_FALSE(lv.game()->pausevar);
    }
}

TEST(Navigation, ByTheNamesOfThingsTouched) {
    Level lv;
    lv.play();
    GameMc* g = lv.game();
    lv.click("zoom1");
    EXPECT_EQ(g->currentLabel(), "zoom1");
    EXPECT_EQ(lv.audio->countPlays("arrowsnd"), 1u);
    EXPECT_EQ(g->backFrame, "main1");
    lv.click("downbtn");
    EXPECT_EQ(g->currentLabel(), "main1");
    lv.click("zoom2");  // entered from main1, its arrow leads to main2
    lv.click("downbtn");
    EXPECT_EQ(g->currentLabel(), "main2");
    lv.click("main1");
    EXPECT_EQ(g->currentLabel(), "main1");
    // One sound for each change of view so far: zoom1, back, zoom2, back, main1. The total stays 5
    // through the rest of the test, since the later touches either go nowhere or come with effects
    // off.
    EXPECT_EQ(lv.audio->countPlays("arrowsnd"), 5u);

    // Slot 1 is given an item first, so the touch lands on a filled slot and still must not be
    // taken for a hotspot.
    lv.hold({1});
    lv.clickAt(Level::centre(*lv.slot(1)));  // a slot does not navigate
    lv.clickAt({650, 300});                  // nor an unnamed part of the scene
    EXPECT_EQ(g->currentLabel(), "main1");
    ql::LogCapture log;
    lv.click("zoom9");  // a hotspot whose view the level lacks
    EXPECT_EQ(g->currentLabel(), "main1");
    EXPECT_TRUE(log.contains("no view 'zoom9'"));
    EXPECT_EQ(lv.audio->countPlays("arrowsnd"), 5u);

    lv.data().effectsOn = false;
    lv.click("zoom1");
    EXPECT_EQ(g->currentLabel(), "zoom1");
    EXPECT_EQ(lv.audio->countPlays("arrowsnd"), 5u);
}

// In this form the handlers sit on the controller and the stage has no click handler. Navigation
// and drops must both still work, as the touched clips are inside the controller.
TEST(Navigation, ControllerFormOnlyHearsItsOwnChildren) {
    Level lv([](LevelDef& d) { d.listeners = ListenerForm::Controller; });
    lv.play();
    lv.click("zoom1");
    EXPECT_EQ(lv.game()->currentLabel(), "zoom1");
    lv.hold({3});
    lv.drag(3, "box");
    EXPECT_TRUE(lv.data().flag("axe_hit1"));
    EXPECT_FALSE(lv.rt.stage().hasAnyHandler(ql::Ev::Click));
    EXPECT_TRUE(lv.game()->hasAnyHandler(ql::Ev::Release));
}

TEST(Record, ViewFramesRecordTheirLabelInTheRecordingFormOnly) {
    {
        Level lv;
        lv.play();
        EXPECT_EQ(lv.recordText("labelname"), "\"main1\"");
        lv.click("zoom2");
        EXPECT_EQ(lv.recordText("labelname"), "\"zoom2\"");
        EXPECT_EQ(lv.data().currentlabel, "zoom2");
        EXPECT_EQ(lv.recordText("saved"), "\"saved\"");
        lv.click("downbtn");
        EXPECT_EQ(lv.data().currentlabel, "main2");
    }
    {
        Level lv([](LevelDef& d) { d.viewFrames = ViewFrames::Plain; });
        lv.play();
        lv.click("zoom1");
        EXPECT_EQ(lv.recordText("labelname"), "(none)");
        EXPECT_EQ(lv.recordText("saved"), "(none)");
        // Without recording, currentlabel does not follow the move to zoom1, while backFrame is
        // still set, so the back arrow does not depend on the recording form.
        EXPECT_EQ(lv.data().currentlabel, "main1");
        EXPECT_EQ(lv.game()->backFrame, "main1");
        EXPECT_TRUE(lv.data().flag("Clue2_Saw"));  // a view's clue, in either form
        EXPECT_EQ(lv.recordText("Clue2_Saw"), "(none)");
    }
}

// A room may set a back label, and any view may or may not write "saved".
TEST(Record, ViewsTakeTheirBackLabelAndSavedMarkFromTheirData) {
    Level lv([](LevelDef& d) {
        for (View& v : d.views) {
            // The third argument is the back label and the last one says whether entering the view
            // writes "saved". Here main2 gets both, and zoom2 gets a back label but no mark.
            if (v.label == "main2") v = View(ViewKind::Room, "main2", "main1", {}, true, true);
            if (v.label == "zoom2") v = View(ViewKind::Zoom, "zoom2", "main2", {}, true, false);
        }
    });
    lv.play();
    EXPECT_EQ(lv.game()->backFrame, "");
    EXPECT_EQ(lv.recordText("saved"), "(none)");
    lv.click("main2");
    EXPECT_EQ(lv.game()->backFrame, "main1");
    EXPECT_EQ(lv.recordText("saved"), "\"saved\"");
    // Emptied before the next move so that a "saved" left by main2 cannot be mistaken for one
    // written by the view entered next.
    lv.game()->sharedobj.clear();
    lv.click("main1");
    EXPECT_EQ(lv.game()->backFrame, "main1") << "a room without one keeps the last";
    lv.click("main2");
    lv.game()->sharedobj.clear();
    lv.game()->goToView("zoom2");
    EXPECT_EQ(lv.recordText("labelname"), "\"zoom2\"");
    EXPECT_EQ(lv.recordText("saved"), "(none)");
    EXPECT_EQ(lv.game()->backFrame, "main2");
}

TEST(Record, AnAbandonedPlayIsClearedByTheNextStartScreen) {
    std::string dir;
    {
        Level lv;
        lv.play();
        lv.take("pickA");
        lv.rt.advance(2000);
        EXPECT_EQ(lv.recordText("inven1"), "[true,true,1,\"i1\"]");
        // The home button unloads the level; the record stays on the device.
        lv.rt.unload(*lv.module);
        // This handle stays open across the reload, so the check for no keys further down reads
        // the same store that held the abandoned play.
        auto kept = ql::LocalStore::open("abcd");
        EXPECT_TRUE(kept->has("saved"));
        EXPECT_TRUE(kept->has("stone_taken1"));
        // Loaded again: its start screen clears it, and the play starts empty.
        std::string bytes, err;
        ASSERT_TRUE(ql::readFile(std::string(QL_TEST_DATA) + "/inventory/fixture.scn", bytes));
        // Replacing lv.module makes the helpers look into the new instance. Its root has to be put
        // on the stage by hand, and the record is already empty then, before play is pressed.
        lv.module = ql::moduleFromBytes(lv.rt, bytes, err);
        ASSERT_TRUE(lv.module);
        lv.rt.stage().addChild(lv.module->rootShared());
        EXPECT_TRUE(kept->keys().empty());
        lv.play();
        EXPECT_EQ(timeText(lv), "0:0");
        EXPECT_EQ(lv.game()->checkEmptyPlace(), 1);
        EXPECT_FALSE(lv.data().flag("stone_taken1"));
        EXPECT_TRUE(lv.at("pickA.ob")->visible);
    }
}

// The start screen takes "saved" as the sign of an earlier play. Without that key it clears
// nothing, so langvar survives.
TEST(Record, WithoutSavedTheStartScreenLeavesIt) {
    Level lv;
    lv.click("playbtn");  // langvar and the empty slots, no "saved" yet
    EXPECT_EQ(lv.recordText("saved"), "(none)");
    lv.game()->gotoAndStop("start");
    EXPECT_EQ(lv.recordText("langvar"), "1");
}

// Plays the fixture to its win screen: stick, key (from the stone box), lock.
// Returns the seconds counted just before the finale ends.
int winFixture(Level& lv) {
    lv.play();
    lv.take("pickA");
    lv.take("pickB");
    lv.take("pickStick");
    lv.click("zoom2");
    lv.drag(1, "box");
    lv.drag(2, "box");
    lv.rt.advance(600);
    lv.take("box");
    // The item is pressed, not dragged: the slot is looked up from the item number and the pointer
    // is let go at the corner, away from any target. Item 6 then goes to lockbox.hole, and
    // closeBtn is clicked before leaving the view.
    lv.press(*lv.slot(lv.game()->slotOfItem(5)));
    lv.rt.pointerUp(0, 0);
    lv.drag(6, "lockbox.hole");
    lv.rt.advance(200);
    lv.click("closeBtn");
    lv.click("downbtn");
    if (lv.game()->currentLabel() != "main2") return -1;
    lv.rt.advance(500);  // the finale's frames
    EXPECT_FALSE(lv.game()->mouseChildren);
    EXPECT_GT(lv.rt.inputOffForMs(), 0) << "the window can show the game is busy";
    // Read before the last 500 ms, while play is still being timed. One more second may be counted
    // in that gap, which is why the caller accepts the score for counted or counted + 1.
    int counted = lv.data().timeCount;
    lv.rt.advance(500);  // 500 ms after its last frame
    return counted;
}

TEST(Win, ScoreThenEverythingIsFreshAndPlayAgainStartsClean) {
    for (RestartForm form : {RestartForm::Root, RestartForm::Controller}) {
        Level lv([form](LevelDef& d) { d.restart = form; });
        // The second round starts from what play again left behind, so a flag, item or record key
        // surviving the first win would upset it.
        for (int round = 0; round < 2; ++round) {
            int counted = winFixture(lv);
            GameMc* g = lv.game();
            ASSERT_EQ(g->currentLabel(), "cong");
            EXPECT_TRUE(g->mouseChildren);
            EXPECT_EQ(lv.rt.inputOffForMs(), 0);
            EXPECT_FALSE(lv.rt.scheduler().active(g->id));
            std::string shown = g->childAs<ql::TextField>("score")->text;
            EXPECT_TRUE(shown == std::to_string(scoreOf(counted)) || shown == std::to_string(scoreOf(counted + 1)))
                << shown << " after " << counted << " s";
            EXPECT_FALSE(lv.data().bgsoundon);
            EXPECT_FALSE(lv.data().effectsOn);
            for (auto& f : lv.data().flagNames()) EXPECT_FALSE(lv.data().flag(f)) << f;
            EXPECT_TRUE(ql::LocalStore::open("abcd")->keys().empty());
            EXPECT_TRUE(lv.audio->playing().empty());
            lv.click("playagnbtn");
            // Fetched again, not reused, so the checks do not rely on the controller outliving the
            // restart in either form.
            g = lv.game();
            EXPECT_EQ(g->currentLabel(), "start");
            lv.play();
            EXPECT_EQ(timeText(lv), "0:0");
            EXPECT_EQ(lv.data().timeCount, 0);
            EXPECT_EQ(g->checkEmptyPlace(), 1);
            EXPECT_TRUE(lv.at("pickA.ob")->visible);
            // Back to the start screen, where the next round's play button is. The record has no
            // "saved" yet, so langvar stays in it.
            g->gotoAndStop("start");
            EXPECT_TRUE(ql::LocalStore::open("abcd")->has("langvar"));
        }
    }
}

TEST(Win, AScoreWithNoTimeCountedDoesNotDivideByZero) {
    Level lv;
    // Jumps straight to the win screen with no play before it, so the score is worked out from a
    // count of zero and must still be a finite number.
    lv.game()->gotoAndStop("cong");
    EXPECT_EQ(lv.game()->childAs<ql::TextField>("score")->text, "1000000");
}

}  // namespace
}  // namespace invtest
