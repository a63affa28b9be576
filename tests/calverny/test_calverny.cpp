// Calverny on the inventory engine: drops tested against a target's drop area
// `f`, refusals, the Matchbox kept in its slot across the first lighting, the
// inner views' spent items, locks left during their wait, clips that send the
// controller elsewhere, the recording view frames and play again.
#include <gtest/gtest.h>

#include <string>

#include "Calverny.hpp"
#include "inventory/inventory.hpp"
#include "support/inventory_level_test.hpp"

// Drives the Calverny level through scripted clicks and drags and checks flags, slots, view
// labels, clip frames and the stored record afterwards. A test starts from kStart, puts items or
// flags in place with hold and set, shows a view with go, then acts on it through play or dropAt.
// Time moves when a script waits or advance is called, so the waits decide which stage of an
// animation is examined. Tests that loop over cases either rebuild the session with TearDown and
// SetUp or undo by hand what the previous case left behind.
void registerCalverny(ql::ModuleRegistry&);

namespace {

using inventory::GameMc;

// Steps past the start screen. Tests run it before anything that needs the level in play, and it
// lands in "main1".
const char* kStart = "click gameMc.playbtn\nwait 300\n";
// Indexed by item number, so the position of an entry matters: kTaken[3] is "stick_taken1" and
// kTaken[12] is "matchbox_taken1". The entries at 0 and 7 keep the later ones in place, and the
// highest item hold can be given is 17.
const char* kTaken[] = {"",          "knife_taken1",    "closer_taken1", "stick_taken1", "rope_taken1",  "key_taken1",
                        "rod_taken1", "",               "key_taken2",    "hammer_taken1", "vase_taken1", "milk_taken1",
                        "matchbox_taken1", "hok_taken1", "fg_taken1",    "candle_taken1", "candle_taken2", "fn_taken1"};

// Adds shorthands to the shared inventory fixture. They fetch the game and session anew on each
// call, so they keep working after a test restarts the session in the middle of its body.
class Calverny : public qltest::InventoryLevelTest {
protected:
    Calverny() : InventoryLevelTest("calverny", &registerCalverny, "levels/Calverny/Calverny.scn") {}

