// Fenwhistle on the inventory engine: the wheel's slides and its solution, the
// stepped buds, the socket boxes of both kinds, the button box's two rewards,
// the symbol board, the Chisel's eyes, the doors that move the level on, drops
// that wait for a flag, the save record and play again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fenwhistle.hpp"
#include "inventory/inventory.hpp"
#include "support/inventory_level_test.hpp"

// Drives the real level through scripted clicks, drags and clock steps, then checks clip frames,
// flags, held items and the save record against fixed values. The fixture's helpers shape a state
// quickly: items go straight into slots, views are jumped to by name, and flags are set directly
// instead of being earned. Order matters in most tests, because some state is read when a view is
// shown and some at the moment of a click or drop. Animations move on as the test advances the
// clock, so the waits are part of what is being checked.
void registerFenwhistle(ql::ModuleRegistry&);

namespace {

using namespace fenwhistle;

// Indexed by item number, so entry 0 just pads the table: item 14 gives key_taken1 and item 23
// gives cluepaper_taken1. Inserting a name in the middle would shift the later items onto the
// wrong flags.
const char* kTaken[] = {"",
                        "stand_taken1",    "doorpiece_taken1", "chisel_taken1",  "button_taken1",    "button_taken2",
                        "button_taken3",   "button_taken4",    "doorpiece_taken2", "redbutton_taken1", "flower_taken1",
                        "flower_taken2",   "flower_taken3",    "flower_taken4",  "key_taken1",       "pot_taken1",
                        "skull_taken1",    "chain_taken1",     "candle_taken1",  "skeleton_taken1",  "scroll_taken1",
                        "symbol_taken1",   "redbutton_taken2", "cluepaper_taken1"};

// Shared by the tests below. Paths given to in() and wheel() are relative to the game clip, while
// play scripts spell out gameMc, and items in slots are addressed as slot:i followed by the item
// number.
class Fenwhistle : public qltest::InventoryLevelTest {
protected:
    Fenwhistle() : InventoryLevelTest("fenwhistle", &registerFenwhistle, "levels/Fenwhistle/Fenwhistle.scn") {}

