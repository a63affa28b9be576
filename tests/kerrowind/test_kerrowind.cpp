// Kerrowind: what its walkthrough does not try. The paper view's guard and its
// close, views opened from one another, the wheel in any order, the names
// that stand for two clips, spent and plain closes, targets that play on from
// frame 1, the dial locks' clue gates, and the scene against the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Kerrowind.hpp"
#include "board/board.hpp"
#include "host/app.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"
#include "replay.hpp"
#include "session.hpp"
#include "support/board_level_test.hpp"

namespace {

using board::BoardLevel;

class Kerrowind : public qltest::BoardLevelTest {
protected:
    Kerrowind() : BoardLevelTest("kerrowind", &registerKerrowind, "levels/Kerrowind/Kerrowind.scn") {}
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
        const int page = k <= 7 ? 1 : k <= 14 ? 2 : 3;
        lvl().gotoAndStop("page" + std::to_string(page));
        play("click btn" + std::to_string(k) + "\nexpect label . z" + std::to_string(k) + "\n");
    }
    // Presses a board item and lets go of it at once, away from any target.
    void pressAndLetGo(const std::string& item) { play("press board." + item + "\nrelease\n"); }
    // Turns each dial of `lock` to its target frame.
    void dial(const std::string& lock, const std::vector<int>& code) {
        std::string presses;
        for (size_t d = 0; d < code.size(); ++d)
            for (int i = 1; i < code[d]; ++i) presses += "click " + lock + ".c" + std::to_string(d + 1) + "\n";
        play(presses);
    }
    // The lines a close of the paper view wrote: positions tried and the one found.
    static std::vector<std::string> searchLines(const ql::LogCapture& log) {
        std::vector<std::string> out;
        for (auto& l : log.lines())
            if (l == "1" || l == "2" || l.rfind("find pos is :", 0) == 0) out.push_back(l);
        return out;
    }

};

// A Clue Paper pressed on the board in the study opens the paper view and
// goes into the paper box in the same gesture; nothing else goes in.
TEST_F(Kerrowind, OnlyAnUnplacedClueSheetGoesIntoThePaperBox) {
    struct Case {
        std::string item;
        std::vector<std::string> placed;  // papers already in
        int boxFrame;                     // inbo's frame after the drop
    };
    const Case cases[] = {{"p1", {}, 1}, {"p2", {}, 1}, {"p2", {"p1"}, 2}, {"p1", {"p2"}, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.item + " after " + std::to_string(c.placed.size()));
        lvl().gotoAndStop("main");  // a fresh set-up
        give({"p1", "p2"});
        for (auto& p : c.placed) lvl().setFlag(p + "_hitted");
        lvl().gotoAndStop("page2");
        play("drag board." + c.item + " onto inbo\n");
        EXPECT_EQ(lvl().currentLabel(), "z22");
        EXPECT_TRUE(flag(c.item + "_hitted"));
        EXPECT_FALSE(shown("board." + c.item)) << "placed: off the board";
        EXPECT_EQ(frameOf("inbo"), c.boxFrame);
        EXPECT_EQ(flag("close_ban"), c.boxFrame == 2);
        EXPECT_EQ(flag("clue2_seen"), c.boxFrame == 2);
        if (c.boxFrame == 1) EXPECT_TRUE(shown("inbo." + c.item)) << "its socket shows";
        else EXPECT_TRUE(shown("inbo.piece")) << "the Clue is offered";
    }

    // Anything else is refused: it goes home, still on the board, and no flag changes.
    for (const char* other : {"hammer", "lens", "e1", "s2"}) {
        SCOPED_TRACE(other);
        lvl().gotoAndStop("main");
        give({"p1", other});
        lvl().gotoAndStop("page2");
        play("press board.p1\nrelease\nexpect label . z22\n");
        ql::Clip* item = at(std::string("board.") + other);
        const double homeX = item->x, homeY = item->y;
        play(std::string("drag board.") + other + " onto inbo\n");
        EXPECT_FALSE(flag("p1_hitted") || flag("p2_hitted") || flag("close_ban"));
        EXPECT_EQ(frameOf("inbo"), 1);
        EXPECT_TRUE(shown(std::string("board.") + other));
        EXPECT_EQ(item->x, homeX);
        EXPECT_EQ(item->y, homeY);
    }
}

