// Hollowmere: what its walkthrough cannot see. The fridge that must stand
// open before it takes the screw, the drawings inside the blackboard and the
// lock they open, the bowl's view and its spent close, the shell that wants
// all seven pearls, the withdrawn release handler and the
// level's look-alike class names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Hollowmere.hpp"
#include "board/board.hpp"
#include "host/app.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"
#include "replay.hpp"
#include "session.hpp"
#include "support/board_level_test.hpp"

namespace {

using board::BoardLevel;

class Hollowmere : public qltest::BoardLevelTest {
protected:
    Hollowmere() : BoardLevelTest("hollowmere", &registerHollowmere, "levels/Hollowmere/Hollowmere.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    bool shown(const std::string& path) {
        ql::Clip* c = at(path);
        return c && c->visible;
    }
    // Goes to room page `page` by the arrows, from any room page.
    void toPage(int page) {
        for (int step = 0; step < 4 && label() != "page" + std::to_string(page); ++step)
            play(label().back() - '0' < page ? "click nex\n" : "click prev\n");
        ASSERT_EQ(label(), "page" + std::to_string(page));
    }
    // Leaves a zoom view to its room page and comes back through hotspot `btn`.
    void reenter(const std::string& btn) { play("click down\nclick " + btn + "\n"); }
    // Turns the desk box's dials onto the code.
    void dialCode() {
        for (size_t i = 0; i < hollowmere::kLockCode.size(); ++i)
            for (int k = 1; k < hollowmere::kLockCode[i]; ++k) play("click lock.c" + std::to_string(i + 1) + "\n");
    }
    // Drags `item` from the board onto `target` with no time passing, so a
    // target that animates is caught on the frame it stands on now.
    void dropNow(const std::string& item, const std::string& target) {
        auto centre = [](ql::Clip& c) {
            ql::Rect b = c.stageBounds();
            return ql::Point{b.x + b.w / 2, b.y + b.h / 2};
        };
        ql::Point from = centre(*at("board." + item)), to = centre(*at(target));
        rt().pointerMove(from.x, from.y);
        rt().pointerDown(from.x, from.y);
        rt().pointerMove(to.x, to.y);
        rt().pointerUp(to.x, to.y);
    }
    // fun_drop writes the dragged item's name length and suffix once per release it handles.
    static size_t dropsHandled(const ql::LogCapture& log, const std::string& line) {
        size_t n = 0;
        for (auto& l : log.lines()) n += l == line;
        return n;
    }
};

// Every view shows its buttons, targets, sockets and offers as the data names them.
TEST_F(Hollowmere, EveryScreenShowsWithoutAnEngineFault) {
    give({"bowl"});
    for (int k = 1; k <= 4; ++k) lvl().gotoAndStop("page" + std::to_string(k));
    for (int k = 1; k <= 21; ++k) {
        lvl().gotoAndStop("z" + std::to_string(k));
        for (auto* c : {"sbox", "fridge", "glacier", "box1", "lock", "door"})
            if (ql::Clip* clip = lvl().child(c)) clip->gotoAndStop("end");  // offers and second stages too
    }
    lvl().gotoAndStop("page1");
    play("click board.bowl\nexpect label . z22\nclick bowl\nwait 1800\nclick close_btn\n");
    lvl().gotoAndStop("page5");
    play("wait 5500\nexpect label . cong\nclick playagnbtn\nclick help_btn\nclick back_btn\n");
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

TEST_F(Hollowmere, TheFridgeTakesTheScrewOnlyWhileItStandsOpen) {
    give({"screw"});
    play("click btn6\nexpect label . z6\n");
    // Shut: refused.
    dropNow("screw", "fridge");
    EXPECT_FALSE(flag("screw_hitted"));
    EXPECT_TRUE(shown("board.screw"));
    // Opening: the flag is set at once, a second click does nothing more, the screw is refused.
    play("click fridge\n");
    EXPECT_TRUE(flag("fridge_open"));
    const int opening = frameOf("fridge");
    EXPECT_GT(opening, 1);
    EXPECT_LT(opening, 6);
    dropNow("screw", "fridge");
    EXPECT_FALSE(flag("screw_hitted")) << "refused while it opens";
    play("click fridge\n");
    EXPECT_GT(frameOf("fridge"), opening) << "a second click does not start it again";
    // Left while opening: back open on frame 6, and now it takes the screw.
    reenter("btn6");
    EXPECT_EQ(label(), "z6");
    EXPECT_EQ(frameOf("fridge"), 6);
    play("wait 500\nexpect frame fridge 6\n");  // it stays open
    dropNow("screw", "fridge");
    EXPECT_TRUE(flag("screw_hitted"));
    EXPECT_FALSE(shown("board.screw"));
    EXPECT_EQ(frameOf("fridge"), 7);
    // Used, left while the drawer slides out: back on frame 54 with the hammer.
    reenter("btn6");
    EXPECT_EQ(frameOf("fridge"), 54);
    EXPECT_TRUE(shown("fridge.hammer"));
    play("click fridge.hammer\n");
    EXPECT_TRUE(flag("hammer_taken"));
    reenter("btn6");
    EXPECT_EQ(frameOf("fridge"), 54);
    EXPECT_FALSE(shown("fridge.hammer"));
}

TEST_F(Hollowmere, EachPencilPlaysItsOwnDrawingAndADrawingLeftMidwayFinishesOnReturn) {
    give({"s1", "s2", "s3", "s4"});
    toPage(2);
    play("click btn18\nexpect label . z18\n");
    const char* drawings[] = {"ss1", "ss2", "ss3", "ss4"};
    const char* clues[] = {"clue1a_seen", "clue1b_seen", "clue1c_seen", "clue1d_seen"};
    play("drag board.s3 onto black\n");
    EXPECT_TRUE(flag("s3_hitted"));
    EXPECT_EQ(frameOf("black"), 1) << "the board itself stays on its frame";
    for (int k = 0; k < 4; ++k) EXPECT_EQ(frameOf(std::string("black.") + drawings[k]) > 1, k == 2) << drawings[k];
    // Left while ss3 draws: on return it stands on frame 56 and its clue counts.
    reenter("btn18");
    EXPECT_EQ(frameOf("black.ss3"), 56);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(flag(clues[k]), k == 2) << clues[k];
    // The others, played through to their end frame.
    play("drag board.s1 onto black\ndrag board.s4 onto black\ndrag board.s2 onto black\nwait 2500\n");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(frameOf(std::string("black.") + drawings[k]), 56) << drawings[k];
        EXPECT_TRUE(flag(clues[k])) << clues[k];
    }
}

TEST_F(Hollowmere, TheDeskBoxStaysShutWithThreeCluesAndOpensOnThePressAfterTheFourth) {
    const std::vector<std::string> clues = {"clue1a_seen", "clue1b_seen", "clue1c_seen", "clue1d_seen"};
    for (size_t missing = 0; missing < clues.size(); ++missing) {
        SCOPED_TRACE(clues[missing]);
        for (size_t k = 0; k < clues.size(); ++k) lvl().setFlag(clues[k], k != missing);
        toPage(2);
        play("click btn19\nexpect label . z19\n");
        dialCode();
        EXPECT_TRUE(dynamic_cast<board::DialLock&>(*at("lock")).onTargets());
        play("wait 700\nexpect frame lock 1\n");
        EXPECT_FALSE(flag("clue1_apply"));
        play("click down\n");
    }
    // All four: the last press onto the code opens it.
    for (auto& c : clues) lvl().setFlag(c);
    play("click btn19\n");
    dialCode();
    EXPECT_TRUE(flag("clue1_apply"));
    play("wait 700\nexpect label lock end\nexpect visible lock.key2\nclick lock.key2\n");
    EXPECT_TRUE(flag("key2_taken"));
    reenter("btn19");
    EXPECT_EQ(label(), "z19");
    EXPECT_EQ(frameOf("lock"), 15);
    EXPECT_FALSE(shown("lock.key2"));
}

// z22: the bowl's own view. Closed before its pearl is taken, the bowl comes
// back to the board; once the pearl is taken it is spent and stays off.
TEST_F(Hollowmere, TheBowlViewReturnsWhereItWasOpenedAndIsSpentOnlyOnceThePearlIsTaken) {
    give({"bowl"});
    toPage(3);
    play("click btn8\nexpect label . z8\n");
    const int zoomFrame = lvl().currentFrame();
    play("click board.bowl\nexpect label . z22\nexpect hidden board.bowl\nexpect hidden down\n");
    EXPECT_EQ(lvl().savedFrame("preFrame5"), zoomFrame);
    // Closed before the bowl was opened: back in z8 with the bowl on the board.
    play("click close_btn\nexpect label . z8\nexpect visible board.bowl\n");
    // Opened and closed before p7 is taken: shown again; reopened, the bowl stands open.
    play("click board.bowl\nclick bowl\n");
    EXPECT_TRUE(flag("bowl_open"));
    play("click close_btn\nexpect label . z8\nexpect visible board.bowl\n");
    play("click board.bowl\nexpect label . z22\nexpect label bowl end\nexpect visible bowl.p7\n");
    play("click bowl.p7\n");
    EXPECT_TRUE(flag("p7_taken"));
    EXPECT_TRUE(flag("bowl1_hitted"));
    EXPECT_TRUE(shown("board.p7"));
    play("click close_btn\nexpect label . z8\nexpect hidden board.bowl\n");
    // The down arrow still leads to the room the zoom view was entered from.
    play("click down\nexpect label . page3\n");
}

TEST_F(Hollowmere, SixPearlsLeaveTheShellWaitingAndTheSeventhEndsTheLevel) {
    const std::vector<std::string> order = {"p4", "p7", "p1", "p6", "p2", "p5", "p3"};
    give(order);
    toPage(4);
    play("click btn21\n");
    for (size_t k = 0; k + 1 < order.size(); ++k) {
        play("drag board." + order[k] + " onto pearl\n");
        EXPECT_TRUE(shown("pearl." + order[k])) << order[k];
    }
    EXPECT_EQ(label(), "z21");
    EXPECT_EQ(frameOf("pearl"), 1);
    EXPECT_FALSE(shown("pearl.p3"));
    // Left and re-entered with six in: the six show, the shell still takes the seventh.
    reenter("btn21");
    for (size_t k = 0; k + 1 < order.size(); ++k) EXPECT_TRUE(shown("pearl." + order[k])) << order[k];
    play("drag board.p3 onto pearl\nexpect label . page5\nexpect hidden prev\nexpect hidden nex\nexpect hidden down\n");
    play("wait 5500\nexpect label . cong\n");
}

TEST_F(Hollowmere, DropsThatNoRulePairsAreRefused) {
    struct Case {
        int page;
        const char* btn;
        const char* item;
        const char* target;
    };
    const Case cases[] = {
        {3, "btn20", "key", "door"},    {3, "btn8", "key2", "box1"},   {4, "btn21", "b1", "pearl"},
        {1, "btn5", "p1", "sbox"},      {3, "btn7", "screw", "glacier"}, {2, "btn18", "hammer", "black"},
    };
    give({"key", "key2", "b1", "p1", "screw", "hammer"});
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.target);
        toPage(c.page);
        play(std::string("click ") + c.btn + "\ndrag board." + c.item + " onto " + c.target + "\n");
        EXPECT_TRUE(shown(std::string("board.") + c.item));
        EXPECT_EQ(frameOf(c.target), 1);
        play("click down\n");
    }
    for (auto f : {"key_hitted", "key2_hitted", "b1_hitted", "p1_hitted", "screw_hitted", "hammer_hitted"})
        EXPECT_FALSE(flag(f)) << f;
}

