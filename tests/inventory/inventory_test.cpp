// The 49 slots: compaction, the first free slot, the pickup flight, hover
// names, the slot window, and the record entries they write.
#include <gtest/gtest.h>

#include "level_fixture.hpp"
#include "ql/log.hpp"
#include "ql/tween.hpp"

namespace invtest {
namespace {

// One slot of a pattern: an item, occupied and shown ('o'), occupied and
// hidden ('h', its inner view open), or free ('.', still showing a frame).
struct S {
    // Doubles as the clip frame and the number in the id: lay() shows frame 3 and the name "i3"
    // for item 3.
    int item;
    // occupied() can also report '!', which lay() is never given.
    char state;
};

// Sets the slots directly and writes no record entry, so the record keeps its earlier contents
// until a call on the game rewrites it. Slots past the end of the pattern become free on frame 1,
// which lets a test reuse one level without leftovers from the previous pattern.
void lay(Level& lv, const std::vector<S>& pattern) {
    GameMc* g = lv.game();
    for (int n = 1; n <= kSlots; ++n) {
        // Slots and placed count from 1 but the pattern counts from 0, so slot 1 takes pattern[0].
        S s = size_t(n) <= pattern.size() ? pattern[size_t(n - 1)] : S{1, '.'};
        containermc* c = lv.slot(n);
        c->gotoAndStop(s.item);
        c->strName = itemId(s.item);
        c->visible = s.state == 'o';
        g->placed[size_t(n)] = s.state != '.';
    }
}

// Reads the slots back in the form lay() takes, leaving out free hidden ones. Gaps therefore
// vanish from the result, and an entry's index gives its slot number only when the items are
// packed from slot 1. A free slot that is visible comes back as '!', which matches no expected
// list and so makes the comparison fail.
std::vector<S> occupied(Level& lv) {
    std::vector<S> out;
    for (int n = 1; n <= kSlots; ++n)
        if (lv.game()->placed[size_t(n)]) out.push_back({lv.slot(n)->item(), lv.slot(n)->visible ? 'o' : 'h'});
        else if (lv.slot(n)->visible) out.push_back({lv.slot(n)->item(), '!'});  // a free slot must not show
    return out;
}

// EXPECT_EQ on vectors of S needs this comparison; the operator below makes a failure print as
// "3o" rather than raw bytes.
bool operator==(const S& a, const S& b) { return a.item == b.item && a.state == b.state; }
std::ostream& operator<<(std::ostream& o, const S& s) { return o << s.item << s.state; }

TEST(Rearrange, ClosesTheGapAndRewritesTheRecord) {
    struct Case {
        const char* what;
        std::vector<S> before, after;
        std::string lastobj;
    };
    // Index 9 is slot 10 and index 48 is slot 49. Freeing slot 10 leaves 48 items: 47 of item 2,
    // then item 6, which must move from slot 49 to slot 48. This covers a shift that runs to the
    // very last slot.
    std::vector<S> full(kSlots, S{2, 'o'});
    std::vector<S> fullGap = full;
    fullGap[9] = {2, '.'};
    fullGap[48] = {6, 'o'};
    std::vector<S> fullAfter(kSlots - 2, S{2, 'o'});
    fullAfter.push_back({6, 'o'});
    Case cases[] = {
        {"middle used", {{1, 'o'}, {2, '.'}, {3, 'o'}}, {{1, 'o'}, {3, 'o'}}, ""},
        {"first used", {{4, '.'}, {2, 'o'}, {3, 'o'}, {6, 'o'}}, {{2, 'o'}, {3, 'o'}, {6, 'o'}}, ""},
        {"hidden slot follows its item", {{1, '.'}, {2, 'o'}, {5, 'h'}}, {{2, 'o'}, {5, 'h'}}, "i2"},
        {"no gap", {{1, 'o'}, {2, 'o'}}, {{1, 'o'}, {2, 'o'}}, ""},
        {"empty", {}, {}, ""},
        {"free slots keep their old frame hidden", {{3, 'o'}, {5, '.'}, {6, '.'}}, {{3, 'o'}}, ""},
        {"a gap in a full inventory", fullGap, fullAfter, ""},
    };
    for (auto& c : cases) {
        Level lv;
        lv.play();
        lay(lv, c.before);
        // Cleared so that a value found afterwards was set by rearrange(). In the hidden case item
        // 5 moves from slot 3 to slot 2, and lastobj becomes "i2": here it names the slot, not the
        // item.
        lv.game()->lastobj.clear();
        lv.game()->rearrange();
        EXPECT_EQ(occupied(lv), c.after) << c.what;
        EXPECT_EQ(lv.game()->lastobj, c.lastobj) << c.what;
        for (int n = 1; n <= kSlots; ++n) {
            // A free slot must be recorded as an empty list. An occupied one holds two true
            // values, the item and its id, so item 3 gives [true,true,3,"i3"]. A hidden slot is
            // expected in the same form, so its hiding is not recorded.
            std::string want = "[]";
            if (size_t(n) <= c.after.size())
                want = "[true,true," + std::to_string(c.after[size_t(n - 1)].item) + ",\"i" +
                       std::to_string(c.after[size_t(n - 1)].item) + "\"]";
            ASSERT_EQ(lv.recordText("inven" + std::to_string(n)), want) << c.what << " slot " << n;
        }
    }
}

TEST(Inventory, FirstFreeSlot) {
    // A hidden slot still counts as taken, so the second pattern gives 4, while a gap is found
    // before the end, giving 2. With all slots taken the answer is 0, which is no valid slot
    // number.
    struct Case {
        std::vector<S> pattern;
        int first;
    } cases[] = {{{}, 1}, {{{1, 'o'}, {2, 'o'}, {3, 'h'}}, 4}, {{{1, 'o'}, {2, '.'}, {3, 'o'}}, 2},
                 {std::vector<S>(kSlots, S{1, 'o'}), 0}};
    Level lv;
    lv.play();
    for (auto& c : cases) {
        lay(lv, c.pattern);
        EXPECT_EQ(lv.game()->checkEmptyPlace(), c.first);
    }
}

TEST(Inventory, VisibleFalseAndTrueFindTheItemFirst) {
    Level lv;
    lv.play();
    GameMc* g = lv.game();
    lay(lv, {{1, 'o'}, {3, 'h'}, {2, 'o'}, {6, '.'}});
    g->visiblefalse(6);  // not held; only a free slot still shows it
    EXPECT_EQ(occupied(lv), (std::vector<S>{{1, 'o'}, {3, 'h'}, {2, 'o'}}));
    EXPECT_EQ(lv.recordText("inven4"), "[]");
    g->visibletrue(6);  // a free slot is never turned back into an item
    EXPECT_EQ(occupied(lv), (std::vector<S>{{1, 'o'}, {3, 'h'}, {2, 'o'}}));
    g->visibletrue(3);
    EXPECT_EQ(occupied(lv), (std::vector<S>{{1, 'o'}, {3, 'o'}, {2, 'o'}}));
    // Freeing slot 1 also closes the gap: items 3 and 2 move up to slots 1 and 2, and the entry
    // for slot 3 becomes empty.
    g->visiblefalse(1);
    EXPECT_EQ(occupied(lv), (std::vector<S>{{3, 'o'}, {2, 'o'}}));
    EXPECT_EQ(lv.recordText("inven1"), "[true,true,3,\"i3\"]");
    EXPECT_EQ(lv.recordText("inven3"), "[]");
    // Numbers outside the fixture's items 1 to 6 must be ignored, leaving the slots as they were.
    g->visiblefalse(0);
    g->visibletrue(99);
    EXPECT_EQ(occupied(lv), (std::vector<S>{{3, 'o'}, {2, 'o'}}));
}

TEST(Pickup, FliesIntoTheFirstFreeSlotWithInputOffUntilItPopsIn) {
    Level lv;
    lv.play();
    GameMc* g = lv.game();
    // The Axe takes slot 1, so the flight has to aim at slot 2.
    lv.hold({3});
    ql::LogCapture log;
    lv.click("pickA.ob");  // +50 ms
    EXPECT_FALSE(lv.at("pickA.ob")->visible);
    EXPECT_FALSE(g->mouseChildren);
    EXPECT_TRUE(g->flightUnderWay());
    EXPECT_FALSE(lv.data().flag("stone_taken1"));  // set on arrival, not at the click
    EXPECT_EQ(lv.audio->countPlays("itemcollect"), 1u);
    EXPECT_TRUE(log.contains("++++++++++++++++++++++++++ stone_taken1"));
    lv.rt.advance(500);
    EXPECT_TRUE(lv.data().flag("stone_taken1"));
    EXPECT_FALSE(g->flightUnderWay());
    EXPECT_EQ(lv.slot(2)->item(), 1);
    EXPECT_EQ(lv.slot(2)->strName, "i1");
    EXPECT_TRUE(lv.slot(2)->visible);
    EXPECT_FALSE(g->mouseChildren);  // popping in
    lv.rt.advance(200);
    EXPECT_TRUE(g->mouseChildren && g->mouseEnabled);
    EXPECT_EQ(lv.slot(2)->scaleX, 1);
    EXPECT_EQ(lv.recordText("inven2"), "[true,true,1,\"i1\"]");
    EXPECT_EQ(lv.recordText("stone_taken1"), "true");
    EXPECT_EQ(lv.recordText("saved"), "\"saved\"");
}

TEST(Pickup, AimsAtTheSlotAsScrolled) {
    Level lv;
    lv.play();
    GameMc* g = lv.game();
    lay(lv, std::vector<S>(12, S{2, 'o'}));
    // nums takes the final position at once while the container is still on its way. The flight
    // must aim by nums, or it would land where the slot was when the click came.
    g->update(1);  // the container starts moving to the bottom
    double target = g->nums;
    EXPECT_LT(target, 0);
    lv.click("pickA.ob");
    // Sharing ownership keeps the clip readable after the flight has taken it off the stage.
    std::shared_ptr<ql::Clip> copy;  // kept to read where it landed
    for (auto& c : g->children())
        if (c->symbol() && c->symbol()->name == "tweenMc") copy = c;
    ASSERT_TRUE(copy);
    lv.rt.advance(800);
    EXPECT_TRUE(copy->removed());
    EXPECT_EQ(copy->x, lv.at("mcContent")->x + 70);
    EXPECT_EQ(copy->y, target + lv.slot(13)->y + 70);
    EXPECT_EQ(copy->scaleX, 0.5);
    EXPECT_EQ(lv.slot(13)->item(), 1);
}

TEST(Pickup, AFullInventoryLeavesTheItemOnOffer) {
    Level lv;
    lv.play();
    GameMc* g = lv.game();
    lay(lv, std::vector<S>(kSlots, S{2, 'o'}));
    ql::LogCapture log;
    lv.click("pickA.ob");
    lv.rt.advance(800);
    EXPECT_TRUE(log.contains("no free slot"));
    EXPECT_FALSE(lv.data().flag("stone_taken1"));
    EXPECT_TRUE(g->mouseChildren);
    EXPECT_EQ(occupied(lv), std::vector<S>(kSlots, S{2, 'o'}));
    // Leaving the view and coming back shows that the refused pickup, whose flag was never set, is
    // offered anew.
    lv.click("main2");
    lv.click("main1");
    EXPECT_TRUE(lv.at("pickA.ob")->visible);  // offered again
}

TEST(Pickup, QuittingDuringTheFlightLeavesNothingRunning) {
    auto lv = std::make_unique<Level>();
    lv->play();
    lv->click("pickA.ob");
    lv->rt.advance(200);
    // Read before unloading, because the scheduler is asked about this module afterwards.
    ql::ModuleId id = lv->module->id();
    lv->rt.unload(*lv->module);
    EXPECT_EQ(lv->rt.scheduler().pendingFor(id), 0u);
    lv->rt.advance(2000);
    // The service may not exist, in which case no tween can be running.
    auto* tweens = lv->rt.service<ql::TweenService>();
    EXPECT_TRUE(!tweens || tweens->running() == 0);
    // With the pointer empty, the fixture's destructor does not unload the module a second time.
    lv->module.reset();
}

TEST(Inventory, HoverShowsTheShownName) {
    Level lv;
    lv.play();
    lv.take("pickA");
    lv.take("pickB");
    lv.take("pickC");
    auto* txt = lv.game()->childAs<ql::TextField>("txtObject");
    ql::Point p = Level::centre(*lv.slot(2));
    lv.rt.pointerMove(p.x, p.y);
    // Items 1 and 2 share the shown name "Stone", so the text alone cannot tell them apart;
    // strName confirms that slot 2 holds item 2.
    EXPECT_EQ(txt->text, "Stone");
    EXPECT_EQ(lv.slot(2)->strName, "i2");
    p = Level::centre(*lv.slot(3));
    lv.rt.pointerMove(p.x, p.y);
    EXPECT_EQ(txt->text, "Axe");
    lv.rt.pointerMove(300, 300);
    EXPECT_EQ(txt->text, "");
}

TEST(Inventory, SlotsSitInA450HighWindowAndTheDraggedOneAboveTheScene) {
    Level lv;
    lv.play();
    lv.hold({1});
    ql::Clip* content = lv.at("mcContent");
    ASSERT_TRUE(content->clipRect);
    EXPECT_EQ(content->clipRect->y, 0);
    EXPECT_EQ(content->clipRect->h, 450);
    lv.press(*lv.slot(1));
    lv.rt.pointerMove(200, 300);
    // While dragged, the slot leaves the clipped container. The release must put it back inside as
    // well as restore its position, since its home coordinates belong to that container.
    EXPECT_FALSE(content->contains(lv.slot(1)));  // not cut by the window
    EXPECT_EQ(lv.rt.hitTest(200, 300), lv.slot(1));
    lv.rt.pointerUp(200, 300);
    EXPECT_TRUE(content->contains(lv.slot(1)));
    EXPECT_EQ(lv.slot(1)->x, lv.game()->posXarray[1]);
    EXPECT_EQ(lv.slot(1)->y, lv.game()->posYarray[1]);
}

TEST(Inventory, ScrollbarMovesTheContainer) {
    Level lv;
    lv.play();
    ql::Clip* box = lv.at("mcContent.mcContainer");
    ASSERT_TRUE(box);
    lv.game()->update(1);
    // Slot 49 starts at 48 * 100 and is 80 high, so the content ends at 4880. Less the 450 of the
    // window, full scroll is -4430, which puts the last slot's lower edge on the window's.
    EXPECT_EQ(lv.game()->nums, -(48 * 100 + 80 - 450));
    lv.rt.advance(600);
    EXPECT_EQ(box->y, lv.game()->nums);
    lv.game()->update(0);
    lv.rt.advance(600);
    EXPECT_EQ(box->y, 0);
}

// The fixture's window shows slots 1 to 4 whole; slot 5 (400 to 480) is cut.
TEST(Inventory, AMarkShowsWhileItemsLieBelowTheWindow) {
    struct Case {
        const char* what;
        std::vector<S> pattern;
        // A fraction of the full scroll, from 0 at the top to 1 at the bottom.
        double scroll;
        bool shown;
    };
    // Slot 4 ends at 380, inside the 450 window, while slot 5 ends at 480, so the fifth item is
    // the first to bring up the mark. An occupied slot that is hidden does not count.
    const std::vector<Case> cases = {
        {"four in view", std::vector<S>(4, S{2, 'o'}), 0, false},
        {"a fifth, cut by the window", std::vector<S>(5, S{2, 'o'}), 0, true},
        {"the fifth hidden by its inner view", {{2, 'o'}, {2, 'o'}, {2, 'o'}, {2, 'o'}, {5, 'h'}}, 0, false},
        {"scrolled to the bottom", std::vector<S>(12, S{2, 'o'}), 1, false},
        {"twelve from the top", std::vector<S>(12, S{2, 'o'}), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level lv;
        lv.play();
        ql::Clip* mark = lv.at("moreBelow");
        ASSERT_TRUE(mark);
        EXPECT_FALSE(mark->visible);
        EXPECT_FALSE(mark->mouseEnabled);  // taps reach the slot under it
        lay(lv, c.pattern);
        // lay() does not refresh the mark; this call does. No time passes before the check, so the
        // mark must follow the scroll target rather than the moving container.
        lv.game()->update(c.scroll);
        EXPECT_EQ(mark->visible, c.shown);
    }
}

TEST(Inventory, TheMarkFollowsPickupsAndRemovals) {
    Level lv;
    lv.play();
    ql::Clip* mark = lv.at("moreBelow");
    ASSERT_TRUE(mark);
    lay(lv, std::vector<S>(4, S{2, 'o'}));
    lv.game()->restore();
    EXPECT_FALSE(mark->visible);
    lv.take("pickA");  // lands in slot 5
    EXPECT_EQ(lv.slot(5)->item(), 1);
    EXPECT_TRUE(mark->visible);
    // Four slots hold item 2, but one call removes just one of them. Five items become four, the
    // last ending at 380, so nothing lies below the window any more.
    lv.game()->visiblefalse(2);  // one spent: the rest close up into view
    EXPECT_FALSE(mark->visible);
}

}  // namespace
}  // namespace invtest
