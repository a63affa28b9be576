// Ruskholm: what its walkthrough does not try. The front door that takes the
// bottles in and wins only once all six have been tapped to their end, the
// gift box's and the yellow box's spent flags, the board items the locks take
// away, the one-press pump switch and the fish, the locks that want two
// clues, and the scene against the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ruskholm.hpp"
#include "host/app.hpp"
#include "support/board_level_test.hpp"

namespace {

class Ruskholm : public qltest::BoardLevelTest {
protected:
    Ruskholm() : BoardLevelTest("ruskholm", &registerRuskholm, "levels/Ruskholm/Ruskholm.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    bool shown(const std::string& path) {
        ql::Clip* c = at(path);
        return c && c->visible;
    }
    // Enters zoom view zK from its room page through its hotspot.
    void visit(int k) {
        lvl().gotoAndStop("page" + std::to_string((k - 1) / 6 + 1));
        play("click btn" + std::to_string(k) + "\nexpect label . z" + std::to_string(k) + "\n");
    }
    void set(const std::vector<std::string>& flags) {
        for (auto& f : flags) lvl().setFlag(f);
    }
    // Turns every dial of the lock standing in this view to its code.
    void dial(const ruskholm::Lock& lock) {
        for (size_t d = 0; d < lock.digits.size(); ++d) click(lock.instance + ".c" + std::to_string(d + 1), lock.digits[d]);
    }
    static const ruskholm::Lock& lockOf(const std::string& offers) {
        for (auto& l : ruskholm::locks())
            if (l.offers == offers) return l;
        throw std::runtime_error("no lock offers " + offers);
    }
    static int view(const std::string& label) { return std::stoi(label.substr(1)); }
};

const std::vector<std::string> kBottles = {"b1", "b2", "b3", "b4", "b5", "b6"};
const std::vector<std::string> kDone = {"eb1_hitted", "eb2_hitted", "eb33_hitted", "eb4_hitted", "eb5_hitted", "eb6_hitted"};

// The front door (z24): drops only place bottles; each placed bottle is
// tapped and plays to its end; the door moves the level to page5 once all
// six are done, whether the sixth ends while z24 is open or z24 is entered,
// and stepping back once all six are tapped goes there too.
TEST_F(Ruskholm, TheFrontDoorTakesBottlesInAndOpensOnlyWhenAllSixHavePlayed) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // flags set before z24 is entered
        std::string input;                 // script lines in z24
        std::string label;                 // where the level stands afterwards
        std::vector<std::string> on, off;  // flags
        std::vector<std::string> shownPaths, hiddenPaths;
    };
    std::vector<std::string> sixIn = {"b1_hitted", "b2_hitted", "b3_hitted", "b4_hitted", "b5_hitted", "b6_hitted"};
    std::vector<std::string> sixInFiveDone = sixIn;
    sixInFiveDone.insert(sixInFiveDone.end(), kDone.begin(), kDone.end() - 1);
    std::vector<std::string> allDone = sixIn;
    allDone.insert(allDone.end(), kDone.begin(), kDone.end());
    const Case cases[] = {
        {"a bottle dropped shows in its holder, and nothing more", {}, "drag board.b5 onto door\n", "z24",
         {"b5_hitted"}, {"eb5_hitted"}, {"door.b5"}, {"board.b5", "door.b1", "door.b2", "door.b3", "door.b4", "door.b6"}},
        {"another item on the door goes back to the board", {}, "drag board.key onto door\ndrag board.remot onto door\n", "z24",
         {}, {"key_hitted", "remot_hitted"}, {"board.key", "board.remot"}, {"door.b1"}},
        {"a tapped bottle left before its end waits for a tap again", {"b2_hitted"},
         "click door.b2\nwait 150\nclick down\nclick btn24\nexpect frame door.b2 1\n", "z24", {}, {"eb2_hitted"}, {"door.b2"}, {}},
        {"a bottle tapped to its end stays done on re-entry", {"b4_hitted"},
         "click door.b4\nwait 600\nclick down\nclick btn24\nexpect label door.b4 end\n", "z24", {"eb4_hitted"}, {}, {"door.b4"}, {}},
        {"five done and six in: the door waits", sixInFiveDone, "wait 600\n", "z24", {}, {"eb6_hitted"}, {"door.b6"}, {}},
        {"the sixth bottle's end opens the door with z24 still open", sixInFiveDone, "click door.b6\nwait 600\n", "page5",
         {"eb6_hitted"}, {}, {}, {}},
        {"entering z24 with all six done goes to page5 at once", allDone, "", "page5", {}, {}, {}, {}},
        {"stepping back while the sixth bottle plays still opens the door", sixInFiveDone,
         "click door.b6\nwait 150\nclick down\n", "page5", {}, {}, {}, {}},
        {"stepping back with one bottle untapped walks back to the hall", sixInFiveDone, "click down\n", "page4",
         {}, {"eb6_hitted"}, {}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        lvl().gotoAndStop("main");  // a fresh set-up for each case
        give({"b1", "b2", "b3", "b4", "b5", "b6", "key", "remot"});
        set(c.before);
        lvl().gotoAndStop("page4");
        play("click btn24\n" + c.input);
        EXPECT_EQ(label(), c.label);
        for (auto& f : c.on) EXPECT_TRUE(flag(f)) << f;
        for (auto& f : c.off) EXPECT_FALSE(flag(f)) << f;
        for (auto& p : c.shownPaths) EXPECT_TRUE(shown(p)) << p;
        for (auto& p : c.hiddenPaths) EXPECT_FALSE(shown(p)) << p;
    }
}

