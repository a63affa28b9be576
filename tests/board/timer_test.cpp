// Timer, music, pause panels, win step and play again.
#include "tiny.hpp"

using tiny::Game;

namespace {
// A scene edit that swaps the class name of the pause panel, so the panel that restores the sound
// becomes the plain one, which leaves the volume as it is.
const std::vector<std::pair<std::string, std::string>> kPlainPanel = {{"Symbol130_27", "Symbol130_29"}};

// Returns the voice of the latest soundBg play, or 0 if there was none. After play again it
// therefore gives the new music, so a test that needs the old voice must store it beforehand.
ql::VoiceId music(const Game& g) {
    ql::VoiceId v = 0;
    for (auto& p : g.audio->plays())
        if (p.className == "soundBg") v = p.voice;
    return v;
}

// Frame 1 of the button stands for sound on, frame 2 for muted.
int muteFrame(Game& g) { return g.at("btnMute")->currentFrame(); }

// Goes to the final page and lets its finale run out. The ASSERT leaves only this helper when it
// fails; the calling test goes on.
void finish(Game& g) {
    g.go("page4");
    g.rt.advance(1000);  // the finale's ten frames
    ASSERT_EQ(g.lvl().currentLabel(), "cong");
}
}  // namespace

// Both parts are padded to two digits, but minutes are not capped or turned into hours: 65 gives 1
// minute and 5 seconds, 6000 gives 100 minutes.
TEST(BoardTimer, TimerText) {
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00"}, {1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {5999, "99:59"}, {6000, "100:00"}};
    for (auto& [secs, text] : cases) EXPECT_EQ(board::timerText(secs), text);
}

TEST(BoardTimer, CountsEverySecondAndThroughThePause) {
    Game g;
    g.play();
    g.rt.advance(59000);
    EXPECT_EQ(g.text("txt"), "00:59");
    g.click("pausebut");
    // The clock stands at 59 here and the pause panel is open; the next second still counts and
    // carries into the minutes.
    g.rt.advance(1000);
    EXPECT_EQ(g.text("txt"), "01:00");
    EXPECT_EQ(g.lvl().mins, "01");
    EXPECT_EQ(g.lvl().secs, "00");
    g.lvl().timerCount = 5999;  // minutes grow past two digits on the running timer too
    g.rt.advance(1000);
    EXPECT_EQ(g.text("txt"), "100:00");
}

TEST(BoardTimer, UntimedFormHasNoTimer) {
    auto s = tiny::spec();
    s.forms.timer = board::TimerForm::Untimed;
    Game g(s, kPlainPanel);
    g.play();
    // Compared with itself later instead of with a fixed text, since this form need not write the
    // field at all.
    auto before = g.text("txt");
    g.rt.advance(5000);
    EXPECT_EQ(g.text("txt"), before);
    EXPECT_EQ(g.lvl().timerCount, 0);
}

TEST(BoardSound, MusicStartsAndTheButtonMutes) {
    Game g;
    g.play();
    ql::VoiceId v = music(g);
    // Stops the test here if no music was played, as the next line uses the entry found for this
    // voice.
    ASSERT_NE(v, 0u);
    EXPECT_EQ(g.audio->find(v)->loops, 1000);
    EXPECT_EQ(g.audio->volumeOf(v), 1);
    g.click("btnMute");
    EXPECT_EQ(g.audio->volumeOf(v), 0);
    EXPECT_EQ(muteFrame(g), 2);
    EXPECT_TRUE(g.audio->isPlaying(v));  // silenced, not stopped
    g.click("btnMute");
    EXPECT_EQ(g.audio->volumeOf(v), 1);
    EXPECT_EQ(muteFrame(g), 1);
}

// The muting pause with the restoring panel, and the plain pause with the plain panel.
TEST(BoardSound, PauseForms) {
    // One pause and resume: the volume while paused, then the volume and the mute button's frame
    // afterwards. In the timed form the pause silences and the resume always goes back to 1, even
    // if the player had muted. In the untimed form neither step touches the volume, so a muted 0
    // stays 0.
    struct Case {
        board::TimerForm form;
        bool muteFirst;
        double volumePaused, volumeResumed;
        int buttonResumed;
    };
    const Case cases[] = {
        {board::TimerForm::Timed, false, 0, 1, 1},
        {board::TimerForm::Timed, true, 0, 1, 2},  // heard again while the button shows off
        {board::TimerForm::Untimed, false, 1, 1, 1},
        {board::TimerForm::Untimed, true, 0, 0, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "timed " << (c.form == board::TimerForm::Timed) << " mute " << c.muteFirst);
        auto s = tiny::spec();
        s.forms.timer = c.form;
        // The panel has to match the timer form. The empty list is spelled out with its type
        // because a bare pair of braces cannot be a branch of the conditional operator.
        Game g(s, c.form == board::TimerForm::Timed ? std::vector<std::pair<std::string, std::string>>{} : kPlainPanel);
        g.play();
        ql::VoiceId v = music(g);
        if (c.muteFirst) g.click("btnMute");
        // Made after the set-up and the mute click, so only what the pause logs can satisfy the
        // check.
        ql::LogCapture log;
        g.click("pausebut");
        EXPECT_TRUE(log.contains("pause"));
        EXPECT_EQ(g.at("pauseMc")->currentFrame(), 2);
        EXPECT_EQ(g.audio->volumeOf(v), c.volumePaused);
        g.click("pauseMc.MC");
        EXPECT_EQ(g.at("pauseMc")->currentFrame(), 1);
        EXPECT_EQ(g.audio->volumeOf(v), c.volumeResumed);
        EXPECT_EQ(muteFrame(g), c.buttonResumed);
    }
    // After mute, pause and resume the next press silences it again.
    Game g;
    g.play();
    g.click("btnMute");
    g.click("pausebut");
    g.click("pauseMc.MC");
    // At this point the music is heard while the button still stands on frame 2. The press has to
    // silence it and stay on frame 2, so it cannot simply flip the frame.
    g.click("btnMute");
    EXPECT_EQ(g.audio->volumeOf(music(g)), 0);
    EXPECT_EQ(muteFrame(g), 2);
}