// Closing the paper view: what it shows again on the board, whether it closes
// at all, and the lines it writes.
TEST_F(Kerrowind, ThePaperViewsCloseShowsThePlacedPaperAndIsHeldUntilTheClueIsTaken) {
    struct Case {
        std::vector<std::string> placed;
        bool clueTaken;
        std::string after;                // label after the close
        std::vector<std::string> onBoard; // papers shown on the board after it
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, false, "page2", {"p1", "p2"}, {"1", "2"}},
        {{"p1"}, false, "page2", {"p1", "p2"}, {"1", "find pos is :1"}},
        {{"p2"}, false, "page2", {"p1", "p2"}, {"1", "2", "find pos is :2"}},
        {{"p1", "p2"}, false, "z22", {}, {}},  // held: close_ban
        {{"p1", "p2"}, true, "page2", {}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.placed.size()) + " placed, Clue taken " + std::to_string(c.clueTaken));
        lvl().gotoAndStop("main");
        give({"p1", "p2"});
        lvl().gotoAndStop("page2");
        for (auto& p : c.placed) play("drag board." + p + " onto inbo\n");
        if (c.placed.empty()) pressAndLetGo("p1");
        ASSERT_EQ(lvl().currentLabel(), "z22");
        if (c.clueTaken) {
            play("click inbo.piece\nexpect flag piece_taken\nexpect flag close_ban false\n");
        }
        ql::LogCapture log;
        play("click close_btn\n");
        EXPECT_EQ(lvl().currentLabel(), c.after);
        EXPECT_EQ(searchLines(log), c.lines);
        if (c.after == "z22") continue;
        for (const char* p : {"p1", "p2"}) {
            const bool expected = std::find(c.onBoard.begin(), c.onBoard.end(), p) != c.onBoard.end();
            // With one paper in, only the first placed one comes back (the other never left).
            EXPECT_EQ(shown(std::string("board.") + p), expected) << p;
        }
    }

    // Once the Clue is taken the view cannot be opened again: no paper is left on the board.
    EXPECT_TRUE(shown("board.piece"));
    EXPECT_FALSE(shown("board.p1") || shown("board.p2"));
}

// With one paper in: z22, then the Pot's view from it, then z22 again from
// there by the other paper. The closes unwind back to the room, not into
// each other.
TEST_F(Kerrowind, ReopeningThePaperViewFromThePotsViewClosesBackToTheRoom) {
    give({"p1", "p2", "pot"});
    lvl().gotoAndStop("page2");
    play("drag board.p1 onto inbo\nexpect label . z22\nclick close_btn\nexpect label . page2\n");
    play("press board.p1\nrelease\nexpect label . z22\n");
    pressAndLetGo("pot");
    EXPECT_EQ(lvl().currentLabel(), "z25");
    play("drag board.p2 onto inbo\n");
    EXPECT_EQ(lvl().currentLabel(), "z22");
    EXPECT_TRUE(flag("p2_hitted")) << "the other paper went in in the same gesture";
    EXPECT_EQ(frameOf("inbo"), 2);
    play("click close_btn\nexpect label . z22\nclick inbo.piece\n");

    const char* closes[][2] = {{"close_btn", "z25"}, {"close_btn3", "z22"}, {"close_btn", "page2"}};
    for (auto& [button, back] : closes) {
        play(std::string("click ") + button + "\n");
        EXPECT_EQ(lvl().currentLabel(), back) << button;
    }
    EXPECT_TRUE(shown("board.pot"));
    EXPECT_FALSE(shown("board.p1") || shown("board.p2"));
}

