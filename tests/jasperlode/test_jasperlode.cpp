// Jasperlode on the inventory engine: two-stage targets, socket boxes with a
// socket per item, spent-item rules that read the slot afresh, inner views
// closed early, delayed plays left early, the gate that keeps input off into
// the finale, exact hover names and play again from the root.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inventory/inventory.hpp"
#include "Jasperlode.hpp"
#include "support/inventory_level_test.hpp"

void registerJasperlode(ql::ModuleRegistry&);

namespace {

using inventory::GameMc;

const char* kStart = "click gameMc.playbtn\nwait 300\n";
// Indexed by item number, which starts at 1; the empty first entry keeps kTaken[n] in line with
// item n. A new item must go in at its own number, or hold() sets the wrong taken flag.
const char* kTaken[] = {"",
                        "symbol_taken1", "hammer_taken1", "symbol_taken2", "player_taken1", "stick_taken1",
                        "coconut_taken1", "magudipart_taken1", "steel_taken1", "wood_taken1", "ball_taken1",
                        "ball_taken2", "hook_taken1", "rope_taken1", "knife_taken1", "house_taken1",
                        "snake_taken1", "egg_taken1", "flower_taken1", "key_taken1", "magudi_taken1",
                        "magudi_taken2", "ball_taken3", "hook_taken2", "house_taken2"};

// Tests drive the level in two ways: play() runs scripted clicks and drags as a player would make
// them, while game() and data() set up or read state directly, to skip steps that a test is not
// about.
class Jasperlode : public qltest::InventoryLevelTest {
protected:
    Jasperlode() : InventoryLevelTest("jasperlode", &registerJasperlode, "levels/Jasperlode/Jasperlode.scn") {}