    void start() { play("click gameMc.playbtn\nwait 300"); }
    // Items straight into the first free slots, as if they had flown in.
    void hold(std::initializer_list<int> items) {
        // The free place is looked up again for each item, so list order becomes slot order:
        // hold({1, 3, 4}) into empty slots puts item 3 in slot 2, which the Chisel test relies on.
        // The taken flag goes along with the item, as if it had been picked up in play.
        for (int i : items) game().OncompleteFunction(game().checkEmptyPlace(), i, nullptr, kTaken[i]);
        rt().advance(300);
    }
    // Jumps to the view by name rather than walking there, so a test can visit rooms in whatever
    // order it needs. A failed ASSERT returns from this helper alone; the calling test carries on
    // in the old view.
    void go(const std::string& view) {
        ASSERT_TRUE(game().goToView(view)) << view;
        rt().advance(50);
    }
    std::string view() { return game().currentLabel(); }
    ql::Clip* in(const std::string& path) { return game().find(path); }
    // Slots count from 1, so 0 is free to mean that no slot has the item.
    bool held(int item) { return game().slotOfItem(item) != 0; }
    // Reads from slot 1 and stops at the first empty place, so an item lying beyond a gap would be
    // missed. An expected list therefore also checks that the slots closed up after an item left.
    std::vector<int> items() {
        std::vector<int> out;
        for (int n = 1; n <= inventory::kSlots && game().placed[size_t(n)]; ++n) out.push_back(game().slot(n)->item());
        return out;
    }
    void drop(int item, const std::string& onto) { play("drag slot:i" + std::to_string(item) + " onto gameMc." + onto); }
    // The wheel's pieces as frames L1..L9 (0: leave as dealt).
    void deal(const std::vector<int>& frames) {
        // Places count from 1 and the vector from 0. Frames are set directly, without a touch, so
        // a case can start from an arrangement that no move has led to.
        for (int k = 1; k <= kPieces; ++k)
            if (frames[size_t(k - 1)]) in("wheel.L" + std::to_string(k))->gotoAndStop(frames[size_t(k - 1)]);
    }
    // The inverse of deal: entry k - 1 is the frame shown at place k, so a whole arrangement
    // compares in one step.
    std::vector<int> wheel() {
        std::vector<int> out;
        for (int k = 1; k <= kPieces; ++k) out.push_back(frameOf("wheel.L" + std::to_string(k)));
        return out;
    }
};

// Every view's frame scripts find what they look for.
TEST_F(Fenwhistle, EveryViewOpensWithoutAFault) {
    start();
    EXPECT_EQ(view(), "main1");
    for (int n = 1; n <= 24; ++n) go("zoom" + std::to_string(n));
    for (const char* v : {"main1", "main2", "main3", "main4", "main5", "iner1", "iner2", "iner3"}) go(v);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// Every flag the level's data and code use is declared, though it lists only
// the one its code alone sets.
TEST_F(Fenwhistle, DeclaresEveryFlagItsDataAndCodeUse) {
    start();
    // Pins the total, so a flag added to or dropped from the level's data or code must be matched
    // here.
    EXPECT_EQ(data().flagNames().size(), 57u);
    for (const char* f : {"puzzlesolved1", "animation_play1", "animation_play2", "open1", "stand_taken1",
                          "cluepaper_taken1", "ghostpart_hit1", "redbuttonhitsolved", "Clue2_Saw", "clickNum1_Corrected"})
        EXPECT_FALSE(flag(f)) << f;
}

// ---- the wheel ----

TEST_F(Fenwhistle, AWheelTileSlidesOnlyIntoTheGapBesideIt) {
    // Frame 1 is the gap and place 1 is the hub; places 2 to 9 form the ring, with 9 next to 2. A
    // touch swaps the tile with the gap if the two places adjoin. With the gap at 1, touching 5
    // turns {1,3,5,7,9,...} into {9,3,5,7,1,...}.
    start();
    hold({19});
    set({"skeleton_hit1"});
    go("zoom24");
    EXPECT_EQ(wheel(), (std::vector<int>{1, 3, 5, 7, 9, 2, 4, 6, 8})) << "dealt from the start arrangement";
    struct Case {
        const char* what;
        std::vector<int> before;
        int touched;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"a ring tile into the gap on the hub", {1, 3, 5, 7, 9, 2, 4, 6, 8}, 5, {9, 3, 5, 7, 1, 2, 4, 6, 8}},
        {"the hub's tile into the gap on the ring", {9, 3, 5, 7, 1, 2, 4, 6, 8}, 1, {1, 3, 5, 7, 9, 2, 4, 6, 8}},
        {"along the ring", {5, 3, 1, 7, 9, 2, 4, 6, 8}, 4, {5, 3, 7, 1, 9, 2, 4, 6, 8}},
        {"across the ring's closing edge", {8, 3, 5, 7, 9, 2, 4, 6, 1}, 2, {8, 1, 5, 7, 9, 2, 4, 6, 3}},
        {"back across it", {8, 1, 5, 7, 9, 2, 4, 6, 3}, 9, {8, 3, 5, 7, 9, 2, 4, 6, 1}},
        {"the gap itself", {1, 3, 5, 7, 9, 2, 4, 6, 8}, 1, {1, 3, 5, 7, 9, 2, 4, 6, 8}},
        {"a ring tile two places from the gap", {5, 3, 1, 7, 9, 2, 4, 6, 8}, 5, {5, 3, 1, 7, 9, 2, 4, 6, 8}},
    };
    // Each case deals its own arrangement, so none depends on how the one before it ended.
    for (const Case& c : cases) {
        deal(c.before);
        click("gameMc.wheel.L" + std::to_string(c.touched));
        EXPECT_EQ(wheel(), c.after) << c.what;
    }
    EXPECT_FALSE(flag("puzzlesolved1"));
}

TEST_F(Fenwhistle, TheDealtWheelSolvesIn18TouchesAndOffersTheScroll) {
    start();
    set({"skeleton_hit1"});
    go("zoom24");
    // Places to touch, not tiles. The first five carry the gap from the hub to 5, back along the
    // ring to 2 and home again, leaving {1,9,3,5,7,2,4,6,8}. The tenth touch takes tile 9 over the
    // closing edge from place 2 to place 9.
    const int solution[18] = {5, 4, 3, 2, 1, 6, 7, 8, 9, 2, 1, 5, 6, 7, 1, 4, 5, 1};
    for (int k : solution) {
        // Checked before each touch, so the flag must still be clear after 17 of them and the last
        // one alone may set it.
        EXPECT_FALSE(flag("puzzlesolved1"));
        click("gameMc.wheel.L" + std::to_string(k));
    }
    EXPECT_EQ(wheel(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(flag("puzzlesolved1"));
    EXPECT_EQ(record("puzzlesolved1"), "(none)");
    click("gameMc.wheel.L2");  // deaf once solved
    // Place 2 adjoins the gap on the hub, so a wheel still listening would have swapped them and
    // shown frame 1 here.
    EXPECT_EQ(frameOf("wheel.L2"), 2);
    EXPECT_EQ(frameOf("wheel"), 1) << "it waits 400 ms";
    rt().advance(1000);
    EXPECT_EQ(frameOf("wheel"), 15);
    EXPECT_TRUE(game().mouseChildren);
    // Left before taking the Scroll: the wall offers it, and the wheel is dealt again.
    go("zoom23");
    // The wall takes its offer from the solved flag, not from the wheel, which is why the fresh
    // deal checked next does not withdraw the Scroll.
    EXPECT_EQ(frameOf("wall"), 49);
    go("zoom24");
    EXPECT_EQ(wheel(), (std::vector<int>{1, 3, 5, 7, 9, 2, 4, 6, 8}));
    go("zoom23");
    play("click gameMc.wall.ob\nwait 800");
    EXPECT_TRUE(held(kScroll));
}

// ---- the stepped buds ----

TEST_F(Fenwhistle, ABudNeedsNineTapsInOneVisit) {
    start();
    go("zoom12");
    EXPECT_TRUE(in("mv1")->buttonMode);
    // The 700 ms lets one step finish before the next tap; without it, taps would land on a moving
    // bud and be lost.
    for (int k = 0; k < 5; ++k) play("click gameMc.mv1\nwait 700");
    EXPECT_EQ(frameOf("mv1"), 47);
    go("main3");
    go("zoom12");
    EXPECT_EQ(frameOf("mv1"), 1) << "progress is lost on leaving";
    play("click gameMc.mv1\nclick gameMc.mv1\nwait 700");
    EXPECT_EQ(frameOf("mv1"), 7) << "a tap while it moves changes nothing";
    // Eight more on top of the one that counted makes nine. The tap after them finds the bud at
    // its last step and leaves it on 91.
    for (int k = 0; k < 8; ++k) play("click gameMc.mv1\nwait 700");
    EXPECT_EQ(frameOf("mv1"), 91);
    click("gameMc.mv1");
    EXPECT_EQ(frameOf("mv1"), 91);
    play("click gameMc.mv1.ob\nwait 800");
    EXPECT_TRUE(flag("flower_taken1"));
    go("main3");
    go("zoom12");
    EXPECT_FALSE(in("mv1")->buttonMode);
    click("gameMc.mv1");
    rt().advance(700);
    EXPECT_EQ(frameOf("mv1"), 1) << "deaf once its Flower is taken";
    go("zoom13");
    EXPECT_TRUE(in("mv2")->buttonMode) << "each bud answers its own Flower";
}

// ---- socket boxes ----

TEST_F(Fenwhistle, ButtonsFillTheHolesInOrderFlowersAndRedButtonsTheirOwn) {
    // Buttons take the next free hole, so 7 then 5 fill holes 1 and 2. Flowers and red buttons go
    // by their own number: Flower items 11 and 13 belong to holes 2 and 4 whatever the order of
    // dropping.
    struct Case {
        const char* view;
        std::vector<int> dropped;      // in this order
        std::vector<const char*> set;  // the socket flags set after them
    };
    const Case cases[] = {
        {"zoom10", {7, 5}, {"button_hit1", "button_hit2"}},
        {"zoom10", {6}, {"button_hit1"}},
        {"zoom15", {13, 11}, {"flower_hit2", "flower_hit4"}},
        {"zoom15", {12}, {"flower_hit3"}},
        {"zoom18", {22}, {"redbutton_hit2"}},
    };
    for (const Case& c : cases) {
        // A fresh level for each case, since the scan below would otherwise pick up sockets filled
        // by an earlier one.
        reload();
        start();
        for (int i : c.dropped) hold({i});
        go(c.view);
        for (int i : c.dropped) drop(i, "box");
        std::vector<std::string> filled;
        // Looks through all declared flags, so a socket filled by mistake shows up too. The result
        // follows the data's flag order, not the drop order, and the expected lists must be
        // written that way.
        for (const std::string& f : data().flagNames())
            if (f.find("_hit") != std::string::npos && flag(f)) filled.push_back(f);
        EXPECT_EQ(filled, std::vector<std::string>(c.set.begin(), c.set.end())) << c.view;
        for (const char* f : c.set) {
            // The flag's last character is the hole's number, so button_hit2 leads to box.c2. This
            // holds for single digits.
            std::string socket = "box.c" + std::string(1, f[std::string(f).size() - 1]);
            EXPECT_TRUE(in(socket)->visible) << c.view << " " << socket;
        }
        EXPECT_TRUE(items().empty()) << c.view;
    }
}

// Each hole shows the Button that went into it (frame 1 to 4 for Buttons 4 to 7),
// in the order they were dropped, and again when the box is shown anew.
TEST_F(Fenwhistle, TheButtonBoxShowsEachButtonInItsOwnColour) {
    start();
    hold({7, 4, 6});
    go("zoom10");
    for (int i : {7, 4, 6}) drop(i, "box");
    const std::vector<int> shown = {4, 1, 3};
    // The first pass reads the box as the drops left it, the second after leaving and coming back.
    // The hole flags say just that holes 1 to 3 are full, so the colours 4, 1, 3 must be
    // remembered separately.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frameOf("box.c" + std::to_string(k)), shown[size_t(k - 1)]) << "hole " << k;
        EXPECT_FALSE(in("box.c4")->visible);
        go("main2");
        go("zoom10");
    }
}

TEST_F(Fenwhistle, TheFullButtonBoxOffersTwoItemsTakenOneAtATime) {
    start();
    hold({4, 5, 6, 7});
    go("zoom10");
    for (int i : {4, 5, 6}) drop(i, "box");
    EXPECT_FALSE(flag("buttonhitsolved"));
    drop(7, "box");
    EXPECT_TRUE(flag("buttonhitsolved"));
    rt().advance(1500);
    EXPECT_EQ(frameOf("box"), 17);
    EXPECT_TRUE(game().mouseChildren);
    play("click gameMc.box.ob1\nwait 800");
    EXPECT_TRUE(held(9));
    go("main2");
    go("zoom10");
    // On return the box stands open at once, with no time for the opening to play again, and what
    // it offers depends on which items were taken.
    EXPECT_EQ(frameOf("box"), 17);
    EXPECT_FALSE(in("box.ob1")->visible);
    EXPECT_TRUE(in("box.ob")->visible) << "the Symbol piece is still offered";
    play("click gameMc.box.ob\nwait 800");
    EXPECT_TRUE(held(8));
    go("main2");
    go("zoom10");
    EXPECT_FALSE(in("box.ob")->visible);
    EXPECT_FALSE(in("box.ob1")->visible);
}

// ---- the symbol board and the spent pieces ----

TEST_F(Fenwhistle, TheBoardJoinsThePiecesOnlyWhenBothAreHeld) {
    struct Case {
        std::vector<int> held;
        int pressed;
    };
    // Covers each piece alone, then both with either one pressed and in either slot order, so
    // neither the opener nor the order can decide the result.
    for (const Case& c : {Case{{2}, 2}, Case{{8}, 8}, Case{{2, 8}, 8}, Case{{8, 2}, 2}}) {
        reload();
        start();
        for (int i : c.held) hold({i});
        play("click slot:i" + std::to_string(c.pressed));
        ASSERT_EQ(view(), "iner1");
        bool both = c.held.size() == 2;
        // Frame 2 is the joined board with the Symbol on offer; on frame 1 the board shows just
        // the piece that is held.
        EXPECT_EQ(frameOf("sunboard"), both ? 2 : 1);
        if (!both) {
            EXPECT_EQ(in("sunboard.c1")->visible, c.held[0] == 2);
            EXPECT_EQ(in("sunboard.c2")->visible, c.held[0] == 8);
            click("gameMc.closeBtn");
            EXPECT_EQ(items(), c.held) << "one piece stays";
            continue;
        }
        play("click gameMc.sunboard.ob\nwait 800");
        click("gameMc.closeBtn");
        EXPECT_EQ(view(), "main1");
        EXPECT_EQ(items(), (std::vector<int>{21})) << "both pieces go, whichever opened the board";
    }
}

// ---- drops that wait, the eyes, the doors ----

TEST_F(Fenwhistle, DropsThatNeedAFlagGiveTheItemBack) {
    // Each case makes the same drop twice with one flag set in between, so a refusal can be blamed
    // on that flag and not on the target or the item.
    struct Case {
        const char* what;
        int item;
        const char* view;
        const char* onto;
        const char* needs;
        const char* hit;
    };
    const Case cases[] = {
        {"the Key before the lever", 14, "zoom1", "door.F", "open1", "key_hit1"},
        {"the Chain before the board is lit", 17, "main5", "ghost", "Clue1_Saw", "ghostpart_hit1"},
        {"the Scroll before the board is lit", 20, "main5", "ghost", "Clue1_Saw", "ghostpart_hit2"},
        {"the Chisel before the Stand is set", 3, "zoom5", "eye1", "stand_hit1", "chisel_hit1"},
    };
    for (const Case& c : cases) {
        reload();
        start();
        hold({c.item});
        go(c.view);
        drop(c.item, c.onto);
        EXPECT_FALSE(flag(c.hit)) << c.what;
        EXPECT_TRUE(held(c.item)) << c.what;
        set({c.needs});
        // The view is not reopened after the flag is set, so the condition has to be read at the
        // moment of the drop.
        drop(c.item, c.onto);
        EXPECT_TRUE(flag(c.hit)) << c.what << ", once " << c.needs << " is set";
    }
}

TEST_F(Fenwhistle, TheKeyMustHitTheLockNotTheDoor) {
    start();
    set({"open1"});
    hold({14});
    go("zoom1");
    // open1 is already set, so the place of the drop is the one thing left that can refuse the
    // Key.
    drop(14, "door");  // the middle of the door, clear of its lock
    EXPECT_FALSE(flag("key_hit1"));
    drop(14, "door.F");
    EXPECT_TRUE(flag("key_hit1"));
}

TEST_F(Fenwhistle, TheChiselComesBackAfterOneEyeAndGoesAfterBoth) {
    start();
    set({"stand_hit1"});
    // The Chisel sits between two other items, so its removal at the end also shows the later item
    // moving up: {1, 3, 4} becomes {1, 4}.
    hold({1, 3, 4});
    go("zoom5");
    drop(3, "eye1");
    EXPECT_TRUE(flag("chisel_hit1"));
    EXPECT_FALSE(at("slot:i3") && at("slot:i3")->visible) << "hidden while the eye plays";
    EXPECT_EQ(items(), (std::vector<int>{1, 3, 4})) << "but kept in its slot";
    rt().advance(2700);
    EXPECT_EQ(items(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(game().slot(2)->visible);
    EXPECT_EQ(view(), "zoom5");
    drop(3, "eye1");  // struck already: nothing happens
    // Flags go by eye, not by number of blows: striking eye 1 twice must not count as the second
    // eye.
    EXPECT_FALSE(flag("chisel_hit2"));
    drop(3, "eye2");
    EXPECT_TRUE(flag("chisel_hit2"));
    rt().advance(2700);
    EXPECT_EQ(view(), "main1");
    EXPECT_EQ(items(), (std::vector<int>{1, 4}));
    // The stand opens on the first visit after both eyes, and only then.
    go("zoom3");
    rt().advance(2200);
    EXPECT_EQ(frameOf("stand"), 110);
    EXPECT_TRUE(flag("animation_play1"));
}

TEST_F(Fenwhistle, TheSunDoorLeavesInputOffUntilTheGalleryDoorHasOpened) {
    start();
    hold({21});
    go("zoom11");
    drop(21, "door");
    rt().advance(900);
    EXPECT_EQ(view(), "main2");
    // The change of view must not give input back. It stays off until the door in main2 has
    // finished opening, so the player cannot leave halfway through.
    EXPECT_FALSE(game().mouseChildren);
    rt().advance(2200);
    EXPECT_TRUE(flag("animation_play2"));
    EXPECT_TRUE(game().mouseChildren);
    EXPECT_EQ(frameOf("door2"), 50);
    go("main1");
    go("main2");
    EXPECT_EQ(frameOf("door2"), 50) << "it opens once";
    click("gameMc.door2.main3");
    EXPECT_EQ(view(), "main3");
}

// ---- the ghost ----

// The ghost plays 300 ms after its second item, if its room is still shown: a
// player who walks out in those 300 ms is brought back, and the level ends.
TEST_F(Fenwhistle, TheGhostLeftWithinItsWaitStillEndsTheLevel) {
    start();
    set({"Clue1_Saw"});
    hold({17, 20});
    go("main5");
    drop(17, "ghost");
    drop(20, "ghost");
    EXPECT_TRUE(flag("ghostparthitsolved"));
    EXPECT_TRUE(game().mouseChildren) << "input stays on while it waits";
    // Sent with no wait after the second drop, so the click falls inside the 300 ms. By the time
    // it returns, the move to main4 has been undone and the ghost stands on its playing frame.
    play("click gameMc.main4");
    EXPECT_EQ(view(), "main5");
    EXPECT_EQ(frameOf("ghost"), 292);
    rt().advance(600);
    EXPECT_EQ(view(), "cong");
}

// ---- the save record ----

TEST_F(Fenwhistle, TheRecordHoldsUsedThingsButNeverOpenersAnimationsOrClues) {
    start();
    set({"stand_hit1"});
    // The Pot is held from the start because its lid is opened from its slot later on; hold also
    // sets the taken flags that are checked in the record below.
    hold({1, 3, 15});
    go("zoom5");
    drop(3, "eye1");
    rt().advance(2700);
    go("zoom7");
    click("gameMc.lever.mv");
    rt().advance(2600);
    play("click slot:i15");
    click("gameMc.potlid.mv");
    rt().advance(2200);
    click("gameMc.closeBtn");
    go("zoom21");
    hold({18});
    drop(18, "board");
    rt().advance(1600);
    set({"skeleton_hit1"});
    go("zoom24");
    for (int k : {5, 4, 3, 2, 1, 6, 7, 8, 9, 2, 1, 5, 6, 7, 1, 4, 5, 1}) click("gameMc.wheel.L" + std::to_string(k));
    // Both halves matter: the flag must be set in play and yet be absent from the record, or a
    // flag that was never set would pass unnoticed.
    for (const char* f : {"open1", "open3", "Clue1_Saw", "puzzlesolved1"}) {
        EXPECT_TRUE(flag(f)) << f;
        EXPECT_EQ(record(f), "(none)") << f;
    }
    for (const char* f : {"chisel_hit1", "candle_hit1", "stand_taken1", "pot_taken1"}) EXPECT_EQ(record(f), "true") << f;
    EXPECT_EQ(record("labelname"), "(none)") << "no view records itself";
    // The Clue paper read and the chest opened.
    hold({23});
    play("click slot:i23");
    EXPECT_TRUE(flag("Clue2_Saw"));
    EXPECT_EQ(record("Clue2_Saw"), "(none)");
    click("gameMc.closeBtn");
    go("zoom17");
    // A dial starts on face 1, so a code digit of 4 takes three clicks. Clue2_Saw is already set
    // here, which is what lets the right code open the chest.
    for (int k = 0; k < 3; ++k)
        for (int n = 1; n < kChestCode[k]; ++n) click("gameMc.lock.L" + std::to_string(k + 1));
    // Unlike the clue that allowed it, the solved chest is recorded.
    EXPECT_EQ(record("clickNum1_Corrected"), "true");
    rt().advance(1200);
    EXPECT_FALSE(held(kCluePaper));
}

TEST_F(Fenwhistle, ChestDialsBeforeTheClueOpenNothingAndStartAgain) {
    start();
    go("zoom17");
    // The right code, dialled without Clue2_Saw, so the missing clue is the sole reason the chest
    // stays shut.
    for (int k = 0; k < 3; ++k)
        for (int n = 1; n < kChestCode[k]; ++n) click("gameMc.lock.L" + std::to_string(k + 1));
    EXPECT_FALSE(flag("clickNum1_Corrected"));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(in("lock.L" + std::to_string(k + 1))->totalFrames(), kChestDialFaces);
        // A digit of 1 would match an untouched dial, since dials start on face 1.
        EXPECT_GT(kChestCode[k], 1) << "every dial must be turned";
    }
    click("gameMc.lock.L1");
    // One click past the code, which needs the first digit to be below the number of faces or the
    // dial would wrap round.
    EXPECT_EQ(frameOf("lock.L1"), kChestCode[0] + 1) << "the dials still turn";
    go("main4");
    go("zoom17");
    EXPECT_EQ(frameOf("lock.L1"), 1);
}

TEST_F(Fenwhistle, TheCabinetAnswersOnlyAShowingAfterThePotIsOpen) {
    start();
    // The cabinet looks at open3 when its view is shown, unlike the drops above, which look when
    // the item lands. Setting the flag with the view open therefore changes nothing until zoom20
    // is entered again.
    go("zoom20");
    click("gameMc.cabinet.mv");
    rt().advance(300);
    EXPECT_FALSE(flag("open4"));
    set({"open3"});
    click("gameMc.cabinet.mv");
    rt().advance(300);
    EXPECT_FALSE(flag("open4")) << "armed only by a later showing";
    go("main4");
    go("zoom20");
    click("gameMc.cabinet.mv");
    EXPECT_TRUE(flag("open4"));
}

TEST_F(Fenwhistle, PlayAgainStartsClean) {
    start();
    // Leaves items in slots and flags of several kinds behind, so that play again has something of
    // each to clear.
    hold({1, 3});
    set({"stand_hit1", "Clue1_Saw", "open2"});
    go("cong");
    click("gameMc.playagnbtn");
    EXPECT_EQ(game().currentLabel(), "start");
    // Checked on the start screen, before play is pressed, so the clearing is the work of play
    // again and not of the new game's first view.
    for (const std::string& f : data().flagNames()) EXPECT_FALSE(flag(f)) << f;
    start();
    EXPECT_EQ(view(), "main1");
    EXPECT_TRUE(items().empty());
}

}  // namespace