// A bottle dropped anywhere but the door returns to the board; a bottle
// that has played to its end takes no tap and gives no hand cursor.
TEST_F(Ruskholm, BottlesGoOnlyIntoTheDoorAndADoneBottleCannotPlayAgain) {
    give({"b1", "b2", "spray"});
    visit(3);
    play("drag board.b1 onto fire\n");
    EXPECT_FALSE(flag("b1_hitted"));
    EXPECT_TRUE(shown("board.b1"));
    EXPECT_EQ(frameOf("fire"), 1);

    visit(24);
    play("drag board.b1 onto door\nclick door.b1\n");
    EXPECT_TRUE(at("door.b1")->isPlaying());
    play("wait 600\nexpect label door.b1 end\n");
    ql::Clip* b1 = at("door.b1");
    EXPECT_FALSE(b1->buttonMode);
    EXPECT_FALSE(b1->hasHandler(ql::Ev::Click, ql::HandlerKey::named(b1, "fun_b1")));
    play("click door.b1\n");
    EXPECT_FALSE(b1->isPlaying());
    EXPECT_EQ(b1->currentLabel(), "end");
    // An untapped bottle does take a tap, under its own handler name, and
    // anywhere inside its holder, not only on the glass.
    play("drag board.b2 onto door\n");
    ql::Clip* b2 = at("door.b2");
    EXPECT_TRUE(b2->buttonMode);
    EXPECT_TRUE(b2->hasHandler(ql::Ev::Click, ql::HandlerKey::named(b2, "fun_b2")));
    ql::Rect holder = b2->stageBounds();
    play("click " + std::to_string(int(holder.x + 4)) + " " + std::to_string(int(holder.y + 4)) + "\n");
    EXPECT_TRUE(b2->isPlaying());
}

// The gift box (z30) and the yellow box (z28): taking what each holds sets
// its spent flag, so its view's close leaves it off the board. Bottle 3's
// own done flag is eb33_hitted, which only the door's bottle sets.
TEST_F(Ruskholm, TakingWhatABoxHoldsSpendsTheBoxAndBottleThreeKeepsItsOwnDoneFlag) {
    struct Case {
        const char* box;
        const char* tool;
        const char* view;
        const char* close;
        const char* yield;
        const char* spent;
        int waitMs;
    };
    const Case cases[] = {{"gift", "scis2", "z30", "close_btn5", "b3", "eb3_hitted", 1900},
                          {"ybox", "scis", "z28", "close_btn3", "remot", "eremot_hitted", 2400}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string box = c.box;
        give({c.box, c.tool});
        visit(15);
        // Closed before the box was opened, then before its item was taken: back on the board.
        play("click board." + box + "\nexpect label . " + c.view + "\nexpect hidden board." + box + "\n");
        play(std::string("click ") + c.close + "\nexpect label . z15\nexpect visible board." + box + "\n");
        play("click board." + box + "\ndrag board." + c.tool + " onto " + box + "\nwait " + std::to_string(c.waitMs) + "\n");
        play("expect label " + box + " end\n" + std::string("click ") + c.close + "\nexpect visible board." + box + "\n");
        EXPECT_FALSE(flag(c.spent));
        play("click board." + box + "\nexpect label " + box + " end\nclick " + box + "." + c.yield + "\n");
        EXPECT_TRUE(flag(std::string(c.yield) + "_taken"));
        EXPECT_TRUE(flag(c.spent));
        play(std::string("click ") + c.close + "\nexpect label . z15\n");
        EXPECT_FALSE(shown("board." + box));
        EXPECT_TRUE(shown(std::string("board.") + c.yield));
    }
    EXPECT_FALSE(flag("eb33_hitted")) << "taking b3 out of the gift box does not mark bottle 3 done";

    visit(24);
    play("drag board.b3 onto door\nclick door.b3\nwait 600\n");
    EXPECT_TRUE(flag("eb33_hitted"));
    EXPECT_EQ(label(), "z24");
}