    void fresh() {
        reload();
        play(kStart);
    }
    // Items straight into the first free slots, as if they had flown in.
    void hold(const std::vector<int>& items) {
        // The free slot is asked for again on each pass, so items land in the order listed. Tests
        // that depend on slot 1 rely on this.
        for (int i : items) game().OncompleteFunction(game().checkEmptyPlace(), i, nullptr, kTaken[i]);
        advance(300);
    }
    void advance(int ms) { rt().advance(ms); }
    // A failed ASSERT returns only from this helper: the calling test is marked failed but runs on
    // in the old view.
    void go(const std::string& view) { ASSERT_TRUE(game().goToView(view)) << view; }
    std::string view() { return game().currentLabel(); }
    void drop(int item, const std::string& target) {
        play("drag slot:i" + std::to_string(item) + " onto gameMc." + target);
    }
    int slotOf(int item) { return game().slotOfItem(item); }
    // The items held, slot by slot.
    std::vector<int> held() {
        // Empty slots are skipped, so the result gives the order of the items and not their slot
        // numbers. Slots count from 1.
        std::vector<int> out;
        for (int n = 1; n <= inventory::kSlots; ++n)
            if (game().placed[size_t(n)] && game().slot(n)) out.push_back(inventory::itemOfId(game().slot(n)->strName));
        return out;
    }
    // A clip that does not exist counts as not shown. Only the clip's own visible flag is read,
    // not that of its parents.
    bool shown(const std::string& path) {
        ql::Clip* c = game().find(path);
        return c && c->visible;
    }
};

TEST_F(Jasperlode, TheGateStaysShutUntilTheKeyOpensIt) {
    play(kStart);
    EXPECT_EQ(frameOf("finale"), 1);
}

// The names the socket boxes compose are flags of the level; one past them is not, and is never made.
TEST_F(Jasperlode, SocketBoxesComposeOnlyTheLevelsFlags) {
    for (const char* f : {"symbol_hit1", "symbol_hit2", "ball_hit1", "ball_hit2", "ball_hit3", "open2", "open3"})
        EXPECT_TRUE(data().declared(f)) << f;
    // The query after the refused set proves that the refusal did not add the flag on the way.
    EXPECT_FALSE(data().setFlag("ball_hit4"));
    EXPECT_FALSE(data().query("ball_hit4").has_value());
}

// Items of one name are told apart by their pictures; the names are shown exactly.
TEST_F(Jasperlode, HoverNamesAreShownExactlyAsWritten) {
    play(kStart);
    struct Case {
        int item;
        const char* name;
    };
    // All eight items are held together, so the two "ball" items and the "Ball" must each resolve
    // by item. The text is compared with its case.
    const Case cases[] = {{10, "ball"}, {11, "ball"}, {22, "Ball"}, {19, "key"}, {12, "Hook"}, {23, "Hook"}, {6, "Magudi part"}, {9, "Wood"}};
    std::vector<int> items;
    for (const Case& c : cases) items.push_back(c.item);
    hold(items);
    for (const Case& c : cases) {
        play("move slot:i" + std::to_string(c.item));
        play("expect text gameMc.txtObject \"" + std::string(c.name) + "\"");
    }
}

// Every dial lock can be opened: each target face exists, and at least one
// dial must leave its first face.
TEST_F(Jasperlode, EveryDialTargetIsReachable) {
    struct Lock {
        const char* view;
        const char* lock;
        const int* code;
        int dials, faces;
    };
    play(kStart);
    for (Lock l : {Lock{"zoom22", "lock", jasperlode::kStrongboxCode, 4, jasperlode::kStrongboxDialFaces},
                   Lock{"iner6", "egg", jasperlode::kEggCode, 2, jasperlode::kEggDialFaces}}) {
        go(l.view);
        bool aboveFirst = false;
        for (int k = 0; k < l.dials; ++k) {
            // Dials are named from L1 while the code array starts at 0, so code[k] is the target
            // frame of dial L(k + 1).
            ql::Clip* d = game().find(std::string(l.lock) + ".L" + std::to_string(k + 1));
            ASSERT_TRUE(d) << l.view;
            EXPECT_EQ(d->totalFrames(), l.faces) << l.view;
            EXPECT_GE(l.code[k], 1);
            EXPECT_LE(l.code[k], d->totalFrames());
            aboveFirst = aboveFirst || l.code[k] > 1;
        }
        EXPECT_TRUE(aboveFirst) << l.view << ": a lock open from the start";
    }
}

// ---- two-stage targets ----------------------------------------------------------------

TEST_F(Jasperlode, TwoStageTargetsRefuseTheirSecondItemUntilTheFirstIsIn) {
    // Each case walks one target through its whole life: second item refused, first accepted, a
    // stop at the waiting frame, the same frame after leaving and returning, then the second item
    // and the play to the last frame.
    struct Case {
        const char* view;
        const char* target;
        int first, second;
        const char *firstFlag, *secondFlag;
        int waitFrame;  // "s3"
    };
    const Case cases[] = {
        {"zoom20", "snake", 21, 23, "magudi_hit1", "hook_hit1", 47},
        {"iner2", "magudi", 6, 7, "coconut_hit1", "magudipart_hit1", 10},
        {"iner4", "hook", 13, 12, "rope_hit1", "hook_hit2", 12},
    };
    for (const Case& c : cases) {
        // The reload clears flags and slots, so one case cannot satisfy the next.
        fresh();
        // Both items are in hand from the start, so the refusal below can only come from the order
        // of the drops.
        hold({c.first, c.second});
        go(c.view);
        drop(c.second, c.target);
        EXPECT_FALSE(flag(c.secondFlag)) << c.view << ": the second item before the first";
        EXPECT_GT(slotOf(c.second), 0) << c.view << ": the refused item goes back to its slot";
        EXPECT_EQ(frameOf(c.target), 1) << c.view;

        drop(c.first, c.target);
        EXPECT_TRUE(flag(c.firstFlag)) << c.view;
        // Long enough for the first stage to run out, so the frame read next is a resting place
        // and not one passed on the way.
        advance(4000);
        EXPECT_EQ(frameOf(c.target), c.waitFrame) << c.view << ": waits at s3";
        go("main1");
        go(c.view);
        // No time is advanced after the return, so a target that replayed its first stage would
        // fail here.
        EXPECT_EQ(frameOf(c.target), c.waitFrame) << c.view << ": shown again it waits at s3 at once";

        drop(c.second, c.target);
        EXPECT_TRUE(flag(c.secondFlag)) << c.view;
        EXPECT_EQ(slotOf(c.second), 0) << c.view;
        advance(4000);
        ql::Clip* t = game().find(c.target);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->currentFrame(), t->totalFrames()) << c.view;
        EXPECT_TRUE(shown(std::string(c.target) + ".ob")) << c.view << ": the new item is on offer";
        EXPECT_TRUE(data().inputOn()) << c.view;
    }
}

// ---- socket boxes ----------------------------------------------------------------------