TEST_F(Hollowmere, TheWinWithdrawsTheReleaseHandlerAndPlayAgainPutsItBackOnce) {
    EXPECT_TRUE(lvl().has(ql::Ev::Release, &lvl(), &BoardLevel::fun_drop));
    lvl().removeAllFun();  // what the finale's last frame calls
    ASSERT_EQ(label(), "cong");
    EXPECT_FALSE(lvl().has(ql::Ev::Release, &lvl(), &BoardLevel::fun_drop));
    {
        ql::LogCapture drops;
        play("press 300 200\nmove 200 300\nrelease\nclick 400 250\n");
        EXPECT_EQ(dropsHandled(drops, "2 1") + dropsHandled(drops, "4 ey2"), 0u);
    }
    play("click playagnbtn\nexpect label . start\nclick play_btn\nexpect label . page1\n");
    EXPECT_TRUE(lvl().has(ql::Ev::Release, &lvl(), &BoardLevel::fun_drop));
    give({"b1"});
    play("click btn5\n");
    ql::LogCapture drops;
    play("drag board.b1 onto sbox\n");
    EXPECT_EQ(dropsHandled(drops, "2 1"), 1u);
    EXPECT_TRUE(flag("b1_hitted"));
}

// Class names that differ by one character stand for different clips.
TEST_F(Hollowmere, LookAlikeClassNamesMakeTheirOwnClips) {
    auto make = [&](const char* cls) { return session->module()->def()->classes.at(cls)(); };
    auto pickupItem = [&](const char* cls) {
        auto clip = make(cls);
        auto* p = dynamic_cast<board::Pickup*>(clip.get());
        return p ? p->item() : std::string("not a pickup");
    };
    EXPECT_EQ(pickupItem("Symbol1copy3_69"), "b3");
    EXPECT_EQ(pickupItem("Symbol3copy3_69"), "s1");
    EXPECT_EQ(pickupItem("Symbol8copy2_86"), "n1");
    EXPECT_EQ(pickupItem("Symbol1copy2_54"), "b2");
    EXPECT_EQ(pickupItem("Symbol49_89"), "s4");
    EXPECT_EQ(pickupItem("Symbol40_229"), "b1");
    EXPECT_NE(dynamic_cast<board::Finale*>(make("Symbol8copy2_96").get()), nullptr);
    EXPECT_NE(dynamic_cast<board::BoardClip*>(make("Symbol25copy2_7").get()), nullptr);
    // The board in play is this level's: its items are Hollowmere's twenty.
    for (auto item : {"screw", "key2", "bowl", "p7"}) EXPECT_NE(lvl().boardItem(item), nullptr) << item;
}

}  // namespace