// Keeping or withdrawing win step, with the release heard on the timeline or the stage.
TEST(BoardWin, WinStepForms) {
    for (auto listeners : {board::Listeners::Timeline, board::Listeners::Stage})
        for (auto step : {board::WinStep::Keeping, board::WinStep::Withdrawing}) {
            bool keeping = step == board::WinStep::Keeping;
            SCOPED_TRACE(testing::Message() << "stage " << (listeners == board::Listeners::Stage) << " keeping " << keeping);
            auto s = tiny::spec();
            s.forms.listeners = listeners;
            s.forms.winStep = step;
            Game g(s);
            g.play();
            g.give({"p1"});
            // Lets the clock count before the win, so the later check compares a running timer
            // that was stopped.
            g.rt.advance(3000);
            finish(g);
            EXPECT_EQ(g.audio->volumeOf(music(g)), 0);
            EXPECT_FALSE(g.lvl().soundOn);
            EXPECT_EQ(muteFrame(g), 2);
            int count = g.lvl().timerCount;
            g.rt.advance(5000);
            EXPECT_EQ(g.lvl().timerCount, count);  // the timer stopped
            g.press("board.p1");
            g.releaseAt(400, 300);
            // The press still picks the item up in both forms. With the keeping form the release
            // is heard and ends the drag; with the withdrawing form nothing hears the release, so
            // the item is still being dragged.
            EXPECT_EQ(g.lvl().dragItem() == nullptr, keeping);
        }
}

TEST(BoardWin, AWaitingFinaleEndsTheLevelOnlyOnceARulePlaysIt) {
    // Both the placement and the symbol's own name are edited, so the scene stays consistent and
    // the symbol takes the class registered as EndWaiting.
    Game g(tiny::spec(), {{R"(symbol="End")", R"(symbol="EndWaiting")"}, {R"(name="End")", R"(name="EndWaiting")"}});
    g.play();
    g.go("page4");
    g.rt.advance(2000);
    EXPECT_EQ(g.lvl().currentLabel(), "page4");
    EXPECT_EQ(g.at("finale")->currentFrame(), 1);
    // Stands in for the rule that would start the finale; from frame 2 it runs on to its end and
    // finishes the level.
    g.at("finale")->gotoAndPlay(2);
    g.rt.advance(1000);
    EXPECT_EQ(g.lvl().currentLabel(), "cong");
}

TEST(BoardWin, DragLiveWhenTheFinaleEndsGoesHome) {
    Game g;
    g.play();
    g.give({"p1"});
    // Pressed and moved but not released, so the drag is still live when the level ends. The win
    // must clear it in both the level and the runtime, and put the clip back at its stored posX
    // and posY.
    g.press("board.p1");
    g.rt.pointerMove(300, 200);
    finish(g);
    EXPECT_EQ(g.lvl().dragItem(), nullptr);
    EXPECT_EQ(g.rt.dragged(), nullptr);
    ql::Clip* p1 = g.at("board.p1");
    EXPECT_EQ(p1->x, p1->propNumber("posX"));
    EXPECT_EQ(p1->y, p1->propNumber("posY"));
}

TEST(BoardWin, PlayAgainStartsAfreshAndStopsTheOldMusic) {
    Game g;
    g.play();
    g.give({"p1", "p2", "lens"});
    g.go("z1");
    g.drag("p1", "box");
    g.drag("p2", "box");
    g.go("page1");
    // Muting and letting the clock run give the fresh start something to undo: volume, mute state
    // and time must all be reset.
    g.click("btnMute");
    g.rt.advance(4000);
    // Taken before the second play, after which music() would return the new voice.
    ql::VoiceId first = music(g);
    finish(g);
    g.click("playagnbtn");
    EXPECT_EQ(g.lvl().currentLabel(), "start");
    g.play();
    for (auto& f : g.lvl().spec().flags) EXPECT_FALSE(g.flag(f)) << f;
    for (auto& item : g.lvl().spec().items) {
        EXPECT_FALSE(g.flag(item.name + "_taken")) << item.name;
        EXPECT_FALSE(g.shown("board." + item.name)) << item.name;
    }
    EXPECT_EQ(g.text("txt"), "00:00");
    EXPECT_FALSE(g.audio->isPlaying(first));
    // The old voice has stopped and exactly one soundBg is left; a second would mean that the
    // music was stacked.
    auto playing = g.audio->playing();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "soundBg"), 1);
    EXPECT_EQ(g.audio->volumeOf(music(g)), 1);
    EXPECT_TRUE(g.shown("p1"));
    g.go("z1");
    EXPECT_EQ(g.at("box")->currentFrame(), 1);
    EXPECT_FALSE(g.shown("box.p1"));
    g.rt.advance(1000);
    EXPECT_EQ(g.text("txt"), "00:01");  // one timer, not two
    g.give({"p1"});
    ql::LogCapture log;
    g.drag("p1", "box");  // press and release each heard once
    EXPECT_EQ(log.count("2 1"), 1u);
}