// The Door Buttons go into the wheel in any order, across visits; each plays
// its own socket in; the sixth sends the level to page4 at once.
TEST_F(Kerrowind, TheWheelTakesTheDoorButtonsInAnyOrderAndTheSixthEndsTheLevel) {
    const std::vector<std::vector<int>> orders = {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {3, 1, 6, 2, 5, 4}};
    for (auto& order : orders) {
        lvl().gotoAndStop("main");
        give(board::numbered("e", 1, 6));
        visit(21);
        for (size_t n = 0; n < order.size(); ++n) {
            const std::string e = "e" + std::to_string(order[n]);
            SCOPED_TRACE(e);
            if (n == 3) {  // leave and come back: placed sockets stand on "end", empty ones on frame 1
                play("wait 600\nclick down\nclick btn21\n");
                for (int k = 1; k <= 6; ++k) {
                    const bool in = flag("e" + std::to_string(k) + "_hitted");
                    EXPECT_EQ(frameOf("wheel.r" + std::to_string(k)), in ? 11 : 1) << k;
                }
            }
            play("drag board." + e + " onto wheel\n");
            EXPECT_TRUE(flag(e + "_hitted"));
            EXPECT_FALSE(shown("board." + e));
            if (n + 1 < order.size()) {
                EXPECT_EQ(lvl().currentLabel(), "z21");
                EXPECT_EQ(frameOf("wheel"), 1) << "the wheel itself never moves";
                EXPECT_TRUE(at("wheel.r" + std::to_string(order[n]))->isPlaying());
            }
        }
        EXPECT_EQ(lvl().currentLabel(), "page4");
        EXPECT_FALSE(shown("prev") || shown("nex") || shown("down"));
    }
}

// Drops on the wheel that are not Door Buttons change nothing; a Door Button
// plays only its own socket.
TEST_F(Kerrowind, TheWheelRefusesEverythingButAnUnplacedDoorButton) {
    give({"e1", "hammer", "lens"});
    visit(21);
    for (const char* other : {"hammer", "lens"}) {
        play(std::string("drag board.") + other + " onto wheel\n");
        EXPECT_TRUE(shown(std::string("board.") + other)) << other;
    }
    play("drag board.e1 onto wheel\nwait 600\n");
    EXPECT_EQ(frameOf("wheel.r1"), 11);
    for (int k = 2; k <= 6; ++k) EXPECT_FALSE(flag("e" + std::to_string(k) + "_hitted"));
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(frameOf("wheel.r" + std::to_string(k)), 1);
}

