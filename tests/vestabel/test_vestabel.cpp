// Vestabel on the inventory engine: the colour tiles, one target name that
// means different clips in different views, the nails' step and hide-only
// rules, the Scroll's lock left during its wait, and the record of a
// plain-form level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Vestabel.hpp"
#include "inventory/inventory.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "replay.hpp"
#include "session.hpp"
#include "support/inventory_level_test.hpp"

void registerVestabel(ql::ModuleRegistry&);

namespace {

namespace fs = std::filesystem;
using inventory::GameMc;
using vestabel::ColourTileBox;

const char* kStart = "click gameMc.playbtn\nwait 300\n";

class Vestabel : public qltest::InventoryLevelTest {
protected:
    Vestabel() : InventoryLevelTest("vestabel", &registerVestabel, "levels/Vestabel/Vestabel.scn") {}
    std::string classOf(const std::string& path) {
        ql::Clip* c = game().find(path);
        return c && c->symbol() ? c->symbol()->name : "(none)";
    }
    int slotFrame(int n) { return game().slot(n)->currentFrame(); }
    bool slotShown(int n) { return game().slot(n)->visible; }

};

// ---- the colour tiles ----------------------------------------------------------

class ColourTiles : public Vestabel {
protected:
    // The door panel with its four Buttons in: the tile frame.
    void openPanel() {
        play(kStart);
        set({"button_hit1", "button_hit2", "button_hit3", "button_hit4", "buttonhitsolved"});
        play("click gameMc.zoom32\n");
        ASSERT_EQ(frameOf("box"), 2);
    }
    ColourTileBox& box() { return *game().childAs<ColourTileBox>("box"); }
    std::string state() {
        ColourTileBox& b = box();
        return std::to_string(b.r_count) + "," + std::to_string(b.b_count) + "," + std::to_string(b.g_count) + "," +
               std::to_string(b.y_count) + " ok " + std::string(b.r_ok ? "r" : "") + (b.b_ok ? "b" : "") +
               (b.g_ok ? "g" : "") + (b.y_ok ? "y" : "") + " current " + std::to_string(b.current_id);
    }
    void touch(const std::string& tile) { play("click gameMc.box." + tile + "\n"); }
    void touchGroup(char letter, int from, int to) {
        for (int k = from; k <= to; ++k) touch(letter + std::to_string(k));
    }
};

TEST_F(ColourTiles, MovesAndStatesFollowTheRule) {
    openPanel();
    EXPECT_EQ(state(), "0,0,0,0 ok  current 0");
    struct Move {
        const char* tile;  // a tile, or "reset"
        const char* after;
        const char* why;
    };
    const Move moves[] = {
        {"g3", "0,0,1,0 ok  current 3", "the very first touch marks any tile"},
        {"g3", "0,0,1,0 ok  current 3", "a marked tile changes nothing"},
        {"g5", "0,0,2,0 ok  current 3", "the current group marks on"},
        {"r1", "0,0,0,0 ok  current 1", "another group clears the half-done one and marks nothing"},
        {"r1", "1,0,0,0 ok  current 1", "the new current group marks on the next touch"},
        {"reset", "0,0,0,0 ok  current 1", "reset clears what is unfinished and keeps the current group"},
        {"r2", "1,0,0,0 ok  current 1", "after a reset the current group marks at once"},
        {"reset", "0,0,0,0 ok  current 1", ""},
        {"b1", "0,0,0,0 ok  current 2", "after a reset another group only becomes current"},
    };
    for (const Move& m : moves) {
        if (std::string(m.tile) == "reset")
            play("click gameMc.box.resetbtn\n");
        else
            touch(m.tile);
        EXPECT_EQ(state(), m.after) << m.tile << ": " << m.why;
    }
    EXPECT_EQ(frameOf("box.r1"), 1);
    EXPECT_EQ(frameOf("box.g3"), 1);
    EXPECT_EQ(frameOf("box.b1"), 1);

    // Blue finished: no group is current, and the next touch marks any group.
    touchGroup('b', 1, 8);
    EXPECT_EQ(state(), "0,8,0,0 ok b current 0");
    touch("y4");
    EXPECT_EQ(state(), "0,8,0,1 ok b current 4");
    // A finished group is never cleared, by the rule or by reset.
    touch("g1");
    EXPECT_EQ(state(), "0,8,0,0 ok b current 3");
    play("click gameMc.box.resetbtn\n");
    EXPECT_EQ(state(), "0,8,0,0 ok b current 3");
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(frameOf("box.b" + std::to_string(k)), 2);
    // Touching a tile of a finished group changes nothing.
    touch("b2");
    EXPECT_EQ(state(), "0,8,0,0 ok b current 3");
    EXPECT_FALSE(flag("puzzlesolved1"));
}

TEST_F(ColourTiles, TheFourthGroupSolvesItInAnyOrderAndLeadsToTheFinale) {
    openPanel();
    touchGroup('y', 1, 13);
    touchGroup('g', 1, 14);
    touchGroup('r', 1, 15);
    touchGroup('b', 1, 7);
    EXPECT_FALSE(flag("puzzlesolved1"));
    EXPECT_EQ(game().currentLabel(), "zoom32");
    touch("b8");
    EXPECT_TRUE(flag("puzzlesolved1"));
    EXPECT_EQ(game().currentLabel(), "main1");
    // Input stays off from the solving touch through the finale.
    EXPECT_FALSE(data().inputOn());
    EXPECT_EQ(record("puzzlesolved1"), "(none)") << "the tile flag is not part of the record";
    ql::Clip* finale = game().child("finale");
    ASSERT_TRUE(finale);
    EXPECT_GT(finale->currentFrame(), 1);
    rt().advance(2000);
    EXPECT_FALSE(data().inputOn());
    EXPECT_EQ(game().currentLabel(), "main1");
    rt().advance(3500);
    EXPECT_EQ(game().currentLabel(), "cong");
    EXPECT_TRUE(data().inputOn());
    EXPECT_TRUE(game().sharedobj.store()->keys().empty());
}

TEST_F(ColourTiles, LeavingThePanelClearsEveryMark) {
    openPanel();
    touchGroup('b', 1, 8);
    touch("r1");
    play("click gameMc.downbtn\nclick gameMc.zoom32\n");
    EXPECT_EQ(state(), "0,0,0,0 ok  current 0");
    EXPECT_EQ(frameOf("box.b1"), 1);
    EXPECT_EQ(frameOf("box.r1"), 1);
}

TEST_F(ColourTiles, TheCopyOfTheBoxStaysOnItsPanelWithInputOn) {
    openPanel();
    auto copy = session->module()->make("Symbol1copy6_17");
    ASSERT_TRUE(copy);
    copy->name = "box";
    copy->x = 112;
    copy->y = 60;
    game().removeChild(game().child("box"));
    game().addChild(copy);
    rt().advance(50);
    ASSERT_EQ(copy->currentFrame(), 2);
    for (auto& g : vestabel::kTileGroups) touchGroup(g.letter, 1, g.size);
    EXPECT_TRUE(flag("puzzlesolved1"));
    EXPECT_EQ(copy->currentFrame(), 3);
    EXPECT_EQ(game().currentLabel(), "zoom32");
    EXPECT_TRUE(data().inputOn());
    // The player walks back to the hall, where the finale plays.
    play("click gameMc.downbtn\n");
    EXPECT_EQ(game().currentLabel(), "main1");
    EXPECT_GT(game().child("finale")->currentFrame(), 1);
}

TEST_F(ColourTiles, ButtonsFillTheSocketsInArrivalOrderAndABoxLeftEarlyShowsTheTiles) {
    play(kStart);
    give(21, "button_taken4");
    give(10, "button_taken1");
    give(20, "button_taken3");
    give(19, "button_taken2");
    play("click gameMc.zoom32\ndrag slot:i21 onto gameMc.box\n");
    EXPECT_TRUE(flag("button_hit1"));
    EXPECT_FALSE(flag("button_hit2"));
    EXPECT_TRUE(game().find("box.c1")->visible);
    EXPECT_FALSE(game().find("box.c2")->visible);
    play("drag slot:i10 onto gameMc.box\ndrag slot:i20 onto gameMc.box\ndrag slot:i19 onto gameMc.box\n");
    EXPECT_TRUE(flag("buttonhitsolved"));
    EXPECT_EQ(record("buttonhitsolved"), "true");
    // Left within the 300 ms: the step is dropped, the flags hold.
    play("click gameMc.downbtn\nwait 500\n");
    EXPECT_EQ(game().currentLabel(), "main1");
    play("click gameMc.zoom32\n");
    EXPECT_EQ(frameOf("box"), 2);
    EXPECT_EQ(classOf("box"), "Symbol1copy5_112");
}

// ---- one instance name, a different clip in each view ---------------------------

TEST_F(Vestabel, OneTargetNameMeansADifferentClipInEachView) {
    play(kStart);
    struct Place {
        const char* view;
        const char* room;
        const char* name;
        const char* cls;
    };
    const Place places[] = {
        {"zoom6", "main1", "box", "Symbol44_33"},    {"zoom16", "main2", "box", "Symbol1_95"},
        {"zoom18", "main2", "box", "Symbol24_96"},   {"zoom22", "main1", "box", "Symbol48_47"},
        {"zoom28", "main2", "box", "Symbol51_104"},  {"zoom32", "main1", "box", "Symbol1copy5_112"},
        {"zoom12", "main2", "tree", "Symbol28_111"}, {"zoom24", "main2", "tree", "Symbol10_99"},
        {"zoom25", "main1", "fire", "Symbol61_11"},  {"zoom26", "main2", "fire", "Symbol14_102"},
        {"zoom29", "main1", "board", "Symbol2_49"},
    };
    for (const Place& p : places) {
        if (game().currentLabel() != p.room) play(std::string("click gameMc.") + p.room + "\n");
        play(std::string("click gameMc.") + p.view + "\n");
        EXPECT_EQ(classOf(p.name), p.cls) << p.view;
        play("click gameMc.downbtn\n");
    }
}

TEST_F(Vestabel, ItemsTakeOnlyTheClipOfTheirOwnView) {
    play(kStart);
    give(14, "cutter_taken1");
    give(1, "wood_taken1");
    give(16, "fire_taken1");
    give(15, "leaf_taken1");
    give(3, "hammer_taken1");
    give(9, "hammer_taken2");
    // The Cutter on the oak, the Leaf on the brazier, the second Hammer on the oak.
    play(
        "click gameMc.main2\nclick gameMc.zoom12\ndrag slot:i14 onto gameMc.tree\ndrag slot:i9 onto gameMc.tree\n"
        "click gameMc.downbtn\nclick gameMc.zoom26\ndrag slot:i15 onto gameMc.fire\n"
        // A stick on the hedge, the first Hammer on the crate.
        "click gameMc.downbtn\nclick gameMc.zoom24\ndrag slot:i1 onto gameMc.tree\n"
        "click gameMc.downbtn\nclick gameMc.zoom18\ndrag slot:i3 onto gameMc.box\n"
        // The Fire on the hearth.
        "click gameMc.downbtn\nclick gameMc.main1\nclick gameMc.zoom25\ndrag slot:i16 onto gameMc.fire\n");
    for (auto* f : {"cutter_hit1", "hammer_hit1", "leaf_hit1", "wood_hit1", "plier_hit1", "fire_hit1"})
        EXPECT_FALSE(flag(f)) << f;
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(slotShown(n)) << "slot " << n;
    EXPECT_EQ(frameOf("fire"), 1);
    // Each on its own: the Leaf on the hearth lights it.
    play("drag slot:i15 onto gameMc.fire\n");
    EXPECT_TRUE(flag("leaf_hit1"));
}

// ---- the nails: step and hide-only rules -----------------------------------------

class Nails : public Vestabel {
protected:
    void atTheOak(std::initializer_list<std::pair<int, const char*>> items) {
        play(kStart);
        for (auto& [item, taken] : items) give(item, taken);
        play("click gameMc.main2\nclick gameMc.zoom12\n");
    }
};

TEST_F(Nails, SticksFillTheFirstFreeNailWhereverTheyAreDropped) {
    atTheOak({{5, "wood_taken3"}, {1, "wood_taken1"}, {4, "wood_taken2"}});
    // Dropped at the top nail, the third stick goes to the lowest one.
    play("drag slot:i5 onto gameMc.tree.i3\n");
    EXPECT_TRUE(flag("wood_hit1"));
    EXPECT_FALSE(flag("wood_hit3"));
    EXPECT_EQ(game().find("tree.i1")->currentLabel(), "s2");
    EXPECT_EQ(game().find("tree.i3")->currentLabel(), "s1");
    // A step rule frees the slot and closes up at once.
    EXPECT_EQ(slotFrame(1), 1);
    EXPECT_EQ(slotFrame(2), 4);
    EXPECT_FALSE(slotShown(3));
    EXPECT_EQ(record("wood_hit1"), "true");
    play("drag slot:i4 onto gameMc.tree\n");
    EXPECT_TRUE(flag("wood_hit2"));
    // A nail with a stick but no strike waits on "s2" when the oak is shown again.
    play("click gameMc.downbtn\nclick gameMc.zoom12\n");
    EXPECT_EQ(game().find("tree.i1")->currentLabel(), "s2");
    EXPECT_EQ(game().find("tree.i2")->currentLabel(), "s2");
    EXPECT_EQ(game().find("tree.i3")->currentLabel(), "s1");
}

TEST_F(Nails, TheHammerStrikesInOrderKeepingItsSlotUntilTheThirdNail) {
    atTheOak({{3, "hammer_taken1"}, {1, "wood_taken1"}, {16, "fire_taken1"}});
    // No stick in place: the Hammer does nothing.
    play("drag slot:i3 onto gameMc.tree\n");
    EXPECT_FALSE(flag("hammer_hit1"));
    play("drag slot:i1 onto gameMc.tree\n");
    set({"wood_hit2", "wood_hit3"});
    play("click gameMc.downbtn\nclick gameMc.zoom12\n");
    ASSERT_EQ(slotFrame(1), 3);
    ASSERT_EQ(slotFrame(2), 16);

    for (int strike = 1; strike <= 3; ++strike) {
        play("drag slot:i3 onto gameMc.tree\n");
        EXPECT_TRUE(flag("hammer_hit" + std::to_string(strike)));
        EXPECT_EQ(record("hammer_hit" + std::to_string(strike)), "true");
        // Hidden but held: the Fire keeps slot 2 while the nail is struck.
        EXPECT_FALSE(slotShown(1));
        EXPECT_TRUE(game().placed[1]);
        EXPECT_EQ(slotFrame(2), 16);
        EXPECT_FALSE(data().inputOn());
        play("wait 1800\n");
        EXPECT_TRUE(data().inputOn());
        if (strike < 3) {
            EXPECT_TRUE(slotShown(1)) << "strike " << strike;
            EXPECT_EQ(slotFrame(1), 3);
            EXPECT_EQ(frameOf("tree.i" + std::to_string(strike)), 43);
        }
    }
    // The third strike spends the Hammer and finishes the tree.
    EXPECT_EQ(game().slotOfItem(3), 0);
    EXPECT_EQ(slotFrame(1), 16);
    EXPECT_FALSE(slotShown(2));
    EXPECT_EQ(frameOf("tree"), 2);
    EXPECT_TRUE(flag("Clue7_Saw"));
    EXPECT_EQ(record("Clue7_Saw"), "(none)") << "clue flags are not recorded";
    // Shown again: the finished tree at once, and its clue is set again.
    data().setFlag("Clue7_Saw", false);
    play("click gameMc.downbtn\nclick gameMc.zoom12\n");
    EXPECT_EQ(frameOf("tree"), 2);
    EXPECT_TRUE(flag("Clue7_Saw"));
}

// ---- the board: a step rule, then a plain rule -------------------------------------

TEST_F(Vestabel, TheBoardTakesTheBowThenTheArrow) {
    play(kStart);
    give(6, "arrow_taken1");
    give(11, "bow_taken1");
    play("click gameMc.zoom29\ndrag slot:i6 onto gameMc.board\n");
    EXPECT_FALSE(flag("arrow_hit1")) << "the Arrow before the Bow";
    EXPECT_TRUE(slotShown(1));
    play("drag slot:i11 onto gameMc.board\nwait 500\n");
    EXPECT_EQ(game().find("board")->currentLabel(), "s2");
    EXPECT_FALSE(game().find("board")->isPlaying());
    EXPECT_TRUE(data().inputOn());
    play("click gameMc.downbtn\nclick gameMc.zoom29\n");
    EXPECT_EQ(game().find("board")->currentLabel(), "s2");
    play("drag slot:i6 onto gameMc.board\nwait 1300\n");
    EXPECT_EQ(frameOf("board"), 27);
    EXPECT_TRUE(flag("Clue11_Saw"));
}

// ---- dial locks ------------------------------------------------------------------

TEST_F(Vestabel, TheLockOfTwoCluesStaysShutWhileEitherIsMissing) {
    play(kStart);
    const std::string code =
        "click gameMc.zoom5\n"
        "click gameMc.lock.L1\nclick gameMc.lock.L1\nclick gameMc.lock.L1\n"
        "click gameMc.lock.L2\n"
        "click gameMc.lock.L3\nclick gameMc.lock.L3\nclick gameMc.lock.L3\nclick gameMc.lock.L3\n"
        "click gameMc.lock.L3\nwait 1000\n";
    set({"Clue5_Saw"});
    play(code);
    EXPECT_FALSE(flag("clickNum5_Corrected")) << "the code without the fence's half of the note";
    EXPECT_EQ(frameOf("lock"), 1);
    // The clue now seen, the first later touch that leaves every dial on its
    // face opens it: the third dial is on its last face and stays there.
    set({"Clue6_Saw"});
    play("click gameMc.lock.L3\nwait 1000\n");
    EXPECT_TRUE(flag("clickNum5_Corrected"));
    EXPECT_EQ(frameOf("lock"), 13);
}

TEST_F(Vestabel, TheFiveDialLockShowsItsClueEachTimeItIsShown) {
    play(kStart);
    set({"clickNum1_Corrected"});
    EXPECT_FALSE(flag("Clue2_Saw"));
    play("click gameMc.main2\nclick gameMc.zoom3\n");
    EXPECT_EQ(frameOf("lock"), 13);
    EXPECT_TRUE(flag("Clue2_Saw"));
    EXPECT_EQ(game().find("lock.ob"), nullptr) << "it yields no item";
}

// The Scroll leaves the inventory once its lock is solved, also when the
// player leaves before the lock plays open.
TEST_F(Vestabel, TheScrollGoesWhenItsLockIsLeftDuringItsWait) {
    play(kStart);
    give(13, "symbol_taken1");
    give(8, "scroll_taken1");
    give(16, "fire_taken1");
    const std::string code =
        "click gameMc.zoom15\n"
        "click gameMc.lock.L1\nclick gameMc.lock.L1\nclick gameMc.lock.L1\nclick gameMc.lock.L1\n"
        "click gameMc.lock.L2\nclick gameMc.lock.L2\n"
        "click gameMc.lock.L3\nclick gameMc.lock.L3\nclick gameMc.lock.L3\nclick gameMc.lock.L3\n"
        "click gameMc.lock.L3\nclick gameMc.lock.L4\n";
    set({"Clue9_Saw"});
    play(code + "click gameMc.downbtn\n");
    EXPECT_TRUE(flag("clickNum8_Corrected"));
    EXPECT_EQ(record("clickNum8_Corrected"), "true");
    EXPECT_EQ(game().currentLabel(), "main1");
    EXPECT_EQ(game().slotOfItem(8), 0);
    EXPECT_EQ(slotFrame(2), 16);
    EXPECT_FALSE(slotShown(3));
    EXPECT_EQ(record("inven2"), "[true,true,16,\"i16\"]");
    play("wait 1000\nclick gameMc.zoom15\n");
    EXPECT_EQ(frameOf("lock"), 13);
    EXPECT_TRUE(game().find("lock.ob")->visible);
    EXPECT_EQ(slotFrame(2), 16) << "showing the open lock again takes nothing more";
}

TEST_F(Vestabel, TheScrollReadDuringItsLocksWaitGoesOnClosing) {
    play(kStart);
    give(8, "scroll_taken1");
    set({"Clue9_Saw"});
    play(
        "click gameMc.zoom15\n"
        "click gameMc.lock.L1\nclick gameMc.lock.L1\nclick gameMc.lock.L1\nclick gameMc.lock.L1\n"
        "click gameMc.lock.L2\nclick gameMc.lock.L2\n"
        "click gameMc.lock.L3\nclick gameMc.lock.L3\nclick gameMc.lock.L3\nclick gameMc.lock.L3\n"
        "click gameMc.lock.L3\nclick gameMc.lock.L4\nclick slot:i8\n");
    EXPECT_EQ(game().currentLabel(), "iner1");
    EXPECT_NE(game().slotOfItem(8), 0) << "an open inner view keeps its item";
    play("click gameMc.closeBtn\n");
    EXPECT_EQ(game().currentLabel(), "zoom15");
    EXPECT_EQ(game().slotOfItem(8), 0);
    EXPECT_FALSE(slotShown(1));
    EXPECT_EQ(frameOf("lock"), 13);
    EXPECT_TRUE(data().inputOn());
}

TEST_F(Vestabel, TouchesGoThroughTheSunbeamToTheHearth) {
    play(kStart);
    ql::Clip* beam = game().child("sunbeam");
    ASSERT_TRUE(beam);
    const ql::Point inBeam{230, 250};
    ASSERT_TRUE(beam->hitOwnArt(inBeam)) << "the point must lie in the beam";
    ql::Clip* hit = rt().hitTest(inBeam.x, inBeam.y);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "zoom25");
    play("click 230 250\n");
    EXPECT_EQ(game().currentLabel(), "zoom25");
}