TEST_F(Jasperlode, BoxesTakeTheirItemsInAnyOrderAndShowThemOnReentry) {
    struct Case {
        const char* view;
        std::vector<int> sockets;  // the item of socket c1, c2 (, c3)
        std::vector<int> order;
        const char* solved;
    };
    const Case cases[] = {
        {"zoom4", {1, 3}, {1, 3}, "symbolhitsolved"},
        {"zoom4", {1, 3}, {3, 1}, "symbolhitsolved"},
        {"zoom16", {10, 11, 22}, {10, 11, 22}, "ballhitsolved"},
        {"zoom16", {10, 11, 22}, {22, 10, 11}, "ballhitsolved"},
        {"zoom16", {10, 11, 22}, {11, 22, 10}, "ballhitsolved"},
    };
    for (const Case& c : cases) {
        fresh();
        hold(c.order);
        go(c.view);
        std::vector<int> in;
        // Stops one short of the last item, whose drop completes the box and is checked
        // separately. After each drop the view is left and reopened, and empty sockets are checked
        // as well as filled ones. With order 22, 10, 11 the first pass shows only c3, the second
        // c1 and c3.
        for (size_t k = 0; k + 1 < c.order.size(); ++k) {
            drop(c.order[k], "box");
            in.push_back(c.order[k]);
            go("main1");
            go(c.view);
            EXPECT_EQ(frameOf("box"), 1) << c.view;
            for (size_t s = 0; s < c.sockets.size(); ++s) {
                bool filled = std::find(in.begin(), in.end(), c.sockets[s]) != in.end();
                EXPECT_EQ(shown("box.c" + std::to_string(s + 1)), filled) << c.view << " socket c" << s + 1;
            }
        }
        drop(c.order.back(), "box");
        EXPECT_TRUE(flag(c.solved)) << c.view;
        // The solved flag is set by the drop itself, while the animation has not begun; the 2000
        // ms below cover both the wait and the play.
        EXPECT_EQ(frameOf("box"), 1) << c.view << ": the box waits 300 ms";
        advance(2000);
        ql::Clip* box = game().find("box");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->currentFrame(), box->totalFrames()) << c.view;
        EXPECT_TRUE(shown("box.ob")) << c.view;
        EXPECT_TRUE(held().empty()) << c.view;
    }
}

// ---- inner views -------------------------------------------------------------------------

// The Stick opens iner1 from slot 1; closing it spends each rule's item in
// turn, reading the slot again after each removal has moved the next item down.
// (Holding Wood 20 means its taken flag, the Stick's spent flag, is set.)
TEST_F(Jasperlode, SpentItemRulesReadTheCompactedSlotAfresh) {
    // In the first case 5 leaves slot 1 and 20 moves into it, but magudi_taken2 is unset, so 20
    // stays. In the second that flag is set and 20 goes too, leaving 14. In the fourth ball_taken3
    // is set, yet 9 sits in slot 2 behind an unspent 5, so nothing goes.
    struct Case {
        const char* what;
        std::vector<int> held;
        std::vector<const char*> flags;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"the Stick is spent; the carved Wood moved into its slot is still needed", {5, 20, 14}, {}, {20, 14}},
        {"the Stick and then the carved Wood moved into its slot are spent", {5, 20, 14}, {"magudi_taken2"}, {14}},
        {"the Stick and then the hollow Wood moved into its slot are spent", {5, 9, 14}, {"magudi_taken1", "ball_taken3"}, {14}},
        {"the hollow Wood is spent but the Stick in the slot is not", {5, 9, 14}, {"ball_taken3"}, {5, 9, 14}},
        {"nothing is spent yet", {5, 9, 14}, {}, {5, 9, 14}},
    };
    for (const Case& c : cases) {
        fresh();
        // Item 5 must be listed first: the rules look at the slot that opened the view, and here
        // that has to be slot 1.
        hold(c.held);
        play("click slot:i5");
        ASSERT_EQ(view(), "iner1") << c.what;
        // Set while iner1 is open, so the close has to read the flags as they are at that moment.
        for (const char* f : c.flags) data().setFlag(f);
        play("click gameMc.closeBtn");
        EXPECT_EQ(view(), "main1") << c.what;
        EXPECT_EQ(held(), c.left) << c.what;
    }
}

