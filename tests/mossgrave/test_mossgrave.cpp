// Mossgrave: what its walkthrough does not try. The two typed codes, the
// card box opened and filled in one press, the card loop between two
// overlay views, the second key in the wrong views, the phone shown again
// at each stage, and the closes that show their own item again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mossgrave.hpp"
#include "board/board.hpp"
#include "ql/runtime.hpp"
#include "support/board_level_test.hpp"

namespace {

class Mossgrave : public qltest::BoardLevelTest {
protected:
    Mossgrave() : BoardLevelTest("mossgrave", &registerMossgrave, "levels/Mossgrave/Mossgrave.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    void fresh(int page = 1) {
        lvl().gotoAndStop("main");
        lvl().gotoAndStop("page" + std::to_string(page));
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
    // The phone's view, opened from the Chief's office.
    void openPhone() {
        lvl().gotoAndStop("page4");
        play("click board.mob\nexpect label . z29\n");
    }
};

// Each code is compared whole, and only once both its clues were seen; a
// refusal shows the lock's own message and leaves the lock where it stands.
TEST_F(Mossgrave, TypedCodesOpenOnlyExactlyAndWithBothClues) {
    struct Case {
        const char* lock;  // "keypad" (z13) or "mob" (z29)
        std::string typed;
        bool clueA, clueB;
        bool accepted;
    };
    const Case cases[] = {
        {"keypad", "86", true, true, true},     {"keypad", "86", false, true, false},
        {"keypad", "86", true, false, false},   {"keypad", "86 ", true, true, false},
        {"keypad", " 86", true, true, false},   {"keypad", "860", true, true, false},
        {"keypad", "", true, true, false},      {"mob", "70918", true, true, true},
        {"mob", "70918", false, true, false},   {"mob", "70918", true, false, false},
        {"mob", "70918 ", true, true, false},   {"mob", " 70918", true, true, false},
        {"mob", "709180", true, true, false},   {"mob", "7091", true, true, false},
    };
    for (auto& c : cases) {
        const std::string lock = c.lock;
        SCOPED_TRACE(lock + " '" + c.typed + "' clues " + std::to_string(c.clueA) + std::to_string(c.clueB));
        fresh(3);
        const bool keypad = lock == "keypad";
        lvl().setFlag(keypad ? "clue5a_seen" : "clue6a_seen", c.clueA);
        lvl().setFlag(keypad ? "clue5b_seen" : "clue6b_seen", c.clueB);
        if (keypad) {
            play("click btn13\nexpect label . z13\n");
        } else {
            give({"mob", "book"});
            lvl().setFlag("callbtn_open");
            openPhone();
            EXPECT_EQ(frameOf("mob"), 55);
        }
        play("click " + lock + ".boxone\n");
        rt().textInput(c.typed);
        play("click " + lock + ".ok_btn\n");
        EXPECT_EQ(flag(keypad ? "clue5_apply" : "clue6_apply"), c.accepted);
        if (c.accepted) {
            EXPECT_GT(frameOf(lock), keypad ? 1 : 55);
            if (!keypad) {
                EXPECT_FALSE(shown("board.book"));
                EXPECT_TRUE(flag("clue7_seen"));
            }
            continue;
        }
        EXPECT_EQ(frameOf(lock), keypad ? 1 : 55);
        EXPECT_EQ(text(lock + ".resultbox"), keypad ? mossgrave::kKeypadMessage : mossgrave::kPhoneMessage);
        EXPECT_EQ(text(lock + ".boxone"), c.typed);
        EXPECT_TRUE(at(lock + ".ok_btn")->buttonMode);
    }
    EXPECT_TRUE(faults().empty());
}

// One line of at most 32 characters.
TEST_F(Mossgrave, CodeFieldTakesOneShortLine) {
    play("click nex\nclick nex\nclick btn13\nclick keypad.boxone\n");
    rt().textInput("8\n6\t");
    EXPECT_EQ(text("keypad.boxone"), "86");
    rt().textInput(std::string(40, '1'));
    EXPECT_EQ(text("keypad.boxone").size(), 32u);
}

// A card pressed in a room opens the card box and drops into it within the
// same press; a card let go elsewhere goes home and stays on the board.
// Closing shows the first placed card again, and the third card in leaves
// the box to stand at "end" the next time it is shown.
TEST_F(Mossgrave, CardBoxOpensAndFillsInOnePressAndCloses) {
    give({"i1", "i2", "i3"});
    play("drag board.i2 onto inbo\nexpect label . z23\nexpect flag i2_hitted\nexpect hidden board.i2\nexpect visible inbo.i2\n"
         "expect hidden inbo.i1\nexpect flag clue1_seen\n");
    play("click close_btn\nexpect label . page1\nexpect visible board.i2\n");
    play("press board.i1\nexpect label . z23\nrelease\nexpect visible board.i1\nexpect flag i1_hitted false\n");
    play("drag board.i1 onto inbo\ndrag board.i3 onto inbo\nexpect frame inbo 1\n");  // nothing plays the box
    play("click close_btn\nexpect label . page1\nexpect visible board.i1\nexpect hidden board.i3\n");
    play("drag board.i1 onto inbo\nexpect label inbo end\n");
    EXPECT_TRUE(faults().empty());
}

// The card loop: z23, the Tab's view from there, a card from the Tab's view
// opens z23 again; each close goes back one view, so the player leaves.
TEST_F(Mossgrave, CardLoopBetweenTwoOverlayViewsEnds) {
    give({"i1", "maps"});
    play("press board.i1\nrelease\nexpect label . z23\nclick board.maps\nexpect label . z24\nexpect hidden board.maps\n"
         "press board.i1\nrelease\nexpect label . z23\n");
    play("click close_btn\nexpect label . z24\nclick close_btn1\nexpect label . z23\nexpect visible board.maps\n"
         "click close_btn\nexpect label . page1\n");
    EXPECT_TRUE(faults().empty());
}

// The second key is taken only by the exit lock in z22; its rule leaves the
// view, and the star box's rule after it touches nothing of the old view.
TEST_F(Mossgrave, SecondKeyOpensOnlyTheExitLock) {
    const std::pair<const char*, const char*> wrong[] = {{"z21", "sbox"}, {"z9", "door1"}, {"z14", "box1"}, {"z20", "lock4"}};
    for (auto [view, target] : wrong) {
        SCOPED_TRACE(view);
        fresh(4);
        give({"key2"});
        lvl().gotoAndStop(view);
        play(std::string("drag board.key2 onto ") + target + "\nexpect label . " + view + "\nexpect visible board.key2\n");
    }
    fresh(4);
    give({"key2", "s1"});
    lvl().gotoAndStop("z22");
    play("drag board.key2 onto box2\nexpect label . page5\nexpect hidden board.key2\nexpect flag s1_hitted false\n");
    EXPECT_TRUE(faults().empty());
}

// The phone shown again: before the call on its call screen; after the call
// (left mid-call) on its code screen, OK armed; after the code (left at
// once) at rest on "end1" with its clue seen.
TEST_F(Mossgrave, PhoneShownAgainBeforeAndAfterTheCode) {
    give({"mob", "book"});
    openPhone();
    EXPECT_EQ(frameOf("mob"), 1);
    EXPECT_TRUE(at("mob.callbtn")->buttonMode);
    play("click close_btn6\nexpect label . page4\n");
    openPhone();
    play("click mob.callbtn\nexpect flag callbtn_open\nwait 800\n");
    EXPECT_GT(frameOf("mob"), 1);
    EXPECT_LT(frameOf("mob"), 55);
    play("click close_btn6\n");
    openPhone();
    EXPECT_EQ(frameOf("mob"), 55);
    EXPECT_TRUE(at("mob.ok_btn")->buttonMode);
    lvl().setFlag("clue6a_seen");
    lvl().setFlag("clue6b_seen");
    rt().textInput(mossgrave::kPhoneCode);  // the code screen gave the field the focus
    play("click mob.ok_btn\nexpect flag clue6_apply\nclick close_btn6\n");
    lvl().setFlag("clue7_seen", false);
    openPhone();
    play("expect label mob end1\nexpect flag clue7_seen\n");
    EXPECT_TRUE(faults().empty());
}

// A close shows its own item again, even one a reward hid while the view was
// open; opening the book then takes the Badge off the board for good.
TEST_F(Mossgrave, CloseShowsItsOwnItemAgain) {
    give({"badge", "star"});
    lvl().gotoAndStop("page4");
    play("click board.badge\nexpect label . z27\ndrag board.star onto badge\nwait 800\nexpect label badge end\n"
         "click badge.book\nexpect hidden board.badge\nclick close_btn4\nexpect label . page4\nexpect visible board.badge\n");
    play("click board.book\nexpect label . z28\nexpect hidden board.book\nclick book\nwait 1000\nexpect flag clue6b_seen\n"
         "expect hidden board.badge\nclick close_btn5\nexpect visible board.book\nexpect hidden board.badge\n");
    play("click board.book\nexpect label book end\n");  // opens only once
    EXPECT_TRUE(faults().empty());
}

}  // namespace
