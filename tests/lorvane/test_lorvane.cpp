// Lorvane: what its walkthrough does not try. The laptop's password and its
// field, the laptop left during its animations, views opened one inside
// another, the camera's and the computer's refusals and re-entries, and the
// close rules before and after their rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lorvane.hpp"
#include "board/board.hpp"
#include "ql/runtime.hpp"
#include "support/board_level_test.hpp"

namespace {

class Lorvane : public qltest::BoardLevelTest {
protected:
    Lorvane() : BoardLevelTest("lorvane", &registerLorvane, "levels/Lorvane/Lorvane.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    // Back to a fresh set-up, standing on `page`.
    void fresh(int page = 1) {
        lvl().gotoAndStop("main");
        lvl().gotoAndStop("page" + std::to_string(page));
    }
    // Enters zoom view zK from its room page through its hotspot.
    void visit(int k) {
        lvl().gotoAndStop("page" + std::to_string((k + 3) / 4));
        play("click btn" + std::to_string(k) + "\nexpect label . z" + std::to_string(k) + "\n");
    }
    // The laptop's view with the laptop on its code screen.
    void codeScreen() {
        give({"lapt"});
        lvl().setFlag("lapt_open");
        play("click board.lapt\nexpect label . z17\nexpect label lapt end\n");
    }
    std::string text(const std::string& path) {
        auto* t = dynamic_cast<ql::TextField*>(at(path));
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text : std::string();
    }
    bool shown(const std::string& path) {
        ql::Clip* c = at(path);
        return c && c->visible;
    }
};

// The password is compared whole: nothing trimmed, nothing more, and only
// once the casket's note has been seen. A refusal changes nothing else.
TEST_F(Lorvane, LaptopTakesOnlyTheExactPasswordOnceItsNoteWasSeen) {
    struct Case {
        std::string typed;
        bool noteSeen;
        bool accepted;
    };
    const Case cases[] = {{"629", true, true},   {"629", false, false}, {" 629", true, false}, {"629 ", true, false},
                          {"6290", true, false}, {"62", true, false},   {"", true, false},     {"abc", true, false}};
    for (auto& c : cases) {
        SCOPED_TRACE("'" + c.typed + "' note seen " + std::to_string(c.noteSeen));
        fresh(3);
        lvl().setFlag("clue4_seen", c.noteSeen);
        codeScreen();
        rt().textInput(c.typed);  // the code screen gave the field the focus
        EXPECT_EQ(text("lapt.boxone"), c.typed);
        play("click lapt.ok_btn\nwait 500\n");
        EXPECT_EQ(flag("clue4_apply"), c.accepted);
        if (c.accepted) {
            EXPECT_GT(frameOf("lapt"), 111);  // it plays on and does not stop at the code screen
            play("wait 4000\nexpect label . cong\n");
            continue;
        }
        EXPECT_EQ(frameOf("lapt"), 111);
        EXPECT_EQ(text("lapt.resultbox"), lorvane::kLaptopRefusal);
        EXPECT_EQ(text("lapt.boxone"), c.typed);
        EXPECT_TRUE(at("lapt.ok_btn")->buttonMode);
    }
    EXPECT_TRUE(faults().empty());
}

TEST_F(Lorvane, RightPasswordRefusedBeforeTheNoteIsAcceptedAfterIt) {
    fresh(3);
    codeScreen();
    rt().textInput("629");
    for (int i = 0; i < 3; ++i) play("click lapt.ok_btn\n");  // tries without limit
    EXPECT_FALSE(flag("clue4_apply"));
    EXPECT_EQ(text("lapt.resultbox"), lorvane::kLaptopRefusal);
    // The note, read in the casket, and the same text again.
    give({"key1"});
    play("click close_btn4\nexpect label . page3\n");
    visit(11);
    play("drag board.key1 onto box3\nwait 1000\nexpect flag clue4_seen\nclick down\nclick board.lapt\nexpect label lapt end\n");
    rt().textInput("629");
    play("click lapt.ok_btn\nexpect flag clue4_apply\nwait 4000\nexpect label . cong\n");
}

// One line of at most 32 characters: Enter and other controls insert nothing.
TEST_F(Lorvane, PasswordFieldTakesOneShortLine) {
    codeScreen();
    rt().textInput("12\n3\t4");
    rt().key("Enter");
    EXPECT_EQ(text("lapt.boxone"), "1234");
    rt().textInput(std::string(40, '7'));
    EXPECT_EQ(text("lapt.boxone").size(), 32u);
    play("click lapt.ok_btn\n");
    EXPECT_EQ(text("lapt.resultbox"), lorvane::kLaptopRefusal);
}

// Leaving the laptop's view during an animation: the opening is not played
// again (the code screen at once, OK armed); once the password is taken the
// level ends at once, whether the view is closed or left for another view.
TEST_F(Lorvane, LaptopLeftDuringItsAnimations) {
    give({"lapt"});
    play("click board.lapt\nexpect label . z17\nclick lapt\nwait 2000\n");
    EXPECT_GT(frameOf("lapt"), 1);
    EXPECT_LT(frameOf("lapt"), 111);
    play("click close_btn4\nexpect label . page1\nexpect visible board.lapt\nclick board.lapt\n");
    EXPECT_EQ(frameOf("lapt"), 111);
    EXPECT_TRUE(at("lapt.ok_btn")->buttonMode);

    lvl().setFlag("clue4_seen");
    rt().textInput("629");
    play("click lapt.ok_btn\nwait 1500\n");
    EXPECT_GT(frameOf("lapt"), 111);
    EXPECT_LT(frameOf("lapt"), 200);
    play("click close_btn4\nexpect label . cong\n");
    const int stoppedAt = lvl().timerCount;
    play("wait 3000\n");
    EXPECT_EQ(lvl().timerCount, stoppedAt);  // the clock stopped with the level

    // Left for the bag's view instead: closing that returns to the laptop, which ends it.
    fresh(1);
    lvl().setFlag("clue4_seen");
    give({"bag"});
    codeScreen();
    rt().textInput("629");
    play("click lapt.ok_btn\nwait 500\nclick board.bag\nexpect label . z13\nclick close_btn\nexpect label . cong\n");
}

// The camera pressed inside the bag's view opens its own view; closing runs
// back through the bag's view to where the bag was opened, a zoom view too.
TEST_F(Lorvane, ViewsOpenedOneInsideAnotherCloseInReverse) {
    for (int from : {0, 5}) {
        SCOPED_TRACE(from ? "from z5" : "from page2");
        fresh(2);
        if (from) visit(from);
        const std::string back = from ? "z5" : "page2";
        give({"bag", "cam"});
        play("click board.bag\nexpect label . z13\nclick board.cam\nexpect label . z14\n");
        EXPECT_FALSE(shown("board.bag"));
        EXPECT_FALSE(shown("board.cam"));
        play("click close_btn1\nexpect label . z13\nexpect visible board.cam\nexpect hidden board.bag\n");
        // The camera has left the bag: the bag stays off the board.
        play("click close_btn\nexpect label . " + back + "\nexpect hidden board.bag\nexpect visible board.cam\n");
    }
}

// A close brings its item back only while its reward is untaken.
TEST_F(Lorvane, ClosesBringAnItemBackWhileItsRewardIsUntaken) {
    struct Case {
        std::string item, view, close, rewardTaken;  // rewardTaken empty: a plain close
        bool taken;
    };
    const Case cases[] = {{"bag", "z13", "close_btn", "cam1_taken", false},  {"bag", "z13", "close_btn", "cam1_taken", true},
                          {"pot", "z15", "close_btn2", "book1_taken", false}, {"pot", "z15", "close_btn2", "book1_taken", true},
                          {"cam", "z14", "close_btn1", "", false},            {"book", "z16", "close_btn3", "", false},
                          {"lapt", "z17", "close_btn4", "", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.item + (c.taken ? " after its reward" : " before"));
        fresh(1);
        give({c.item});
        if (c.taken) lvl().setFlag(c.rewardTaken);
        play("click board." + c.item + "\nexpect label . " + c.view + "\nexpect hidden board." + c.item + "\n");
        play("click " + c.close + "\nexpect label . page1\n");
        EXPECT_EQ(shown("board." + c.item), !c.taken);
    }
    // Taking the rewards themselves: the camera out of the bag, then the book out of the pot.
    fresh(1);
    give({"bag", "scissor", "hammer"});
    play("click board.bag\ndrag board.scissor onto bag\nwait 1500\nclick bag.cam\nexpect flag cam1_taken\n"
         "click close_btn\nexpect hidden board.bag\nexpect visible board.cam\n");
    give({"pot"});
    play("click board.pot\ndrag board.hammer onto pot\nwait 1300\nclick pot.book\nclick close_btn2\n"
         "expect hidden board.pot\nexpect visible board.book\n");
}

// The second battery goes in only while the camera waits on frame 10: not
// before the first, not while the first slides in; leaving during that
// slide and coming back finds it waiting.
TEST_F(Lorvane, CameraTakesTheBatteriesInTurn) {
    give({"cam", "b1", "b2"});
    play("click board.cam\nexpect label . z14\ndrag board.b2 onto cam\n");
    EXPECT_FALSE(flag("b2_hitted"));
    EXPECT_TRUE(shown("board.b2"));
    EXPECT_EQ(frameOf("cam"), 1);
    play("drag board.b1 onto cam\nexpect flag b1_hitted\ndrag board.b2 onto cam\n");
    EXPECT_LT(frameOf("cam"), 10);
    EXPECT_FALSE(flag("b2_hitted"));
    play("click close_btn1\nclick board.cam\nexpect label . z14\n");
    EXPECT_EQ(frameOf("cam"), 10);
    play("drag board.b2 onto cam\nexpect flag b2_hitted\nwait 300\n");
    // Left while the photo comes up: shown again, the photo at once.
    play("click close_btn1\nclick board.cam\nexpect label cam end1\nexpect flag clue1_seen\n");
    EXPECT_TRUE(faults().empty());
}

// The computer refuses the CD until it has started and stands on frame 76;
// left while it starts it is found started; with the CD it plays past its
// screen, wraps and rests there.
TEST_F(Lorvane, ComputerStartsTakesTheCdAndRestsOnItsScreen) {
    give({"cd"});
    visit(8);
    play("drag board.cd onto compu\n");
    EXPECT_FALSE(flag("cd_hitted"));
    play("click compu.cpu\nexpect flag cpu_open\nwait 1000\ndrag board.cd onto compu\n");
    EXPECT_FALSE(flag("cd_hitted"));
    EXPECT_TRUE(shown("board.cd"));
    play("click down\n");
    visit(8);
    EXPECT_EQ(frameOf("compu"), 76);
    EXPECT_FALSE(at("compu.cpu"));  // started: no power button to press
    play("drag board.cd onto compu\nexpect flag cd_hitted\nexpect hidden board.cd\n");
    EXPECT_FALSE(flag("clue3_seen"));
    play("wait 3600\nexpect flag clue3_seen\n");
    EXPECT_GT(frameOf("compu"), 161);  // plays on past its screen
    play("wait 1500\nexpect label compu end1\nwait 2000\nexpect label compu end1\n");
    // Left while it reads the disc: shown again, it rests on its screen.
    fresh(2);
    lvl().setFlag("cpu_open");
    lvl().setFlag("cd_hitted");
    visit(8);
    EXPECT_EQ(frameOf("compu"), 161);
    EXPECT_TRUE(flag("clue3_seen"));
    EXPECT_TRUE(faults().empty());
}

}  // namespace
