// Data (flags by name, resets, the input switch) and the pure helpers:
// timer text, score and scroll offsets.
#include <gtest/gtest.h>

#include "level_fixture.hpp"
#include "ql/log.hpp"

namespace invtest {
namespace {

// The name list at the end shows the merge rule: the common flags puzzlesolved1 and open1 come
// first although this test never declares them, and the repeated stone_hit1 appears once.
TEST(Data, FlagsByNameAreCheckedNeverCreated) {
    Data d;
    d.declare({"stone_hit1", "stone_hit2", "stone_hit1"});
    ql::LogCapture log;
    EXPECT_TRUE(d.setFlag("stone_hit" + std::to_string(2)));
    EXPECT_TRUE(d.flag("stone_hit2"));
    EXPECT_FALSE(d.flag("stone_hit1"));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_FALSE(d.setFlag("Stone_hit1"));  // exact and case-sensitive
    EXPECT_FALSE(d.flag("nothing"));
    // Counted before declared() and query() run, so the two lines belong to the setFlag and flag
    // calls just above.
    EXPECT_EQ(log.count("no flag named"), 2u);
    EXPECT_FALSE(d.declared("Stone_hit1"));
    EXPECT_FALSE(d.query("nothing").has_value());
    EXPECT_EQ(d.flagNames(), (std::vector<std::string>{"puzzlesolved1", "open1", "stone_hit1", "stone_hit2"}));
}

// A level that lists the common flags among its own gets them in its order.
TEST(Data, ALevelListPlacesTheCommonFlags) {
    Data d;
    d.declare({"puzzlesolved1", "animation_play1", "open1", "open2", "open1"});
    // puzzlesolved1 and open1 take their places from this list, so animation_play1 may stand
    // between them; the second open1 adds nothing.
    EXPECT_EQ(d.flagNames(), (std::vector<std::string>{"puzzlesolved1", "animation_play1", "open1", "open2"}));
    d.declare({"open2"});  // declared again: nothing moves
    EXPECT_EQ(d.flagNames().back(), "open2");
}

TEST(Data, ResetsKeepsOnlyTheControllerAndTheMusic) {
    Data d;
    d.declare({"axe_hit1"});
    d.setFlag("axe_hit1");
    d.setFlag("puzzlesolved1");
    // Each field here except gsound is moved off the value expected after resets(), so a field
    // that the reset skips fails its check.
    d.effectsVolume = 0.25;
    d.bgsoundon = d.effectsOn = true;
    d.timeCount = 99;
    d.langvar = 2;
    d.currentlabel = "main3";
    d.gsound = true;
    d.resets();
    EXPECT_FALSE(d.flag("axe_hit1"));
    EXPECT_FALSE(d.puzzlesolved1());
    EXPECT_EQ(d.effectsVolume, 1);
    EXPECT_FALSE(d.bgsoundon);
    EXPECT_FALSE(d.effectsOn);
    EXPECT_EQ(d.timeCount, 0);
    EXPECT_EQ(d.langvar, 1);
    EXPECT_EQ(d.currentlabel, "main1");
    EXPECT_TRUE(d.gsound);
}

TEST(Data, ResetsLeavesTheFlagsALevelKeeps) {
    ql::LogCapture log;
    Data d;
    d.declare({"axe_hit1"});
    // An undeclared name is logged once and stays undeclared; the valid name in the same call is
    // still kept.
    d.keepOnResets({"puzzlesolved1", "nothing"});
    EXPECT_EQ(log.count("cannot keep undeclared flag"), 1u);
    d.setFlag("axe_hit1");
    d.setFlag("puzzlesolved1");
    d.setFlag("open1");
    d.resets();
    EXPECT_TRUE(d.puzzlesolved1());
    EXPECT_FALSE(d.open1());
    EXPECT_FALSE(d.flag("axe_hit1"));
    EXPECT_FALSE(d.declared("nothing"));
}

TEST(Data, InputIsAPlainSwitchAndComesBackWhenItsClipGoes) {
    Level lv;
    GameMc* g = lv.game();
    Data& d = lv.data();
    d.enablefalse();
    d.enablefalse();
    EXPECT_FALSE(g->mouseChildren);
    d.enabletrue();  // one on after two offs: on
    EXPECT_TRUE(g->mouseEnabled && g->mouseChildren);

    lv.play();
    lv.click("zoom1");
    ql::Clip* box = lv.at("box");
    // Passing box ties the switch-off to that clip, so leaving its view restores input without a
    // call to enabletrue().
    d.enablefalse(box);
    ql::LogCapture log;
    g->goToView("main1");  // the clip that switched input off is gone
    EXPECT_TRUE(d.inputOn());
    EXPECT_TRUE(log.contains("turned back on"));
}

// Zero is special, "0:0" and not "00:00". Minutes never roll over into hours: 6000 s gives
// "100:00".
TEST(Timer, Text) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:0"}, {1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {3599, "59:59"}, {6000, "100:00"}};
    for (auto& c : cases) EXPECT_EQ(timerText(c.seconds), c.text) << c.seconds;
}

// The score is 1000000 / seconds: 128 gives 7812.5, so 7813, and 2000001 gives just under 0.5, so
// 0. Zero seconds scores the same as one.
TEST(Score, RoundsHalvesUpAndNeverDividesByZero) {
    struct Case {
        int seconds;
        long long score;
    } cases[] = {{1000, 1000}, {128, 7813}, {3, 333333}, {7, 142857}, {1, 1000000}, {0, 1000000}, {2000001, 0}};
    for (auto& c : cases) EXPECT_EQ(scoreOf(c.seconds), c.score) << c.seconds;
}

// The travel is height less 450, times p, negated: 4880 at 0.5 gives -2215. Halves round away from
// zero, so 451 at 0.5 gives -1. Content shorter than 450 stays at 0, p is held to 0..1, and NaN
// counts as 0.
TEST(Scroll, Offsets) {
    struct Case {
        double height, p, y;
    } cases[] = {{4880, 0, 0},        {4880, 1, -4430},    {4880, 0.5, -2215}, {4880, 0.25, -1108},  // 1107.5 up
                 {451, 0.5, -1},      {300, 1, 0},          {4880, -1, 0},      {4880, 2, -4430},
                 {4880, std::nan(""), 0}};
    for (auto& c : cases) EXPECT_EQ(scrollOffset(c.height, c.p), c.y) << c.height << " " << c.p;
}

// 0 means "no item", so it can't be an item number; a sign or trailing letters spoil the whole id.
TEST(ItemIds, RoundTrip) {
    EXPECT_EQ(itemId(12), "i12");
    EXPECT_EQ(itemOfId("i12"), 12);
    for (const char* bad : {"", "i", "i0", "x3", "i3a", "i-2"}) EXPECT_EQ(itemOfId(bad), 0) << bad;
}

}  // namespace
}  // namespace invtest
