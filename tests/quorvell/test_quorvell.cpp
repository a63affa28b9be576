// Quorvell: what its walkthrough does not try. The boxes that open one after
// another, the plank that takes three nails before the hammer, the nest box
// that hands out three eggs, egg views opened from one another, items spent
// by a take, and the scene against the level's data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quorvell.hpp"
#include "board/board.hpp"
#include "host/app.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"
#include "replay.hpp"
#include "session.hpp"
#include "support/board_level_test.hpp"

namespace {

using board::BoardLevel;

class Quorvell : public qltest::BoardLevelTest {
protected:
    Quorvell() : BoardLevelTest("quorvell", &registerQuorvell, "levels/Quorvell/Quorvell.scn") {}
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
        const int page = k <= 5 ? 1 : k <= 10 ? 2 : k <= 15 ? 3 : 4;
        lvl().gotoAndStop("page" + std::to_string(page));
        play("click btn" + std::to_string(k) + "\nexpect label . z" + std::to_string(k) + "\n");
    }
};

// The dresser (z9): the pot waits for the book, the basket for the pot, the
// tin for the basket. Early clicks do nothing and leave the box armed.
TEST_F(Quorvell, TheBoxesOpenOnlyInTurnAndTheFirstClickAfterTheirGateOpensThem) {
    visit(9);
    play("click m1\nclick w1\nclick b111\nwait 600\n");
    for (const char* box : {"m1", "w1", "b111"}) {
        EXPECT_FALSE(flag(std::string(box) + "_open")) << box;
        EXPECT_EQ(frameOf(box), 1) << box;
        EXPECT_TRUE(at(box)->buttonMode) << box;
    }

    // Reading the book sets its clue; back at the dresser the pot opens, and
    // the basket opens at once: its gate is the pot's click, not its end.
    give({"book"});
    play("click board.book\nexpect label . z20\nclick book\nwait 900\nexpect flag clue5_seen\nclick close_btn\n");
    EXPECT_EQ(lvl().currentLabel(), "z9");
    play("click w1\n");
    EXPECT_FALSE(flag("w1_open"));
    play("click m1\nexpect flag m1_hitted\nclick w1\nexpect flag w1_open\nexpect flag w1_hitted\n");
    EXPECT_TRUE(at("m1")->isPlaying());
    play("click b111\nexpect flag b111_open\nwait 600\n");
    EXPECT_EQ(at("b111")->currentLabel(), "end");
    EXPECT_TRUE(at("m1")->buttonMode) << "the pot keeps its hand cursor until the view is left";

    // Play again: every box is shut and must be opened in turn once more.
    lvl().removeAllFun();
    play("click playagnbtn\nclick play_btn\n");
    visit(9);
    EXPECT_FALSE(flag("m1_open") || flag("w1_open") || flag("b111_open") || flag("clue5_seen"));
    play("click m1\n");
    EXPECT_EQ(frameOf("m1"), 1);
}

// The plank (z8) holds the hammer off until all three nails are in.
TEST_F(Quorvell, TheHammerIsRefusedUntilTheThirdNailAndPlaysThePlankOnFromFrame2) {
    give({"n1", "n2", "n3", "hammer"});
    visit(8);
    const char* nails[] = {"n1", "n2", "n3"};
    for (int in = 0; in < 3; ++in) {
        SCOPED_TRACE(in);
        play("drag board.hammer onto nail\n");
        EXPECT_FALSE(flag("hammer_hitted"));
        EXPECT_TRUE(shown("board.hammer"));
        EXPECT_EQ(frameOf("nail"), 1);
        play(std::string("drag board.") + nails[in] + " onto nail\n");
    }
    EXPECT_EQ(frameOf("nail"), 2);
    EXPECT_FALSE(at("nail")->isPlaying());
    EXPECT_EQ(at("nail")->currentLabel(), "end");

    // Shown again with no hammer yet, it waits on frame 2 with its nails in.
    play("click down\nclick btn8\n");
    EXPECT_EQ(frameOf("nail"), 2);
    EXPECT_TRUE(shown("nail.n1") && shown("nail.n2") && shown("nail.n3"));

    play("drag board.hammer onto nail\nexpect flag hammer_hitted\nexpect hidden board.hammer\n");
    EXPECT_TRUE(at("nail")->isPlaying());
    EXPECT_GT(frameOf("nail"), 2);
    EXPECT_LT(frameOf("nail"), 63) << "frame 2 is not run again: the animation plays";
    EXPECT_TRUE(flag("clue3_seen")) << "the signs count as seen once the plank starts to fall";

    // Left half-way, shown again: the plank is down and both signs are seen.
    play("click down\nclick btn8\n");
    EXPECT_EQ(at("nail")->currentLabel(), "end1");
    EXPECT_FALSE(at("nail")->isPlaying());
    EXPECT_TRUE(flag("clue3_seen"));
    EXPECT_TRUE(flag("clue4_seen"));
}