TEST_F(Jasperlode, AnInnerViewClosedBeforeItsRewardKeepsItsItem) {
    play(kStart);
    hold({5, 4});
    play("click slot:i5");
    ASSERT_EQ(view(), "iner1");
    drop(4, "magudi");
    advance(3000);
    EXPECT_EQ(frameOf("magudi"), 54);
    play("click gameMc.closeBtn");
    // Item 4 was used up by the drop, but the reward was never clicked, so the flag that spends
    // item 5 is still unset.
    EXPECT_EQ(held(), std::vector<int>{5}) << "the Wood was not taken: the Stick stays";
    EXPECT_TRUE(game().slot(slotOf(5))->visible);

    play("click slot:i5");
    ASSERT_EQ(view(), "iner1");
    EXPECT_EQ(frameOf("magudi"), 54) << "opened again it shows the carved Stick at once";
    // Clicking the reward sets its taken flag, and the close then removes item 5, leaving 20 as
    // the only item.
    play("click gameMc.magudi.ob\nwait 800\nclick gameMc.closeBtn");
    EXPECT_EQ(held(), std::vector<int>{20}) << "the Wood taken: the Stick is spent";
}

// ---- delayed plays ---------------------------------------------------------------------------

// A full box and a solved lock move on later only in the view that started
// them; left and shown again within the wait, they show their end at once.
TEST_F(Jasperlode, DelayedPlaysLeftWithinTheirWaitShowTheEndOnReturn) {
    play(kStart);
    hold({10, 11, 22});
    play("click gameMc.zoom16");
    drop(10, "box");
    drop(11, "box");
    drop(22, "box");
    play("click gameMc.downbtn");  // 50 ms after the last ball
    EXPECT_EQ(view(), "main1");
    // Well past the 300 ms wait, so a delayed play that outlived its view would have fired by now
    // and could have left input off.
    advance(1000);
    EXPECT_TRUE(data().inputOn());
    play("click gameMc.zoom16");
    EXPECT_EQ(frameOf("box"), 16) << "no replay: straight to the end";
    EXPECT_TRUE(shown("box.ob"));

    set({"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw"});
    go("zoom22");
    for (int k = 0; k < 4; ++k)
        for (int n = 1; n < jasperlode::kStrongboxCode[k]; ++n) play("click gameMc.lock.L" + std::to_string(k + 1));
    EXPECT_TRUE(flag("clickNum1_Corrected"));
    play("click gameMc.downbtn");
    EXPECT_EQ(view(), "main2");
    advance(1000);
    EXPECT_TRUE(data().inputOn()) << "the lock's animation never ran, so input was never left off";
    go("zoom22");
    EXPECT_EQ(frameOf("lock"), 17);
    EXPECT_TRUE(shown("lock.ob"));
}

// ---- the gate and the finale ------------------------------------------------------------------

TEST_F(Jasperlode, TheGateKeepsInputOffIntoTheClearingUntilTheFinaleEnds) {
    play(kStart);
    hold({19});
    go("zoom24");
    drop(19, "door");
    EXPECT_TRUE(flag("key_hit1"));
    advance(200);
    EXPECT_FALSE(data().inputOn());
    advance(1000);  // the gate's frame 20 sent the level to the clearing
    EXPECT_EQ(view(), "main1");
    // The door that started the sequence no longer exists. A switch-off tied to that clip would
    // have been undone with it and logged as "turned back on", which the checks below rule out.
    EXPECT_EQ(game().find("door"), nullptr);
    EXPECT_FALSE(data().inputOn()) << "input stays off after the gate has gone";
    EXPECT_GT(frameOf("finale"), 1) << "the finale plays";
    EXPECT_FALSE(log->contains("turned back on"));
    advance(3000);
    EXPECT_EQ(view(), "cong");
    EXPECT_TRUE(data().inputOn());
    EXPECT_FALSE(flag("key_hit1")) << "the score screen resets the flags";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(Jasperlode, PlayAgainStartsAFreshPlayFromTheRoot) {
    play(kStart);
    // Item 19 is used on the door, while 13 is still in hand at the end. It shows that a new play
    // drops leftover items and their taken flags.
    hold({19, 13});
    set({"open2", "Clue5_Saw", "hammer_hit1"});
    go("zoom24");
    drop(19, "door");
    advance(4000);
    ASSERT_EQ(view(), "cong");
    play("click gameMc.playagnbtn");
    EXPECT_EQ(root().currentFrame(), 2);
    EXPECT_EQ(view(), "start");
    // The list mixes flags set directly, one set by the drop and one set by holding an item, so
    // each way of setting a flag is covered.
    for (const char* f : {"open2", "Clue5_Saw", "hammer_hit1", "key_hit1", "rope_taken1"}) EXPECT_FALSE(flag(f)) << f;
    EXPECT_EQ(data().currentlabel, "main1");
    play(kStart);
    EXPECT_EQ(view(), "main1");
    EXPECT_TRUE(held().empty());
    go("zoom3");
    EXPECT_EQ(frameOf("tree"), 1) << "the tree is whole again";
}

}  // namespace