// ---- the record of a plain-form level ------------------------------------------------

TEST_F(Vestabel, ViewsWriteNothingAndPlayAlwaysBeginsInTheHall) {
    play(kStart);
    play("click gameMc.zoom7\nclick gameMc.downbtn\nclick gameMc.main2\nclick gameMc.zoom4\n");
    EXPECT_EQ(record("labelname"), "(none)");
    EXPECT_EQ(record("Clue4_Saw"), "(none)");
    EXPECT_EQ(record("Clue3_Saw"), "(none)");
    EXPECT_EQ(data().currentlabel, "main1");
    play("click gameMc.downbtn\nclick gameMc.zoom16\n");
    EXPECT_EQ(game().backFrame, "main2");
}

TEST_F(Vestabel, TheSymbolPillarLeftDuringItsWaitShowsSolvedOnReturn) {
    play(kStart);
    give(17, "symbol_taken2");
    give(13, "symbol_taken1");
    give(18, "symbol_taken3");
    play(
        "click gameMc.main2\nclick gameMc.zoom28\n"
        "drag slot:i17 onto gameMc.box\ndrag slot:i13 onto gameMc.box\ndrag slot:i18 onto gameMc.box\n");
    EXPECT_TRUE(flag("symbol_hit1") && flag("symbol_hit2") && flag("symbol_hit3"));
    EXPECT_TRUE(flag("symbolhitsolved"));
    play("click gameMc.downbtn\nwait 600\nclick gameMc.zoom28\n");
    EXPECT_EQ(frameOf("box"), 16);
    EXPECT_TRUE(game().find("box.ob")->visible);
    EXPECT_TRUE(data().inputOn());
}