// The nest box (z12) offers three eggs at once; each is taken on its own and
// stays taken across visits. Drops after it has played change nothing.
TEST_F(Quorvell, TheNestBoxOffersItsThreeEggsOneAtATimeAcrossVisits) {
    give({"pink", "green", "orange", "stone"});
    visit(12);
    play("drag board.pink onto bird\ndrag board.green onto bird\n");
    EXPECT_EQ(frameOf("bird"), 1);
    EXPECT_TRUE(shown("bird.pink") && shown("bird.green"));
    EXPECT_FALSE(shown("bird.orange"));
    play("drag board.orange onto bird\nwait 2100\nexpect label bird end\n");
    for (const char* egg : {"e1", "e2", "e3"}) EXPECT_TRUE(shown(std::string("bird.") + egg)) << egg;

    play("click bird.e2\nexpect flag e2_taken\nexpect visible board.e2\n");
    EXPECT_FALSE(shown("bird.e2"));
    EXPECT_FALSE(flag("e1_taken") || flag("e3_taken"));
    play("click down\nclick btn12\n");
    EXPECT_EQ(at("bird")->currentLabel(), "end");
    EXPECT_FALSE(shown("bird.e2"));
    EXPECT_TRUE(shown("bird.e1") && shown("bird.e3"));
    EXPECT_TRUE(at("bird.e1")->buttonMode);

    play("drag board.stone onto bird\n");
    EXPECT_EQ(at("bird")->currentLabel(), "end");
    EXPECT_TRUE(shown("board.stone"));

    play("click bird.e1\nclick down\nclick btn12\nclick bird.e3\nclick down\nclick btn12\n");
    EXPECT_TRUE(flag("e1_taken") && flag("e3_taken"));
    EXPECT_FALSE(shown("bird.e1") || shown("bird.e2") || shown("bird.e3"));
}

// Egg views: an egg comes back on close until its flower is taken; a view
// opened from another closes back into it.
TEST_F(Quorvell, EggViewsCloseBackInReverseAndKeepAnEggUntilItsFlowerIsTaken) {
    give({"e1", "e2", "e3"});
    visit(12);
    const int z12 = lvl().currentFrame();

    // Closed before the egg was opened, then after it opened but before the flower was taken.
    play("click board.e1\nexpect label . z21\nexpect hidden board.e1\nclick close_btn1\n");
    EXPECT_EQ(lvl().currentFrame(), z12);
    EXPECT_TRUE(shown("board.e1"));
    play("click board.e1\nclick e1\nexpect flag e1_open\n");
    EXPECT_TRUE(at("e1")->buttonMode) << "this egg keeps the hand cursor until its view is left";
    play("wait 700\nexpect label e1 end\nclick close_btn1\n");
    EXPECT_TRUE(shown("board.e1"));
    EXPECT_EQ(frameOf("board.e1"), 2) << "the board shows the egg cracked, as its view does";
    EXPECT_EQ(frameOf("board.e3"), 1);
    play("click board.e1\nexpect label e1 end\nexpect visible e1.f1\n");

    // e2 from inside the view of e1: closing returns into e1's view, then to z12.
    play("click board.e2\nexpect label . z22\nclick e2\n");
    EXPECT_FALSE(at("e2")->buttonMode) << "this egg gives up its hand cursor at the click";
    play("wait 700\nclick e2.f2\nexpect flag f12_hitted\nclick close_btn2\nexpect label . z21\n");
    EXPECT_FALSE(shown("board.e2")) << "its flower is out: the egg is spent";
    play("click e1.f1\nexpect flag f11_hitted\nclick close_btn1\n");
    EXPECT_EQ(lvl().currentFrame(), z12);
    EXPECT_FALSE(shown("board.e1"));
    EXPECT_TRUE(shown("board.f1") && shown("board.f2"));
    EXPECT_TRUE(shown("board.e3"));
}

// Taking the green egg spends the book; taking the stone spends the note.
TEST_F(Quorvell, TakingTheGreenEggOrTheStoneTakesTheItemItUsedUpOffTheBoard) {
    struct Case {
        std::vector<std::string> before;
        std::string take, spent;
    };
    const Case cases[] = {{{"book"}, "green", "book"}, {{"clue"}, "stone", "clue"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.take);
        give(c.before);
        EXPECT_TRUE(shown("board." + c.spent));
        give({c.take});
        EXPECT_FALSE(shown("board." + c.spent));
        EXPECT_TRUE(shown("board." + c.take));
    }

    // Through the real clips: the tin on the dresser, then the strongbox.
    lvl().gotoAndStop("main");  // a fresh set-up
    give({"book"});
    for (const char* f : {"clue5_seen", "m1_hitted", "w1_hitted"}) lvl().setFlag(f);
    visit(9);
    play("click b111\nwait 600\nclick b111.green\n");
    EXPECT_FALSE(shown("board.book"));
    give({"clue"});
    lvl().setFlag("clue6_seen");
    visit(15);
    std::string presses;
    for (size_t dial = 0; dial < quorvell::kStrongboxCode.size(); ++dial)
        for (int i = 1; i < quorvell::kStrongboxCode[dial]; ++i) presses += "click lock5.c" + std::to_string(dial + 1) + "\n";
    play(presses + "expect flag clue6_apply\nwait 600\nclick lock5.stone\nexpect flag stone_taken\n");
    EXPECT_FALSE(shown("board.clue"));
}

// The scene holds every clip the data names: visiting every view logs no
// engine fault.
TEST_F(Quorvell, EveryViewShowsWithoutAnEngineFault) {
    for (int k = 1; k <= 24; ++k) lvl().gotoAndStop("z" + std::to_string(k));
    for (int k = 1; k <= 4; ++k) lvl().gotoAndStop("page" + std::to_string(k));
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

}  // namespace
