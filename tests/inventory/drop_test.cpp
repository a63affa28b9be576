// Drag and drop: every rule shape, the tests a rule makes, inner views,
// pointer leave, and what a drag or a delayed step leaves behind.
#include <gtest/gtest.h>

#include "level_fixture.hpp"
#include "ql/log.hpp"

namespace invtest {
namespace {

std::vector<int> items(Level& lv) {
    std::vector<int> out;
    for (int n = 1; n <= kSlots && lv.game()->placed[size_t(n)]; ++n) out.push_back(lv.slot(n)->item());
    return out;
}

struct DropFixture : ::testing::Test {
    void SetUp() override {
        lv.play();
    }
    void at(const std::string& view) {
        lv.game()->goToView(view);
        lv.rt.advance(50);
    }
    Level lv;
};

TEST_F(DropFixture, PlainRuleFreesTheSlotSetsTheFlagAndPlaysTheTarget) {
    lv.hold({1, 3, 2});
    at("zoom1");
    lv.drag(3, "box", 0);
    EXPECT_TRUE(lv.data().flag("axe_hit1"));
    EXPECT_EQ(lv.recordText("axe_hit1"), "true");
    EXPECT_EQ(items(lv), (std::vector<int>{1, 2}));
    EXPECT_EQ(lv.recordText("inven2"), "[true,true,2,\"i2\"]");
    EXPECT_EQ(lv.recordText("inven3"), "[]");
    EXPECT_EQ(lv.slot(2)->x, lv.game()->posXarray[2]);  // home, showing the item moved in
    ql::Clip* box = lv.at("box");
    EXPECT_TRUE(box->isPlaying());
    EXPECT_FALSE(lv.game()->mouseChildren);  // the box's frame 2
    lv.rt.advance(300);
    EXPECT_EQ(box->currentFrame(), 5);
    EXPECT_TRUE(lv.game()->mouseChildren);
    EXPECT_TRUE(lv.at("box.ob")->visible);  // offers the Cloth
}

TEST_F(DropFixture, ADropThatNoRuleTakesChangesNothing) {
    lv.hold({3, 1});
    struct Case {
        const char* view;
        int item;
        const char* onto;  // "" : empty scene
    } cases[] = {
        {"zoom1", 3, "tree"},     // wrong target
        {"zoom1", 1, "box"},      // wrong item for it
        {"zoom2", 3, "box"},      // the same name is another clip here
        {"zoom1", 3, ""},         // beside every target
        {"main1", 3, "pickA"},    // no rule in this view
    };
    for (auto& c : cases) {
        at(c.view);
        int n = lv.game()->slotOfItem(c.item);
        if (*c.onto) {
            lv.drag(c.item, c.onto);
        } else {
            lv.press(*lv.slot(n));
            lv.dragTo({600, 420});
        }
        EXPECT_EQ(items(lv), (std::vector<int>{3, 1})) << c.view << " " << c.onto;
        EXPECT_EQ(lv.slot(n)->x, lv.game()->posXarray[size_t(n)]);
        EXPECT_EQ(lv.slot(n)->y, lv.game()->posYarray[size_t(n)]);
    }
    at("zoom1");
    lv.at("box")->gotoAndStop(3);  // not waiting any more
    lv.drag(3, "box");
    EXPECT_FALSE(lv.data().flag("axe_hit1"));
    EXPECT_EQ(items(lv), (std::vector<int>{3, 1}));
}

TEST_F(DropFixture, StepRuleFillsTheFirstFreeNailWhereverOnTheTree) {
    lv.hold({1, 2});
    at("zoom1");
    ql::Clip* tree = lv.at("tree");
    lv.press(*lv.slot(2));  // the second stone, dropped on the tree's far corner
    ql::Rect b = tree->stageBounds();
    lv.dragTo({b.right() - 5, b.bottom() - 5});
    EXPECT_EQ(lv.at("tree.i1")->currentLabel(), "s2");
    EXPECT_FALSE(lv.at("tree.i1")->isPlaying());
    EXPECT_TRUE(lv.data().flag("wood_hit1"));
    EXPECT_EQ(lv.at("tree.i2")->currentFrame(), 1);
    lv.drag(1, "tree");
    EXPECT_EQ(lv.at("tree.i2")->currentLabel(), "s2");
    EXPECT_TRUE(lv.data().flag("wood_hit2"));
    EXPECT_TRUE(items(lv).empty());
}

TEST_F(DropFixture, HideOnlyRuleKeepsTheSlotUntilTheClipDecides) {
    lv.hold({1, 4, 3});
    at("zoom1");
    lv.drag(1, "tree");
    lv.drag(4, "tree");  // strikes nail 1 (on "s2")
    EXPECT_TRUE(lv.data().flag("hammer_hit1"));
    EXPECT_EQ(lv.recordText("hammer_hit1"), "true");
    EXPECT_EQ(items(lv), (std::vector<int>{4, 3}));  // kept in place, hidden
    EXPECT_FALSE(lv.slot(1)->visible);
    EXPECT_TRUE(lv.at("tree.i1")->isPlaying());
    lv.rt.advance(200);  // the nail's frame 5 shows it again
    EXPECT_TRUE(lv.slot(1)->visible);
    EXPECT_EQ(items(lv), (std::vector<int>{4, 3}));
}

// With compaction the hide-only rule rewrites the record of every slot, as a
// rule that frees its slot does; the hidden slot stays where it is.
TEST(HideOnlyCompact, TheKeptSlotStaysAndTheRecordIsRewritten) {
    for (bool compact : {false, true}) {
        Level lv([compact](LevelDef& d) {
            for (DropRule& r : d.drops)
                if (r.shape == DropShape::HideOnly) r.compact = compact;
        });
        lv.play();
        lv.hold({1, 4, 3});
        lv.click("zoom1");
        lv.drag(1, "tree");
        lv.game()->sharedobj.setSlotFree(2);  // a stale entry that only a rewrite mends
        lv.drag(4, "tree");
        EXPECT_TRUE(lv.data().flag("hammer_hit1"));
        EXPECT_FALSE(lv.slot(1)->visible);
        EXPECT_TRUE(lv.game()->placed[1]);
        EXPECT_EQ(lv.slot(2)->currentFrame(), 3);
        EXPECT_EQ(lv.recordText("inven2"), compact ? "[true,true,3,\"i3\"]" : "[]") << "compact " << compact;
    }
}

TEST_F(DropFixture, SocketRuleFillsTheFirstFreeSocketAndMovesOn300msLater) {
    lv.hold({2, 1});
    at("zoom2");
    ql::Clip* box = lv.at("box");
    EXPECT_FALSE(box->child("c1")->visible);
    lv.drag(1, "box");  // whichever stone comes first takes socket 1
    EXPECT_TRUE(lv.data().flag("stone_hit1"));
    EXPECT_TRUE(box->child("c1")->visible);
    EXPECT_FALSE(box->child("c2")->visible);
    lv.drag(2, "box");
    EXPECT_TRUE(lv.data().flag("stone_hit2"));
    EXPECT_TRUE(lv.data().flag("stonesolved"));
    EXPECT_EQ(lv.recordText("stonesolved"), "true");
    EXPECT_EQ(box->currentFrame(), 1);  // not at once
    lv.rt.advance(200);
    EXPECT_EQ(box->currentFrame(), 1);
    lv.rt.advance(100);
    EXPECT_GE(box->currentFrame(), 2);
    lv.rt.advance(300);
    EXPECT_EQ(box->currentFrame(), 6);
    EXPECT_TRUE(lv.at("box.ob")->visible);
}

TEST_F(DropFixture, AFullBoxLeftWithinItsWaitShowsSolvedOnReturn) {
    lv.hold({1, 2});
    at("zoom2");
    lv.drag(1, "box");
    lv.drag(2, "box");
    lv.click("downbtn");  // leaves before the 300 ms
    EXPECT_EQ(lv.game()->currentLabel(), "main2");
    lv.rt.advance(1000);
    EXPECT_TRUE(lv.game()->mouseChildren);
    at("zoom2");
    EXPECT_EQ(lv.at("box")->currentFrame(), 6);
    EXPECT_TRUE(lv.game()->mouseChildren);
}

TEST_F(DropFixture, SocketPerItemTakesEachItemInItsOwnSocket) {
    lv.hold({3, 4});
    at("zoom2");
    ql::Clip* box2 = lv.at("box2");
    lv.drag(4, "box2");
    EXPECT_TRUE(lv.data().flag("sym_hit2"));
    EXPECT_FALSE(lv.data().flag("sym_hit1"));
    EXPECT_TRUE(box2->child("c2")->visible);
    EXPECT_FALSE(box2->child("c1")->visible);
    lv.drag(3, "box2");
    EXPECT_TRUE(lv.data().flag("symsolved"));
    lv.rt.advance(350);
    EXPECT_EQ(box2->currentLabel(), "s2");  // goes there and stops
    EXPECT_FALSE(box2->isPlaying());
    at("main1");
    at("zoom2");
    EXPECT_EQ(lv.at("box2")->currentLabel(), "s2");
}

TEST_F(DropFixture, HitAreaIsANamedChildOfTheTarget) {
    lv.hold({5, 6});
    lv.press(*lv.slot(1));  // the Stick opens its inner view
    lv.rt.pointerUp(0, 0);
    ASSERT_EQ(lv.game()->currentLabel(), "iner1");
    lv.drag(6, "lockbox");  // the middle of the lock, not its hole
    EXPECT_FALSE(lv.data().flag("key_hit1"));
    lv.drag(6, "lockbox.hole");
    EXPECT_TRUE(lv.data().flag("key_hit1"));
}

TEST_F(DropFixture, InnerViewOpensClosesAndSpendsItsItem) {
    lv.hold({1, 5, 6});
    lv.click("zoom1");
    lv.press(*lv.slot(2));
    EXPECT_EQ(lv.game()->currentLabel(), "iner1");
    EXPECT_FALSE(lv.slot(2)->visible);
    EXPECT_EQ(lv.game()->lastobj, "i2");
    lv.rt.pointerUp(0, 0);
    EXPECT_EQ(lv.slot(2)->x, lv.game()->posXarray[2]);
    // Inside the view the Stick does nothing; other items still drag.
    lv.game()->visiblefalse(1);  // compaction moves the hidden slot and lastobj with it
    EXPECT_EQ(lv.game()->lastobj, "i1");
    EXPECT_FALSE(lv.slot(1)->visible);
    lv.click("closeBtn");
    EXPECT_EQ(lv.game()->currentLabel(), "zoom1");
    EXPECT_TRUE(lv.slot(1)->visible);
    EXPECT_EQ(items(lv), (std::vector<int>{5, 6}));

    lv.press(*lv.slot(1));
    lv.rt.pointerUp(0, 0);
    lv.drag(6, "lockbox.hole");
    ASSERT_TRUE(lv.data().flag("key_hit1"));
    lv.rt.advance(100);
    lv.click("closeBtn");  // its product used: the Stick is spent
    EXPECT_TRUE(items(lv).empty());
}

// A rule that needs flags refuses the drop, leaving the item in its slot,
// until every one of them is set.
TEST(DropNeeds, ARuleWaitsForEveryFlagItNeeds) {
    Level lv([](LevelDef& d) { d.drops[0].needs = {"Clue1_Saw", "sym_hit1"}; });  // the Axe on the box
    lv.play();
    lv.hold({3});
    lv.click("zoom1");
    for (const char* f : {"Clue1_Saw", "sym_hit1"}) {
        lv.drag(3, "box");
        EXPECT_FALSE(lv.data().flag("axe_hit1")) << "before " << f;
        EXPECT_EQ(items(lv), (std::vector<int>{3}));
        EXPECT_EQ(lv.at("box")->currentFrame(), 1);
        lv.data().setFlag(f);
    }
    lv.drag(3, "box");
    EXPECT_TRUE(lv.data().flag("axe_hit1"));
    EXPECT_TRUE(items(lv).empty());
}

// Several spent rules for the item that opened the view all apply, though the
// first removal compacts another item into that item's slot.
TEST(SpentRules, EveryRuleOfTheOpeningItemApplies) {
    Level lv([](LevelDef& d) { d.spentRules = {{5, "key_hit1", 5}, {5, "key_hit1", 3}}; });
    lv.play();
    lv.hold({5, 3, 1});
    lv.press(*lv.slot(1));  // the Stick opens its view
    lv.rt.pointerUp(0, 0);
    ASSERT_EQ(lv.game()->currentLabel(), "iner1");
    lv.data().setFlag("key_hit1");
    lv.click("closeBtn");
    EXPECT_EQ(items(lv), (std::vector<int>{1}));
}

// The two readings of the spent-item rules: the item that opened the view, or
// what the slot holds at each rule once a removal has moved the next item down.
TEST(SpentRules, EachRuleReadsTheSlotAfreshOnlyInThatForm) {
    struct Case {
        const char* what;
        SpentReading reading;
        std::vector<SpentRule> rules;
        std::vector<int> held, left;
    };
    const Case cases[] = {
        {"once: both rules of the Stick apply", SpentReading::Once, {{5, "key_hit1", 5}, {5, "key_hit1", 3}}, {5, 3, 1}, {1}},
        {"each rule: the Axe moved down is no Stick", SpentReading::EachRule, {{5, "key_hit1", 5}, {5, "key_hit1", 3}}, {5, 3, 1}, {3, 1}},
        {"once: the Key moved down meets no rule", SpentReading::Once, {{5, "key_hit1", 5}, {6, "key_hit1", 6}}, {5, 6, 1}, {6, 1}},
        {"each rule: the Key moved down is spent too", SpentReading::EachRule, {{5, "key_hit1", 5}, {6, "key_hit1", 6}}, {5, 6, 1}, {1}},
    };
    for (const Case& c : cases) {
        Level lv([&c](LevelDef& d) {
            d.spentRules = c.rules;
            d.spentReading = c.reading;
        });
        lv.play();
        lv.hold(c.held);
        lv.press(*lv.slot(1));  // the Stick opens its view
        lv.rt.pointerUp(0, 0);
        ASSERT_EQ(lv.game()->currentLabel(), "iner1") << c.what;
        lv.data().setFlag("key_hit1");
        lv.click("closeBtn");
        EXPECT_EQ(items(lv), c.left) << c.what;
    }
}

TEST_F(DropFixture, InsideAnInnerViewItsItemDoesNothingAndOthersDrag) {
    lv.hold({5, 6});
    lv.press(*lv.slot(1));
    lv.rt.pointerUp(0, 0);
    ASSERT_EQ(lv.game()->currentLabel(), "iner1");
    lv.game()->visibletrue(5);  // shown again, so it can be pressed here
    lv.press(*lv.slot(1));
    EXPECT_EQ(lv.rt.dragged(), nullptr);
    EXPECT_EQ(lv.game()->lastFrame, "main1");
    lv.rt.pointerUp(0, 0);
    EXPECT_EQ(lv.game()->currentLabel(), "iner1");
    lv.press(*lv.slot(2));
    EXPECT_EQ(lv.rt.dragged(), lv.slot(2));
    lv.rt.pointerUp(0, 0);
}

TEST_F(DropFixture, ADragThatLeavesTheWindowStopsWhereItIs) {
    lv.hold({3});
    at("zoom1");
    lv.press(*lv.slot(1));
    lv.rt.pointerMove(400, 300);
    lv.rt.pointerLeave();
    EXPECT_FALSE(lv.game()->clicked);
    ql::Point left{lv.slot(1)->x, lv.slot(1)->y};
    lv.rt.pointerMove(100, 100);
    lv.rt.advance(100);
    EXPECT_EQ(lv.slot(1)->x, left.x);
    EXPECT_TRUE(lv.slot(1)->visible);
    lv.rt.pointerUp(100, 100);  // no press under way: no rule
    EXPECT_FALSE(lv.data().flag("axe_hit1"));
    lv.press(*lv.slot(1));
    lv.rt.pointerUp(Level::centre(*lv.slot(1)).x, Level::centre(*lv.slot(1)).y);
    EXPECT_EQ(lv.slot(1)->x, lv.game()->posXarray[1]);
}

// A lock or a socket box may switch input off while a slot is dragged. In
// every listener form the drag hears its own release, whether the release
// comes while input is off or after it is back; the next click is then the
// player's own.
TEST(DropWhileInputIsOff, TheDragHearsItsReleaseInEveryListenerForm) {
    for (ListenerForm form : {ListenerForm::Stage, ListenerForm::Controller})
        for (bool releaseWhileOff : {true, false}) {
            SCOPED_TRACE(std::string(form == ListenerForm::Stage ? "stage" : "controller") +
                         (releaseWhileOff ? ", release while input is off" : ", release after input is back"));
            Level lv([form](LevelDef& d) { d.listeners = form; });
            lv.play();
            lv.game()->goToView("zoom1");
            lv.rt.advance(50);
            lv.hold({3});
            GameMc* g = lv.game();
            lv.press(*lv.slot(1));
            ASSERT_EQ(lv.rt.dragged(), lv.slot(1));
            g->enablefalse();  // an animation starts under the drag
            if (!releaseWhileOff) g->enabletrue();
            lv.dragTo(Level::centre(*lv.at("box")), 0);
            EXPECT_EQ(lv.rt.dragged(), nullptr);
            EXPECT_FALSE(g->clicked);
            EXPECT_TRUE(lv.data().flag("axe_hit1")) << "the drop was tested";
            g->enabletrue();
            lv.rt.advance(400);  // the box has played its reward
            lv.click("downbtn");
            EXPECT_EQ(g->currentLabel(), "main1") << "the next click is not spent ending the drag";
        }
}

TEST(DropQuit, ADragAndADelayedStepLeaveNothingRunning) {
    Level lv;
    lv.play();
    lv.hold({1, 2, 3});
    lv.game()->goToView("zoom2");
    lv.drag(1, "box");
    lv.drag(2, "box");  // the box's 300 ms step is pending
    lv.press(*lv.slot(1));
    lv.rt.pointerMove(300, 200);  // and a drag under way
    ql::ModuleId id = lv.module->id();
    lv.rt.unload(*lv.module);
    EXPECT_EQ(lv.rt.scheduler().pendingFor(id), 0u);
    EXPECT_EQ(lv.rt.dragged(), nullptr);
    lv.rt.pointerMove(310, 210);
    lv.rt.pointerUp(310, 210);
    lv.rt.advance(1000);
    lv.module.reset();
}

}  // namespace
}  // namespace invtest