// Random input in the middle of a play: nothing crashes, an item leaves the
// inventory only by its own use, the inventory stays one run from slot 1 and
// input is not left off.
TEST_F(Vestabel, RandomInputMidPlayLosesNothing) {
    for (std::uint64_t seed : {3u, 11u, 29u}) {
        SetUp();  // a fresh level for each seed
        play(kStart);
        for (auto [item, taken] : {std::pair{3, "hammer_taken1"}, {1, "wood_taken1"}, {4, "wood_taken2"},
                                   {8, "scroll_taken1"}, {16, "fire_taken1"}, {12, "hook_taken1"}})
            give(item, taken);
        set({"Clue9_Saw", "wood_hit2"});
        play("click gameMc.main2\nclick gameMc.zoom12\n");
        session->driver().monkey(seed, 1500);
        rt().advance(5000);
        int run = 0;
        while (run < inventory::kSlots && game().placed[size_t(run + 1)]) ++run;
        for (int n = run + 1; n <= inventory::kSlots; ++n) EXPECT_FALSE(game().placed[size_t(n)]) << "seed " << seed;
        auto held = [&](int item) { return game().slotOfItem(item) != 0; };
        int sticksUsed = int(flag("wood_hit1")) + int(flag("wood_hit3"));
        EXPECT_EQ(int(!held(1)) + int(!held(4)), sticksUsed) << "seed " << seed;
        EXPECT_EQ(!held(3), flag("hammer_hit1") && flag("hammer_hit2") && flag("hammer_hit3")) << "seed " << seed;
        EXPECT_EQ(!held(8), flag("clickNum8_Corrected")) << "seed " << seed;
        EXPECT_EQ(!held(16), flag("fire_hit1")) << "seed " << seed;
        EXPECT_EQ(!held(12), flag("hook_hit1")) << "seed " << seed;
        if (game().currentLabel() != "cong" && game().child("pauseMc")->currentFrame() == 1) {
            EXPECT_TRUE(data().inputOn()) << "seed " << seed;
        }
        TearDown();
    }
}

}  // namespace