// Four locks take spent board items away when their own item is taken; the
// others take nothing.
TEST_F(Ruskholm, TakingALocksItemTakesTheItemsItUsedUpOffTheBoard) {
    struct Case {
        const char* offers;
        std::vector<std::string> spent;
    };
    const Case cases[] = {{"spray", {"book"}}, {"b2", {"m1", "m2"}}, {"gift", {"vgame"}}, {"b5", {"cpaper"}}, {"b1", {}}};
    const std::vector<std::string> held = {"book", "m1", "m2", "vgame", "cpaper"};
    for (auto& c : cases) {
        SCOPED_TRACE(c.offers);
        lvl().gotoAndStop("main");
        give(held);
        const auto& lock = lockOf(c.offers);
        set(lock.clues);
        visit(view(lock.view));
        dial(lock);
        play("expect flag " + lock.solved + "\nwait 600\n");
        for (auto& i : held) EXPECT_TRUE(shown("board." + i)) << i << " is spent only when the item is taken";
        play("click " + lock.instance + "." + c.offers + "\n");
        EXPECT_TRUE(shown(std::string("board.") + c.offers));
        for (auto& i : held) {
            bool spent = std::find(c.spent.begin(), c.spent.end(), i) != c.spent.end();
            EXPECT_EQ(shown("board." + i), !spent) << i;
        }
        // Shown again, the lock stands open and does not offer the item again.
        play("click down\nclick btn" + std::to_string(view(lock.view)) + "\n");
        EXPECT_EQ(at(lock.instance)->currentLabel(), "end");
        EXPECT_FALSE(shown(lock.instance + "." + c.offers));
    }
}

// The pantry and the umbrella box want both of their clues: with one, the
// right code does not open them; with both, it does.
TEST_F(Ruskholm, TheTwoClueLocksStayShutWithOnlyOneClue) {
    const std::pair<const char*, const char*> cases[] = {
        {"b2", "clue3a_seen"}, {"b2", "clue3b_seen"}, {"b5", "clue8a_seen"}, {"b5", "clue8b_seen"}};
    for (auto& [offers, clue] : cases) {
        SCOPED_TRACE(clue);
        lvl().gotoAndStop("main");
        const auto& lock = lockOf(offers);
        ASSERT_EQ(lock.clues.size(), 2u);
        set({clue});
        visit(view(lock.view));
        dial(lock);
        EXPECT_FALSE(flag(lock.solved));
        EXPECT_EQ(frameOf(lock.instance), 1);
        set(lock.clues);
        play("click down\nclick btn" + std::to_string(view(lock.view)) + "\n");  // the dials start afresh
        dial(lock);
        EXPECT_TRUE(flag(lock.solved));
    }
}

// The pump switch (z11) takes one press; the fish swim from the next visit
// on, and the fish tank marks clue 5 seen whether the switch was pressed or not.
TEST_F(Ruskholm, ThePumpSwitchTakesOnePressAndTheFishSwimOnTheNextVisit) {
    EXPECT_FALSE(flag("clue5_seen"));
    visit(11);
    EXPECT_TRUE(flag("clue5_seen")) << "seen without pressing the switch";
    ql::Clip* butt = at("butt");
    EXPECT_TRUE(butt->buttonMode);
    play("click butt\n");
    EXPECT_TRUE(flag("butt_open"));
    EXPECT_TRUE(flag("butt_hitted"));
    EXPECT_EQ(butt->currentLabel(), "end");
    EXPECT_FALSE(butt->hasHandler(ql::Ev::Click, ql::HandlerKey::named(butt, "fun_butt")));
    play("click butt\nwait 300\n");
    EXPECT_EQ(frameOf("butt"), 2);
    EXPECT_EQ(frameOf("fish"), 1) << "the fish on screen when the switch is pressed start on the next visit";

    play("click down\nclick btn11\n");
    EXPECT_EQ(frameOf("butt"), 2);
    play("wait 500\n");
    EXPECT_TRUE(at("fish")->isPlaying());
    // Past frame 67 the fish loop from frame 18, marking clue 5 each time round.
    lvl().setFlag("clue5_seen", false);
    play("wait 3000\n");
    EXPECT_TRUE(flag("clue5_seen"));
    EXPECT_GE(frameOf("fish"), 18);

    // Play again: the switch is off and the fish are still.
    lvl().removeAllFun();
    play("click playagnbtn\nclick play_btn\n");
    visit(11);
    EXPECT_FALSE(flag("butt_hitted"));
    EXPECT_EQ(frameOf("butt"), 1);
    play("wait 500\n");
    EXPECT_EQ(frameOf("fish"), 1);
}

// The scene holds every clip the data names: every view loads without a fault.
TEST_F(Ruskholm, EveryViewLoadsWithoutAFault) {
    for (int k = 1; k <= 31; ++k) lvl().gotoAndStop("z" + std::to_string(k));
    for (int k = 1; k <= 4; ++k) lvl().gotoAndStop("page" + std::to_string(k));
    EXPECT_TRUE(faults().empty()) << faults().front();
    // The final page holds the finale and no hotspot: nothing there leads back into the house.
    lvl().gotoAndStop("page5");
    EXPECT_NE(at("finale"), nullptr);
    for (auto& c : lvl().children()) EXPECT_EQ(dynamic_cast<board::btn1_34*>(c.get()), nullptr) << c->name << " on page5";
}

}  // namespace