    // Items straight into the first free slots, as if they had flown in.
    void hold(std::initializer_list<int> items) {
        // checkEmptyPlace is asked again for each item, so from an empty inventory the list order
        // becomes the slot order: hold({9, 12, 11}) fills slots 1, 2 and 3 in turn. The single 300
        // ms advance follows once they are all in.
        for (int i : items) game().OncompleteFunction(game().checkEmptyPlace(), i, nullptr, kTaken[i]);
        advance(300);
    }
    void advance(int ms) { session->runtime().advance(ms); }
    // ASSERT_TRUE returns from this helper alone: a failed change of view is recorded, but the
    // calling test carries on in the old view.
    void go(const std::string& label) { ASSERT_TRUE(game().goToView(label)) << label; }
    std::string label() { return game().currentLabel(); }
    // Null when the path does not exist at the current frame. Some tests rely on that to check
    // that a hotspot or arrow is absent; those that dereference the result need the right view
    // shown first.
    ql::Clip* at(const std::string& path) { return game().find(path); }
    // The touches that turn a lock's dials from their first face to the code.
    static std::string dialClicks(const int* code, int dials) {
        std::string clicks;
        // Counts from 1 because a dial starts on face 1: a code of 3 needs two touches and a code
        // of 1 needs none. Dial k is clip N(k+1), so code[0] belongs to lock.N1.
        for (int k = 0; k < dials; ++k)
            for (int n = 1; n < code[k]; ++n) clicks += "click gameMc.lock.N" + std::to_string(k + 1) + "\n";
        return clicks;
    }
    // Gives 0 for an item that is not held; real slots count from 1.
    int slotOf(int item) { return game().slotOfItem(item); }
    // A slot that does not exist counts as not shown, so the pointer is tested before it is used.
    bool shown(int slot) { return game().slot(slot) && game().slot(slot)->visible; }
    // The slot holding `item` dragged so that the pointer lets go at (x, y).
    void dropAt(int item, double x, double y) {
        // Looked up before the drag starts, as an item that is not held has no slot to pick up.
        // The assertion then leaves the helper without touching the pointer.
        int n = slotOf(item);
        ASSERT_GT(n, 0) << "item " << item << " is not held";
        ql::Rect b = game().slot(n)->stageBounds();
        ql::Runtime& rt = session->runtime();
        rt.pointerMove(b.x + b.w / 2, b.y + b.h / 2);
        rt.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        // Moves in six equal steps from the slot's centre, so the drag is seen as motion and not
        // as one jump. At k = 3 the pointer is halfway, and at k = 6 it is exactly at (x, y),
        // where it is let go.
        for (int k = 1; k <= 6; ++k)
            rt.pointerMove(b.x + b.w / 2 + (x - b.x - b.w / 2) * k / 6, b.y + b.h / 2 + (y - b.y - b.h / 2) * k / 6);
        rt.pointerUp(x, y);
        advance(50);
    }
};

// Every dial lock can be opened: each target face exists and is not the face a
// dial shows before its first touch for all of them; the clue shows it.
TEST_F(Calverny, EveryDialTargetIsReachable) {
    // Pairs a lock's view with its code and the expected number of dials and faces. The code is a
    // bare pointer, so dials must not exceed the array's length.
    struct Lock {
        const char* view;
        const int* code;
        int dials, faces;
    };
    play(kStart);
    for (Lock l : {Lock{"zoom8", calverny::kChestCode, 4, calverny::kChestDialFaces},
                   Lock{"zoom15", calverny::kGardenCode, 3, calverny::kGardenDialFaces}}) {
        go(l.view);
        // Dials start on face 1, so a code made up of 1s alone would match before any touch. One
        // target above 1 is enough to rule that out.
        bool aboveFirst = false;
        for (int k = 0; k < l.dials; ++k) {
            ql::Clip* d = at("lock.N" + std::to_string(k + 1));
            ASSERT_TRUE(d) << l.view;
            EXPECT_EQ(d->totalFrames(), l.faces) << l.view;
            // Face numbers run from 1 to totalFrames; a target outside that range could not be
            // reached by any number of touches.
            EXPECT_GE(l.code[k], 1);
            EXPECT_LE(l.code[k], d->totalFrames());
            EXPECT_EQ(d->currentFrame(), 1);
            aboveFirst = aboveFirst || l.code[k] > 1;
        }
        EXPECT_TRUE(aboveFirst) << l.view << ": a lock open from the start";
    }
}

// ---- drops count where the slot overlaps the target's drop area f -----------------

TEST_F(Calverny, ADropCountsOnlyWhereTheSlotOverlapsTheDropArea) {
    play(kStart);
    struct Case {
        const char* where;
        double dx, dy;  // from the centre of the stove's drop area, in stage pixels
        bool taken;
    };
    // Offsets are from the centre of f, with negative dy going up. At -70 the slot still reaches
    // the area, while at -170 it is still over the stove but no longer over f, which separates a
    // test against f from one against the whole clip.
    const Case cases[] = {
        {"the middle of the firebox", 0, 0, true},
        {"just above the firebox: the slot still overlaps it", 0, -70, true},
        {"the chimney: on the stove, clear of the firebox", 0, -170, false},
        {"beside the stove, on the wall", -230, 0, false},
    };
    for (const Case& c : cases) {
        // The cases share one session, so the flag set by an accepted drop is cleared before the
        // stove is shown again. Otherwise the next case would find it already fed.
        data().setFlag("i3_hit", false);
        hold({3});
        go("zoom4");
        ql::Rect f = at("Whit.f")->stageBounds();
        // Guards the offsets themselves: the drop point must lie on the stove unless the
        // description contains "beside". The wording of where is therefore part of the check, and
        // rewording that row would make this fail.
        ASSERT_TRUE(at("Whit")->stageBounds().contains(f.x + f.w / 2 + c.dx, f.y + f.h / 2 + c.dy) ||
                    std::string(c.where).find("beside") != std::string::npos)
            << c.where << " should lie on the stove";
        dropAt(3, f.x + f.w / 2 + c.dx, f.y + f.h / 2 + c.dy);
        EXPECT_EQ(flag("i3_hit"), c.taken) << c.where;
        EXPECT_EQ(slotOf(3) == 0, c.taken) << c.where;
        EXPECT_EQ(frameOf("Whit") > 1, c.taken) << c.where << ": the stove plays only when it takes the Wood";
        // Leaves the view so the next round shows the stove anew. A refused item is still in its
        // slot at this point and is cleared, so that hold does not add a second one.
        go("main1");
        if (slotOf(3)) game().visiblefalse(3);
    }
}

// ---- refusals: the item goes back and nothing changes -------------------------------

TEST_F(Calverny, DropsThatDoNotFitChangeNothing) {
    // flags sets up the state before the view is shown, and target is a path within that view
    // whose part before the dot names the clip that must not move.
    struct Case {
        const char* what;
        std::initializer_list<const char*> flags;
        int item;
        const char* view;
        const char* target;  // where the item is let go
        const char* flagThatMustStayFalse;
    };
    const Case cases[] = {
        {"the Hook before the Rope", {"rod_taken1"}, 5, "iner1", "rhit.f", "i5_hit"},
        {"a Candle on a stand that holds one", {"i15_hit"}, 16, "zoom19", "Shit1.f", "i16_hit"},
        {"a Candle on a lit stand", {"i15_hit", "i12_hit1"}, 16, "zoom19", "Shit1.f", "i16_hit"},
        {"the Matchbox on a stand with no Candle", {}, calverny::kMatchbox, "zoom20", "Shit2.f", "i12_hit2"},
        {"the Knife on the stove (its parcel is in another view)", {}, 1, "zoom4", "Whit.f", "i1_hit"},
        {"the Key on the well", {}, 8, "zoom9", "Hhit.f", "i8_hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives every case a new session. The framework has already called SetUp once and will
        // call TearDown at the end, so the pair must run in this order to stay balanced.
        TearDown();
        SetUp();
        play(kStart);
        for (auto* f : c.flags) set({f});
        // The tested item goes into slot 1 with item 11 behind it, so the drop is tried with a
        // neighbour that could close up if the item were spent.
        hold({c.item, 11});
        go(c.view);
        // Cuts "rhit.f" down to "rhit", the clip whose frame is compared. The frame is read before
        // the drop, as the preset flags may already have moved the clip past frame 1.
        int frameBefore = frameOf(std::string(c.target).substr(0, std::string(c.target).find('.')));
        int slot = slotOf(c.item);
        play(std::string("drag slot:i") + std::to_string(c.item) + " onto gameMc." + c.target + "\n");
        // Time for a wrongly accepted drop to show itself in the flag, the frame or the label
        // before they are compared.
        advance(500);
        EXPECT_EQ(slotOf(c.item), slot);
        EXPECT_TRUE(shown(slot));
        EXPECT_FALSE(flag(c.flagThatMustStayFalse));
        EXPECT_EQ(frameOf(std::string(c.target).substr(0, std::string(c.target).find('.'))), frameBefore);
        EXPECT_EQ(label(), c.view);
        // posXarray is indexed by slot number and holds the resting position, so an exact match
        // means the drag left no offset behind.
        EXPECT_EQ(game().slot(slot)->x, game().posXarray[size_t(slot)]) << "the slot went home";
    }
}

// ---- the candle stands and the Matchbox ---------------------------------------------

TEST_F(Calverny, EitherCandleFitsEitherStand) {
    play(kStart);
    hold({16, 15});
    go("zoom19");
    // The flag belongs to the stand and not to the candle: item 16 on Shit1 sets i15_hit, and
    // below item 15 on Shit2 sets i16_hit.
    play("drag slot:i16 onto gameMc.Shit1.f\nwait 1100\n");
    EXPECT_TRUE(flag("i15_hit"));
    EXPECT_EQ(at("Shit1")->currentLabel(), "a");
    go("main2");
    go("zoom20");
    play("drag slot:i15 onto gameMc.Shit2.f\nwait 1100\n");
    EXPECT_TRUE(flag("i16_hit"));
    EXPECT_EQ(at("Shit2")->currentLabel(), "a");
    // Slot numbers are not negative, so a sum of 0 means that neither candle is held.
    EXPECT_EQ(slotOf(15) + slotOf(16), 0);
}

// Both stands already hold candles, so two lightings remain. The Matchbox sits between two other
// items: if its slot were freed too early, item 11 would move from slot 3 to slot 2 and the frame
// checks would show it.
TEST_F(Calverny, TheMatchboxKeepsItsSlotAcrossTheFirstLightingAndGoesAfterTheSecond) {
    play(kStart);
    set({"i15_hit", "i16_hit"});
    hold({9, calverny::kMatchbox, 11});
    const int slot = slotOf(calverny::kMatchbox);
    ASSERT_EQ(slot, 2);
    go("zoom19");
    ASSERT_EQ(at("Shit1")->currentLabel(), "a");
    play("drag slot:i12 onto gameMc.Shit1.f\n");
    EXPECT_TRUE(flag("i12_hit1"));
    // While the stand lights: hidden, still occupied, and nothing moved into it.
    EXPECT_FALSE(shown(slot));
    // placed is what keeps the slot reserved while its picture is hidden; visibility alone says
    // nothing about whether it is free.
    EXPECT_TRUE(game().placed[size_t(slot)]);
    EXPECT_EQ(game().slot(slot)->currentFrame(), calverny::kMatchbox);
    EXPECT_EQ(game().slot(3)->currentFrame(), 11);
    EXPECT_FALSE(data().inputOn());
    advance(1000);  // some 25 frames after "a1": not yet at 59
    EXPECT_FALSE(shown(slot));
    // With the 1000 ms before, 1900 ms have passed since the drop. The second lighting below waits
    // the same time in a single advance.
    advance(900);  // past frame 59 and the input-on frame 69
    EXPECT_TRUE(shown(slot));
    EXPECT_EQ(slotOf(calverny::kMatchbox), slot);
    EXPECT_TRUE(data().inputOn());
    EXPECT_EQ(label(), "zoom19") << "one candle lit: the stand stays";

    go("main2");
    go("zoom20");
    play("drag slot:i12 onto gameMc.Shit2.f\n");
    advance(1900);
    EXPECT_EQ(slotOf(calverny::kMatchbox), 0);
    // Item 11 has moved from slot 3 to slot 2, which is the closing up that the first lighting had
    // to avoid.
    EXPECT_EQ(game().slot(2)->currentFrame(), 11) << "the slots closed up";
    EXPECT_EQ(label(), "main2") << "both lit: the stand sends the level to the chapel";
    EXPECT_EQ(at("finale")->currentFrame() > 1, true) << "the finale plays";
}

// ---- inner views: the item comes back until its reward is taken -----------------------

TEST_F(Calverny, ClosingAnInnerViewSpendsItsItemOnlyAfterTheReward) {
    struct Case {
        int item;
        const char* view;
        std::initializer_list<const char*> played;  // flags that leave the reward on offer
        const char* reward;                          // path of the offered picture
        const char* taken;
    };
    // The flags bring each view to the point where its reward can be clicked; iner3 needs none.
    // The reward path is relative to gameMc.
    const Case cases[] = {
        {6, "iner1", {"i4_hit", "i5_hit"}, "rhit.ob", "hok_taken1"},
        {10, "iner2", {"i9_hit"}, "hhit.ob", "candle_taken1"},
        {17, "iner3", {}, "frog.ob", "fg_taken1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        TearDown();
        SetUp();
        play(kStart);
        for (auto* f : c.played) set({f});
        // Item 11 takes slot 1 and the tested item slot 2, so the last check can tell that
        // spending the latter left the former in place.
        hold({11, c.item});
        go("main3");
        const std::string open = "click slot:i" + std::to_string(c.item) + "\n";
        play(open);
        ASSERT_EQ(label(), c.view);
        play("click gameMc.closeBtn\n");
        EXPECT_EQ(label(), "main3");
        EXPECT_GT(slotOf(c.item), 0) << "closed before the reward: the item stays";
        EXPECT_TRUE(shown(slotOf(c.item)));
        // Opens the view a second time with the same click, which also shows that closing it early
        // left the item usable. The 800 ms let the reward reach the inventory before its flag is
        // read.
        play(open + "click gameMc." + c.reward + "\nwait 800\n");
        ASSERT_TRUE(flag(c.taken));
        play("click gameMc.closeBtn\n");
        EXPECT_EQ(label(), "main3");
        EXPECT_EQ(slotOf(c.item), 0) << "closed after the reward: the item is spent";
        EXPECT_EQ(game().slot(1)->currentFrame(), 11);
    }
}

TEST_F(Calverny, ItemSevenIsNeverGiven) {
    play(kStart);
    int offers = 0;
    for (auto& [name, sym] : session->module()->scene().symbols) {
        // The controller and the root are passed over so that only the clips inside the level are
        // built. A symbol for which make returns nothing has no class to ask and is skipped as
        // well.
        if (name == "GameMc" || name == "Calverny") continue;
        auto c = session->module()->make(name);
        if (!c) continue;
        auto check = [&](int item) {
            ++offers;
            EXPECT_NE(item, 7) << name << " offers item 7";
        };
        // Offers sit in three unrelated places, a pickup's own offer and the endings of targets
        // and dial locks, so each kind needs its own cast.
        if (auto* p = dynamic_cast<inventory::PickupClip*>(c.get())) check(p->offer().item);
        if (auto* t = dynamic_cast<inventory::TargetClip*>(c.get()))
            for (auto& o : t->spec().ending.offers) check(o.item);
        if (auto* l = dynamic_cast<inventory::DialLock*>(c.get()))
            for (auto& o : l->spec().ending.offers) check(o.item);
    }
    // Keeps the search from passing on nothing: if a cast stopped matching, its offers would go
    // unchecked and the total would fall below 16.
    EXPECT_EQ(offers, 9 + 6 + 1) << "nine pickups, six targets' rewards and the chest's Rope";
    // Looks at the other side too: no drop rule may accept item 7.
    for (auto& r : game().level().drops)
        for (int i : r.items) EXPECT_NE(i, 7);
}

// ---- locks left during their 400 ms wait ---------------------------------------------

TEST_F(Calverny, ALockLeftDuringItsWaitPlaysNothingAndShowsSolvedOnReturn) {
    // onReturn differs from view where a solved lock sends the level on: zoom8 stays and offers
    // its reward, while zoom15 leads to zoom13.
    struct Case {
        const char* view;
        const char* room;
        const int* code;
        int dials;
        const char* clue;
        const char* solved;
        const char* onReturn;  // label after coming back
    };
    const Case cases[] = {
        {"zoom8", "main1", calverny::kChestCode, 4, "Clue1_Saw", "num1_Corrected", "zoom8"},
        {"zoom15", "main4", calverny::kGardenCode, 3, "Clue2_Saw", "num2_Corrected", "zoom13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        TearDown();
        SetUp();
        play(kStart);
        set({c.clue});
        go(c.view);
        play(dialClicks(c.code, c.dials));
        // The solved flag is set by the last touch itself, before the wait ends. That is why
        // leaving early loses the animation but not the solution.
        ASSERT_TRUE(flag(c.solved));
        play("click gameMc.downbtn\n");  // within the wait
        // Well past the 400 ms wait, so a callback still pending from the abandoned view would
        // have run by now and changed the label or the input state.
        advance(1500);
        EXPECT_EQ(label(), c.room) << "nothing played after the view was left";
        EXPECT_TRUE(data().inputOn());
        go(c.view);
        // Longer than the lock's wait, so the return has time to settle whether it stays or moves
        // on.
        advance(700);
        EXPECT_EQ(label(), c.onReturn);
        if (std::string(c.view) == "zoom8") {
            EXPECT_EQ(frameOf("lock"), 20);
            EXPECT_TRUE(at("lock.ob")->visible) << "the Rope is on offer";
        } else {
            EXPECT_TRUE(flag("open1")) << "the garden door opened on the way through";
        }
    }
}

// The lock needs both the clue flag and a touch. The dials are set to the code first and the flag
// comes later, so the second wait shows that a change of flag does not make the lock test itself
// again.
TEST_F(Calverny, AMatchingSettingBeforeTheClueOpensNothingUntilTheNextTouch) {
    play(kStart);
    go("zoom8");
    play(dialClicks(calverny::kChestCode, 4) + "wait 1000\n");
    EXPECT_FALSE(flag("num1_Corrected"));
    EXPECT_EQ(frameOf("lock"), 1);
    set({"Clue1_Saw"});
    play("wait 1000\n");
    EXPECT_FALSE(flag("num1_Corrected")) << "the lock tests only on a touch";
}

// ---- clips that send the controller elsewhere end their script safely ----------------

TEST_F(Calverny, ClipsThatMoveTheLevelOnFinishSafely) {
    // The wait is chosen per row: 100 ms catches the finale while it still holds input off, and
    // 9000 ms reaches its end, where input is back on and the label is "cong".
    struct Case {
        const char* clip;
        std::initializer_list<const char*> flags;
        const char* view;
        int waitMs;
        const char* lands;
        bool inputOn;  // after the wait
    };
    const Case cases[] = {
        // The gate, then the door open on arrival, with input off until they are open.
        {"khit, the Key used", {"i8_hit"}, "zoom11", 2500, "main3", true},
        {"the garden lock, solved", {"num2_Corrected"}, "zoom15", 800, "zoom13", true},
        // The finale plays in the chapel with input off.
        {"the left stand, both lit", {"i15_hit", "i16_hit", "i12_hit1", "i12_hit2"}, "zoom19", 100, "main2", false},
        {"the right stand, both lit", {"i15_hit", "i16_hit", "i12_hit1", "i12_hit2"}, "zoom20", 100, "main2", false},
        {"the finale", {"i15_hit", "i16_hit", "i12_hit1", "i12_hit2"}, "main2", 9000, "cong", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        TearDown();
        SetUp();
        play(kStart);
        // Flags go in before the view is shown, because the clips choose their starting point from
        // them on arrival.
        for (auto* f : c.flags) set({f});
        go(c.view);
        advance(c.waitMs);
        EXPECT_EQ(label(), c.lands);
        EXPECT_EQ(data().inputOn(), c.inputOn);
        // goToView logs "no view" for a label it cannot find, so this also checks that the clip
        // asked for a view that exists.
        EXPECT_FALSE(log->contains("no view"));
    }
}

TEST_F(Calverny, TheKeyOpensTheGateOnTheFirstShowingOfTheCourtyard) {
    play(kStart);
    hold({8});
    go("main3");
    EXPECT_EQ(frameOf("gate"), 1);
    go("zoom11");
    play("drag slot:i8 onto gameMc.khit.f\nwait 1600\n");
    EXPECT_EQ(label(), "main3");
    EXPECT_GT(frameOf("gate"), 1);
    // The hotspot to main4 is not there while the gate is still opening, so the player cannot walk
    // through early. It appears once the animation has run and open2 is set.
    EXPECT_FALSE(at("gate.main4"));
    advance(2200);
    EXPECT_TRUE(flag("open2"));
    EXPECT_EQ(record("open2"), "true");
    EXPECT_TRUE(at("gate.main4"));
    go("main1");
    // Shows the room again after leaving it. Here the gate is at frame 50 at once, with no time
    // advanced.
    go("main3");
    EXPECT_EQ(frameOf("gate"), 50) << "later showings find it open";
}

// ---- view frames, record and play again ------------------------------------------------

TEST_F(Calverny, ViewFramesRecordTheirLabelWithTheirOwnExceptions) {
    // The rows form one walk and depend on their order, since a view without a script leaves the
    // values of the row before it. After main2, showing main3 keeps "main2" and "main1"; inserting
    // or moving a row changes what the later ones expect.
    play(kStart);
    struct Case {
        const char* view;
        const char* currentlabel;  // after showing it
        const char* back;          // backFrame after showing it
        bool saved;
    };
    // From zoom9 (back "main3"), step by step.
    const Case cases[] = {
        {"main1", "main1", "main3", false},  // main1 sets no back label
        {"main2", "main2", "main1", false},
        {"main3", "main2", "main1", false},  // main3 has no script
        {"main4", "main4", "main3", true},
        {"zoom12", "zoom12", "main4", true},
        {"iner2", "zoom12", "main4", false},  // inner views have no script
        {"main5", "main5", "main3", true},
    };
    // Sets backFrame to "main3" beforehand; without a known value the first row could not show
    // that main1 leaves it alone.
    go("zoom9");
    for (const Case& c : cases) {
        // Empties the store so that "saved" can only come from the view about to be shown. record
        // gives "(none)" for a key that is not stored.
        game().sharedobj.clear();
        go(c.view);
        EXPECT_EQ(data().currentlabel, c.currentlabel) << c.view;
        EXPECT_EQ(game().backFrame, c.back) << c.view;
        EXPECT_EQ(record("saved") != "(none)", c.saved) << c.view;
    }
    // The clue views store their flag under its name.
    game().sharedobj.clear();
    for (const char* clue : {"zoom5", "zoom12"}) go(clue);
    EXPECT_EQ(record("Clue1_Saw"), "true");
    EXPECT_EQ(record("Clue2_Saw"), "true");
}

// The arrow is absent from main1 and main3, not merely hidden, so the test is for a null clip.
TEST_F(Calverny, TheDownArrowShowsOnlyWhereItLeadsSomewhere) {
    play(kStart);
    for (const char* room : {"main1", "main3"}) {
        go(room);
        EXPECT_FALSE(at("downbtn")) << room;
    }
    for (const char* view : {"main2", "main4", "main5", "zoom1", "zoom20"}) {
        go(view);
        EXPECT_TRUE(at("downbtn")) << view;
    }
}

TEST_F(Calverny, PlayAgainRestartsTheControllerAndKeepsPuzzlesolved1) {
    play(kStart);
    ql::Clip* root = session->module()->root();
    // Kept to compare addresses after play again, which must reuse this object.
    GameMc* before = &game();
    set({"puzzlesolved1", "open1", "open3", "i12_hit1", "knife_taken1"});
    hold({1});
    // Showing "cong" is what clears the flags, so they are checked before the button is pressed.
    // The button then returns the level to its start screen.
    go("cong");
    EXPECT_TRUE(flag("puzzlesolved1")) << "resets leaves it alone";
    EXPECT_FALSE(flag("open1"));
    play("click gameMc.playagnbtn\n");
    EXPECT_EQ(&game(), before) << "the same controller, not a fresh one";
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_EQ(label(), "start");
    EXPECT_EQ(record("saved"), "(none)");
    play(kStart);
    EXPECT_EQ(label(), "main1");
    EXPECT_EQ(slotOf(1), 0);
    // Goes through the level's own list of flag names, so a flag added later is covered without a
    // change here. It runs after the second start, which must not set any flag either.
    for (auto& name : data().flagNames())
        if (name != "puzzlesolved1") {
            EXPECT_FALSE(flag(name)) << name;
        }
}

TEST_F(Calverny, AnUnknownOrEmptyViewIsIgnoredWithALogLine) {
    play(kStart);
    for (const char* bad : {"", "zoom99", "iner9"}) {
        // Calls goToView directly because go would treat the refusal as a failure. A refused label
        // returns false and leaves the current view standing.
        EXPECT_FALSE(game().goToView(bad));
        EXPECT_EQ(label(), "main1");
    }
    EXPECT_TRUE(log->contains("no view 'zoom99'"));
    // The down arrow with no back label (none was set yet) goes nowhere.
    go("main2");
    // Showing main2 gives the arrow a back label, so it is emptied afterwards to leave the click
    // with nowhere to go.
    game().backFrame.clear();
    std::string error;  // runLine, not play: the fault logged is what this checks
    EXPECT_TRUE(session->driver().runLine("click gameMc.downbtn", error)) << error;
    EXPECT_EQ(label(), "main2");
    EXPECT_TRUE(log->contains("no view ''"));
}

}  // namespace
