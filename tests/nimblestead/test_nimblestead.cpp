// Nimblestead: what its walkthrough does not try. The crown safe's press
// chain (dead before its order is seen, out-of-turn presses, counts kept
// across visits), the seventh room page's hotspots, the bowling ball before
// and after the fourth pin, socket sets re-entered part-filled, the locks
// that want two clues, and rules keyed by exact item names.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Nimblestead.hpp"
#include "support/board_level_test.hpp"

namespace {

class Nimblestead : public qltest::BoardLevelTest {
protected:
    Nimblestead() : BoardLevelTest("nimblestead", &registerNimblestead, "levels/Nimblestead/Nimblestead.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    bool shown(const std::string& path) {
        ql::Clip* c = at(path);
        return c && c->visible;
    }
    // The room page that holds zoom view zK's hotspot.
    static int pageOf(int k) {
        const int firstOf[] = {1, 6, 11, 16, 20, 25, 29, 33};
        int p = 1;
        while (k >= firstOf[p]) ++p;
        return p;
    }
    // Enters zoom view zK from its room page through its hotspot.
    void visit(int k) {
        lvl().gotoAndStop("page" + std::to_string(pageOf(k)));
        play("click btn" + std::to_string(k) + "\nexpect label . z" + std::to_string(k) + "\n");
    }
    void set(const std::vector<std::string>& flags) {
        for (auto& f : flags) lvl().setFlag(f);
    }
    // Presses the chain's buttons, "c1 c3 c2", in the crown safe (z7).
    void press(const std::string& run) {
        std::istringstream in(run);
        for (std::string b; in >> b;) play("click chain." + b + "\n");
    }
    static const nimblestead::Lock& lockOf(const std::string& offers) {
        for (auto& l : nimblestead::locks())
            if (l.offers == offers) return l;
        throw std::runtime_error("no lock offers " + offers);
    }
    void dial(const nimblestead::Lock& lock) {
        for (size_t d = 0; d < lock.digits.size(); ++d) click(lock.instance + ".c" + std::to_string(d + 1), lock.digits[d]);
    }
};

// The press chain counts c1..c5 only in their order, only once "z11" has
// been shown (and the safe entered after that), and keeps its counts in the
// level's flags across visits.
TEST_F(Nimblestead, ThePressChainCountsOnlyInOrderAfterItsOrderWasSeenAndKeepsItsCounts) {
    struct Case {
        const char* what;
        bool seenOrder;              // z11 shown before the safe is entered
        std::vector<std::string> visits;  // presses, one visit each (the view is left between)
        bool opens;
        std::vector<std::string> counted;  // c<k>_hitted set afterwards
    };
    const Case cases[] = {
        {"before z11 no press counts", false, {"c1 c2 c3 c4 c5 c1 c2 c3 c4 c5"}, false, {}},
        {"the order run opens it", true, {"c1 c2 c3 c4 c5"}, true, {"c1", "c2", "c3", "c4", "c5"}},
        {"c2 first does nothing, then the order opens it", true, {"c2 c1 c2 c3 c4 c5"}, true, {"c1", "c2", "c3", "c4", "c5"}},
        {"an out-of-turn c3 is ignored and leaves the counts", true, {"c1 c3 c2 c3 c4 c5"}, true, {"c1", "c2", "c3", "c4", "c5"}},
        {"a wrong run counts only its ordered head", true, {"c1 c2 c4 c5 c5"}, false, {"c1", "c2"}},
        {"counts last across visits", true, {"c1 c2", "c3", "c4 c5"}, true, {"c1", "c2", "c3", "c4", "c5"}},
        {"pressing a counted button again changes nothing", true, {"c1 c1 c1"}, false, {"c1"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        lvl().gotoAndStop("main");  // a fresh set-up for each case
        EXPECT_FALSE(flag("c0_hitted"));
        if (c.seenOrder) {
            visit(11);
            EXPECT_TRUE(flag("clue2_seen"));
        }
        for (auto& run : c.visits) {
            visit(nimblestead::kChainView);
            EXPECT_EQ(flag("c0_hitted"), c.seenOrder);
            press(run);
        }
        EXPECT_EQ(flag("clue2_apply"), c.opens);
        for (int k = 1; k <= 5; ++k) {
            const std::string b = "c" + std::to_string(k);
            bool want = std::find(c.counted.begin(), c.counted.end(), b) != c.counted.end();
            EXPECT_EQ(flag(b + "_hitted"), want) << b;
        }
        if (c.opens) {
            play("wait 800\nexpect label chain end\nclick chain.crown\n");
            EXPECT_TRUE(flag("crown_taken"));
            EXPECT_TRUE(shown("board.crown"));
        }
    }
}

// The chain seen dead stays dead during that visit; after "z11" and a new
// entry it arms, and only c5 shows the hand cursor.
TEST_F(Nimblestead, ThePressChainArmsOnTheEntryAfterItsOrderWasSeen) {
    visit(nimblestead::kChainView);
    press("c1");
    EXPECT_FALSE(flag("c1_hitted"));
    visit(11);
    visit(nimblestead::kChainView);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(at("chain.c" + std::to_string(k))->buttonMode, k == 5) << k;
    press("c1 c2 c3 c4 c5");
    EXPECT_TRUE(flag("clue2_apply"));
    // Solved and entered again before the crown is taken: it rests on "end" and offers it.
    play("click down\nclick btn7\n");
    EXPECT_EQ(at("chain")->currentLabel(), "end");
    EXPECT_TRUE(shown("chain.crown"));
    play("click chain.crown\nclick down\nclick btn7\n");
    EXPECT_FALSE(shown("chain.crown"));
}

// A hotspot on "page7" records it for down, like those on page1..page6.
TEST_F(Nimblestead, DownFromAViewOfTheSeventhRoomReturnsToIt) {
    for (int k : {29, 30, 31, 32, 25, 1}) {
        SCOPED_TRACE(k);
        visit(k);
        play("click down\n");
        EXPECT_EQ(label(), "page" + std::to_string(pageOf(k)));
    }
    lvl().gotoAndStop("page7");
    EXPECT_FALSE(shown("nex"));
    EXPECT_TRUE(shown("prev"));
}

// The snowy lane takes the pins in any order; the bowling ball is refused
// until the fourth stands (it returns to the board), also after the lane
// was left part-filled or full and entered again.
TEST_F(Nimblestead, TheBowlingBallIsRefusedUntilTheFourthPinStands) {
    struct Case {
        const char* what;
        std::vector<std::string> pins;  // dropped, in this order
        bool leaveAndReturn;
        bool accepted;
    };
    const Case cases[] = {
        {"no pin", {}, false, false},
        {"three pins", {"w4", "w1", "w3"}, false, false},
        {"three pins, lane left and entered again", {"w2", "w3", "w1"}, true, false},
        {"four pins in any order", {"w3", "w1", "w4", "w2"}, false, true},
        {"four pins, lane left and entered again", {"w2", "w4", "w1", "w3"}, true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        lvl().gotoAndStop("main");
        give({"w1", "w2", "w3", "w4", "bowling"});
        visit(32);
        for (auto& w : c.pins) play("drag board." + w + " onto snow\n");
        play("wait 300\n");
        if (c.leaveAndReturn) {
            play("click down\nclick btn32\n");
            for (auto& w : c.pins) EXPECT_TRUE(shown("snow." + w)) << w;
        }
        EXPECT_EQ(frameOf("snow"), c.pins.size() == 4 ? 3 : 1);
        play("drag board.bowling onto snow\n");
        EXPECT_EQ(flag("bowling_hitted"), c.accepted);
        EXPECT_EQ(label(), c.accepted ? "page8" : "z32");
        EXPECT_EQ(shown("board.bowling"), !c.accepted);
    }
}

// Coins and pins re-entered part-filled: the placed ones show in their
// sockets, the rest are hidden, and the set still waits on frame 1.
TEST_F(Nimblestead, SocketSetsEnteredAgainPartFilledShowWhatIsInAndWait) {
    struct Case {
        int view;
        const char* target;
        std::vector<std::string> set, placed;
    };
    const Case cases[] = {
        {9, "comp", {"y1", "y2", "y3", "y4", "y5", "y6", "y7", "y8"}, {"y2", "y8", "y5", "y1", "y6"}},
        {32, "snow", {"w1", "w2", "w3", "w4"}, {"w4", "w2"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.target);
        give(c.set);
        visit(c.view);
        const std::string t = c.target;
        for (auto& i : c.placed) play("drag board." + i + " onto " + t + "\n");
        play("click down\nclick btn" + std::to_string(c.view) + "\n");
        EXPECT_EQ(frameOf(t), 1);
        for (auto& i : c.set) {
            bool in = std::find(c.placed.begin(), c.placed.end(), i) != c.placed.end();
            EXPECT_EQ(shown(t + "." + i), in) << i;
            EXPECT_EQ(shown("board." + i), !in) << i;
        }
        // The rest complete the set, in whatever order.
        for (auto& i : c.set)
            if (std::find(c.placed.begin(), c.placed.end(), i) == c.placed.end()) play("drag board." + i + " onto " + t + "\n");
        EXPECT_TRUE(at(t)->isPlaying() || frameOf(t) > 1);
    }
    play("wait 3600\n");
    EXPECT_TRUE(flag("clue1_seen"));
}

// The handle box and the ball box want two clues each: either one alone
// leaves the lock shut on its code; with both, the next click on the code opens it.
TEST_F(Nimblestead, TheTwoClueLocksStayShutWithOneClue) {
    struct Case {
        const char* offers;
        std::vector<std::string> given;
        bool opens;
    };
    const Case cases[] = {
        {"handle", {"clue6_seen"}, false}, {"handle", {"clue10_seen"}, false}, {"handle", {"clue6_seen", "clue10_seen"}, true},
        {"ballu", {"clue8_seen"}, false},  {"ballu", {"clue9_seen"}, false},   {"ballu", {"clue8_seen", "clue9_seen"}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.offers) + " with " + std::to_string(c.given.size()) + " clue(s)");
        lvl().gotoAndStop("main");
        const auto& lock = lockOf(c.offers);
        set(c.given);
        visit(lock.view);
        dial(lock);
        EXPECT_EQ(flag(lock.solved), c.opens);
        if (c.opens) continue;
        // The missing clue set later does not open it; a click that leaves every dial on target does.
        set(lock.clues);
        play("wait 200\n");
        EXPECT_FALSE(flag(lock.solved));
        const std::string last = lock.instance + ".c" + std::to_string(lock.digits.size());
        click(last, 10);  // round the last dial to its last face, where it stays
        EXPECT_EQ(frameOf(last), 10);
        EXPECT_FALSE(flag(lock.solved));
    }
}

// Every lock opens on its code with its clues, rests on its reward frame and
// offers its item there until it is taken; entered again, it stands open.
TEST_F(Nimblestead, EveryLockOpensOnItsCodeAndOffersItsItemOnItsRewardFrame) {
    for (auto& lock : nimblestead::locks()) {
        SCOPED_TRACE(lock.instance);
        set(lock.clues);
        visit(lock.view);
        dial(lock);
        ASSERT_TRUE(flag(lock.solved));
        play("wait 900\n");
        EXPECT_EQ(frameOf(lock.instance), lock.endFrame);
        play("click down\nclick btn" + std::to_string(lock.view) + "\n");
        EXPECT_EQ(frameOf(lock.instance), lock.endFrame);
        EXPECT_TRUE(shown(lock.instance + "." + lock.offers)) << "offered again while not taken";
        play("click " + lock.instance + "." + lock.offers + "\nmove board." + lock.offers + "\n");
        EXPECT_TRUE(flag(lock.offers + "_taken"));
        EXPECT_TRUE(shown("board." + lock.offers));
        play("click down\nclick btn" + std::to_string(lock.view) + "\n");
        EXPECT_FALSE(shown(lock.instance + "." + lock.offers));
    }
}

// Drop rules keyed by exact names: the beach "Ball" is not the "Foot Ball",
// and each item goes only to its own target in its own view.
TEST_F(Nimblestead, RulesTakeOnlyTheirOwnItemInTheirOwnView) {
    struct Case {
        int view;
        const char* item;
        const char* target;
    };
    const Case refused[] = {{19, "ballu", "goal"}, {30, "ball", "charac"}, {9, "w1", "comp"}, {32, "y1", "snow"},
                            {27, "bowling", "wheel"}};
    give({"ball", "ballu", "w1", "y1", "bowling"});
    for (auto& c : refused) {
        SCOPED_TRACE(c.item);
        visit(c.view);
        play(std::string("drag board.") + c.item + " onto " + c.target + "\n");
        EXPECT_TRUE(shown(std::string("board.") + c.item));
        EXPECT_EQ(frameOf(c.target), 1);
    }
    // Hover names tell the balls apart.
    const std::pair<const char*, const char*> hovers[] = {
        {"ball", "Foot Ball"}, {"ballu", "Ball"}, {"bowling", "Bowling Ball"}, {"w1", "Bowling Pin"}, {"y1", "Coin"}};
    for (auto [item, hover] : hovers) play(std::string("move board.") + item + "\nexpect text disptxt \"" + hover + "\"\n");
    visit(19);
    play("drag board.ball onto goal\n");
    EXPECT_TRUE(flag("ball_hitted"));
    EXPECT_FALSE(shown("board.ball"));
}

// The finale runs the timer on until its end, then the win screen takes no drops.
TEST_F(Nimblestead, TheFinaleEndsTheLevelOnceAtItsEnd) {
    give({"w1", "w2", "w3", "w4", "bowling"});
    set({"w1_hitted", "w2_hitted", "w3_hitted", "w4_hitted"});
    visit(32);
    play("drag board.bowling onto snow\nexpect label . page8\nwait 3000\n");
    EXPECT_EQ(label(), "page8");
    const int before = lvl().timerCount;
    play("wait 3400\nexpect label . cong\n");
    EXPECT_GT(lvl().timerCount, before) << "the timer ran on during the finale";
    const int stopped = lvl().timerCount;
    play("wait 3000\n");
    EXPECT_EQ(lvl().timerCount, stopped);
    // No drop rule runs on the win screen.
    EXPECT_FALSE(lvl().has(ql::Ev::Release, &lvl(), &board::BoardLevel::fun_drop));
    EXPECT_TRUE(faults().empty());
}

}  // namespace