// bottle, pot and scale1 each name a pickup in a zoom view and the target in
// the item's own view.
TEST_F(Kerrowind, OneNameStandsForThePickupInItsRoomAndTheTargetInItsView) {
    struct Case {
        std::string name;
        int zoom;
        std::string view;
    };
    const Case cases[] = {{"bottle", 7, "z24"}, {"pot", 12, "z25"}, {"scale1", 17, "z26"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        visit(c.zoom);
        ASSERT_TRUE(dynamic_cast<board::Pickup*>(at(c.name))) << "a pickup in z" << c.zoom;
        play("click " + c.name + "\nexpect flag " + c.name + "_taken\nexpect hidden " + c.name + "\n");
        pressAndLetGo(c.name);
        EXPECT_EQ(lvl().currentLabel(), c.view);
        ql::Clip* target = at(c.name);
        ASSERT_TRUE(target);
        EXPECT_FALSE(dynamic_cast<board::Pickup*>(target)) << "the target clip in " << c.view;
        EXPECT_TRUE(target->visible) << "taking the pickup leaves the target shown";
        EXPECT_EQ(target->currentFrame(), 1);
        play("click close_btn" + std::to_string(c.name == "bottle" ? 2 : c.name == "pot" ? 3 : 4) + "\n");
        EXPECT_EQ(lvl().currentLabel(), "z" + std::to_string(c.zoom));
        EXPECT_FALSE(shown(c.name)) << "the pickup stays taken";
    }
}

// The pot and the ruler stand on frame 1 and play on from there: their
// frame-1 script, which would jump to "end", does not run again.
TEST_F(Kerrowind, ThePotAndTheRulerPlayOnFromFrameOne) {
    give({"pot", "hammer"});
    pressAndLetGo("pot");
    play("drag board.hammer onto pot\nexpect flag hammer_hitted\nexpect hidden board.hammer\n");
    EXPECT_TRUE(at("pot")->isPlaying());
    play("wait 200\n");
    EXPECT_GT(frameOf("pot"), 1);
    EXPECT_LT(frameOf("pot"), 30) << "the animation plays; it did not jump to end";
    EXPECT_FALSE(shown("pot.e5"));
    play("wait 1200\nexpect label pot end\nexpect visible pot.e5\n");

    give({"scale1", "lens"});
    play("click close_btn3\n");
    pressAndLetGo("scale1");
    play("drag board.lens onto scale1\nexpect flag lens_hitted\n");
    play("wait 200\n");
    EXPECT_GT(frameOf("scale1"), 1);
    EXPECT_FALSE(shown("scale1.reading") || flag("clue5_seen")) << "the Lens is still coming down";
    play("wait 300\n");  // half a second after the drop: the marks read, and are seen
    EXPECT_TRUE(shown("scale1.reading"));
    EXPECT_TRUE(flag("clue5_seen"));
    EXPECT_LT(frameOf("scale1"), 33);
    play("wait 1000\n");  // past frame 33, short of 105: still read
    EXPECT_TRUE(shown("scale1.reading"));
    EXPECT_LT(frameOf("scale1"), 105);

    // The Lens works once: shown again, it is refused by the ruler now past frame 1.
    at("board.lens")->visible = true;
    const int before = frameOf("scale1");
    play("drag board.lens onto scale1\n");
    EXPECT_TRUE(shown("board.lens"));
    EXPECT_GE(frameOf("scale1"), before);
}

// Leaving the Ruler's view while it plays and coming back shows it read.
TEST_F(Kerrowind, TheRulerLeftHalfWayIsReadOnItsNextShowing) {
    give({"scale1", "lens"});
    pressAndLetGo("scale1");
    play("drag board.lens onto scale1\nwait 300\nclick close_btn4\n");
    EXPECT_FALSE(flag("clue5_seen"));
    pressAndLetGo("scale1");
    EXPECT_EQ(at("scale1")->currentLabel(), "end");
    EXPECT_TRUE(flag("clue5_seen"));
}

// Closes of the item views: spent ones keep an item off the board once its
// Door Button is taken; plain ones always bring the item back.
TEST_F(Kerrowind, SpentAndPlainClosesOfTheItemViews) {
    struct Case {
        std::string item, view, close, doorButtonFlag;  // empty flag: a plain close
    };
    const Case cases[] = {
        {"boxx", "z23", "close_btn1", "ee2_hitted"}, {"bottle", "z24", "close_btn2", "bottle1_hitted"},
        {"pot", "z25", "close_btn3", "ee5_hitted"},  {"scale1", "z26", "close_btn4", ""},
        {"piece", "z27", "close_btn5", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.view);
        lvl().gotoAndStop("main");
        give({c.item});
        visit(9);
        pressAndLetGo(c.item);
        EXPECT_EQ(lvl().currentLabel(), c.view);
        EXPECT_FALSE(shown("board." + c.item));
        play("click " + c.close + "\nexpect label . z9\n");
        EXPECT_TRUE(shown("board." + c.item)) << "not spent yet";

        pressAndLetGo(c.item);
        if (!c.doorButtonFlag.empty()) lvl().setFlag(c.doorButtonFlag);
        else for (const char* clue : {"clue2_seen", "clue5_seen"}) lvl().setFlag(clue);
        play("click " + c.close + "\nexpect label . z9\n");
        EXPECT_EQ(shown("board." + c.item), c.doorButtonFlag.empty()) << "spent: off the board for good";
    }
}

// Taking e6 removes the Ruler and taking the Clue Box removes the Clue,
// though neither was dropped anywhere; the real locks hand them out.
TEST_F(Kerrowind, TakingTheLastDoorButtonOrTheClueBoxTakesWhatTheyUsedUpOffTheBoard) {
    give({"scale1", "piece"});
    for (const char* f : {"clue2_seen", "clue5_seen"}) lvl().setFlag(f);
    visit(16);
    dial("lock5", kerrowind::kRulerCode);
    play("expect flag clue5_apply\nwait 800\nclick lock5.e6\nexpect flag e6_taken\n");
    EXPECT_FALSE(shown("board.scale1"));
    EXPECT_TRUE(shown("board.piece"));
    visit(11);
    dial("lock2", kerrowind::kSafeCode);
    play("expect flag clue2_apply\nwait 800\nclick lock2.boxx\nexpect flag boxx_taken\n");
    EXPECT_FALSE(shown("board.piece"));
    EXPECT_TRUE(shown("board.boxx"));
}

// Each dial lock opens only with all its clue flags set, on the first click
// after which faces and flags are right; dials turned earlier never open it.
TEST_F(Kerrowind, EachDialLockWaitsForEveryClueItNeeds) {
    struct Case {
        int zoom;        // 0: the Clue Box's view
        std::string lock;
        std::vector<int> code;
        std::vector<std::string> clues;
        std::string solved;
    };
    const Case cases[] = {
        {4, "lock1", kerrowind::kCabinetCode, {"clue1a_seen", "clue1b_seen", "clue1c_seen"}, "clue1_apply"},
        {11, "lock2", kerrowind::kSafeCode, {"clue2_seen"}, "clue2_apply"},
        {0, "lock3", kerrowind::kClueBoxCode, {"clue3_seen"}, "clue3_apply"},
        {15, "lock4", kerrowind::kChestCode, {"clue4_seen"}, "clue4_apply"},
        {16, "lock5", kerrowind::kRulerCode, {"clue5_seen"}, "clue5_apply"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.lock);
        auto open = [&] {
            if (c.zoom) return visit(c.zoom);
            give({"boxx"});
            if (lvl().currentLabel() == "z23") play("click close_btn1\n");
            pressAndLetGo("boxx");
        };
        for (size_t missing = 0; missing <= c.clues.size(); ++missing) {
            lvl().gotoAndStop("main");
            for (size_t i = 0; i < c.clues.size(); ++i)
                if (i != missing) lvl().setFlag(c.clues[i]);
            open();
            dial(c.lock, c.code);
            const bool allSeen = missing == c.clues.size();
            EXPECT_EQ(flag(c.solved), allSeen) << "missing clue " << missing;
            if (allSeen) continue;
            // The missing clue comes in: the lock stays shut on its faces ...
            lvl().setFlag(c.clues[missing]);
            EXPECT_FALSE(flag(c.solved));
            EXPECT_EQ(frameOf(c.lock), 1);
            // ... and shown again it opens on the very click that sets its last face.
            open();
            std::vector<int> allButLast = c.code;
            allButLast.back() -= 1;
            dial(c.lock, allButLast);
            EXPECT_FALSE(flag(c.solved));
            play("click " + c.lock + ".c" + std::to_string(c.code.size()) + "\n");
            EXPECT_TRUE(flag(c.solved));
        }
    }
}

// The paintings' zoom frames set the cabinet's clues: with I and II seen the
// lock stays shut on its faces; after III, shown anew, it opens.
TEST_F(Kerrowind, TheCabinetOpensOnlyAfterAllThreePaintingsWereSeen) {
    visit(1);
    visit(2);
    visit(4);
    dial("lock1", kerrowind::kCabinetCode);
    EXPECT_FALSE(flag("clue1_apply"));
    visit(3);
    EXPECT_TRUE(flag("clue1c_seen"));
    visit(4);
    EXPECT_EQ(frameOf("lock1.c1"), 1) << "the lock is made anew: its dials start over";
    dial("lock1", kerrowind::kCabinetCode);
    EXPECT_TRUE(flag("clue1_apply"));
    play("wait 800\nexpect label lock1 end\nclick lock1.e1\nexpect flag e1_taken\n");
}

// The chest's badge is named e3 but is only a picture: the Door Button e3
// comes from the bottle alone.
TEST_F(Kerrowind, TheChestsBadgeNamedE3GivesNothing) {
    visit(15);
    ASSERT_TRUE(at("lock4.e3"));
    play("click lock4.e3\n");
    EXPECT_FALSE(flag("e3_taken"));
    EXPECT_FALSE(shown("board.e3"));
    give({"bottle"});
    pressAndLetGo("bottle");
    play("click bottle\nwait 1900\nexpect label bottle end\nclick bottle.e3\nexpect flag e3_taken\nexpect flag bottle1_hitted\n");
    EXPECT_TRUE(shown("board.e3"));
}

// The final page and the frame after it carry no hotspot and show no arrow.
TEST_F(Kerrowind, TheFinalPageAndTheFrameAfterItHaveNoHotspotsOrArrows) {
    for (int frame : {22, 23}) {
        lvl().gotoAndStop(frame);
        EXPECT_FALSE(shown("prev") || shown("nex") || shown("down")) << frame;
        for (int k = 1; k <= 21; ++k) EXPECT_FALSE(at("btn" + std::to_string(k))) << frame << " btn" << k;
    }
}

// The scene holds every clip the data names: showing every view and room
// logs no engine fault.
TEST_F(Kerrowind, EveryViewShowsWithoutAFault) {
    for (int k = 1; k <= 27; ++k) lvl().gotoAndStop("z" + std::to_string(k));
    for (int k = 1; k <= 4; ++k) lvl().gotoAndStop("page" + std::to_string(k));
    EXPECT_TRUE(faults().empty()) << faults().front();
}

}  // namespace
