// Clip roles rebuilt from the flags when their view is entered again.
#include "tiny.hpp"

using tiny::Game;

namespace {
void reenter(Game& g, const std::string& label) {
    g.go("page1");
    g.go(label);
}
bool hasNamed(ql::Clip& c, ql::Ev ev, ql::Clip& owner, const std::string& key) {
    return c.hasHandler(ev, ql::HandlerKey::named(&owner, key));
}
}  // namespace

TEST(BoardRoles, TakenPickupStaysHidden) {
    Game g;
    g.play();
    g.take("p1", "p1");
    g.click("nex");
    g.click("prev");
    EXPECT_FALSE(g.shown("p1"));
    EXPECT_TRUE(g.shown("p2"));
    EXPECT_TRUE(g.at("p2")->buttonMode);
}

TEST(BoardRoles, OpenerCutShortShowsOpenAndOffersUntilTaken) {
    Game g;
    g.play();
    g.click("nex");
    g.click("nex");
    g.click("chest");
    EXPECT_TRUE(g.flag("chest_open"));
    EXPECT_EQ(g.at("chest")->currentFrame(), 2);
    g.click("prev");  // left before the animation ends
    g.click("nex");
    EXPECT_EQ(g.at("chest")->currentLabel(), "end");
    EXPECT_TRUE(g.shown("chest.tool"));
    g.take("chest.tool", "tool");
    g.click("prev");
    g.click("nex");
    EXPECT_EQ(g.at("chest")->currentLabel(), "end");
    EXPECT_FALSE(g.shown("chest.tool"));  // taken once, never offered again
}

TEST(BoardRoles, SocketTargetShowsPlacedItemsOnReentry) {
    Game g;
    g.play();
    g.give({"p1", "p2"});
    g.go("z1");
    g.drag("p1", "box");
    reenter(g, "z1");
    EXPECT_EQ(g.at("box")->currentFrame(), 1);
    EXPECT_TRUE(g.shown("box.p1"));
    EXPECT_FALSE(g.shown("box.p2"));
    g.drag("p2", "box");
    reenter(g, "z1");  // left while it played: the flags say it is done
    EXPECT_EQ(g.at("box")->currentLabel(), "end");
    EXPECT_TRUE(g.shown("box.card"));  // untaken: offered again
}

TEST(BoardRoles, PlayedTargetLeftWhileAnimatingShowsItsEnd) {
    Game g;
    g.play();
    g.give({"lens"});
    g.go("z2");
    g.drag("lens", "clue");
    EXPECT_TRUE(g.at("clue")->isPlaying());
    EXPECT_TRUE(g.flag("clue1_seen"));  // seen once the reveal has begun
    reenter(g, "z2");
    EXPECT_EQ(g.at("clue")->currentLabel(), "end");
    EXPECT_TRUE(g.flag("clue1_seen"));
}

// Dial targets: c1 on frame 2, c2 on frame 3; the lock needs clue1_seen.
TEST(BoardRoles, DialLockOpensOnThePressThatCompletesItOnlyWithItsClues) {
    Game g;
    g.play();
    g.go("z3");
    EXPECT_TRUE(g.flag("z3_seen"));  // a frame that sets a flag each time it shows
    for (const char* dial : {"lock.c1", "lock.c2", "lock.c2"}) g.click(dial);
    EXPECT_TRUE(dynamic_cast<board::DialLock&>(*g.at("lock")).onTargets());
    EXPECT_EQ(g.at("lock")->currentFrame(), 1);  // no clue seen: never opens
    for (int i = 0; i < 4; ++i) g.click("lock.c1");
    EXPECT_EQ(g.at("lock.c1")->currentFrame(), 3);  // holds on its last face

    reenter(g, "z3");
    EXPECT_EQ(g.at("lock.c1")->currentFrame(), 1);
    g.lvl().setFlag("clue1_seen");
    g.click("lock.c1");
    g.click("lock.c2");
    EXPECT_FALSE(g.flag("lock_apply"));
    g.click("lock.c2");
    EXPECT_TRUE(g.flag("lock_apply"));
    g.rt.advance(500);
    EXPECT_EQ(g.at("lock")->currentLabel(), "end");
    EXPECT_TRUE(g.shown("lock.map"));

    reenter(g, "z3");  // solved: straight to its end, the item offered again
    EXPECT_EQ(g.at("lock")->currentLabel(), "end");
    g.take("lock.map", "map");
    reenter(g, "z3");
    EXPECT_FALSE(g.shown("lock.map"));
}

TEST(BoardRoles, TakingAnItemSpendsOthersAndSetsItsFlags) {
    Game g;
    g.play();
    g.give({"l1", "l2"});
    g.lvl().setFlag("close_ban");
    g.give({"reward"});
    EXPECT_FALSE(g.shown("board.l1") || g.shown("board.l2"));
    EXPECT_FALSE(g.flag("close_ban"));
}

// Levels rely on each shared class collecting its own item.
TEST(BoardRoles, SharedPickupClassesCollectTheirItems) {
    const std::pair<const char*, const char*> shared[] = {
        {"Symbol10copy5_35", "p1"}, {"Symbol10copy7_48", "p2"}, {"Symbol28copy3_3", "lens"},
        {"Symbol3copy3_69", "s1"},  {"Symbol3copy4_93", "s2"},  {"Symbol3copy5_94", "s3"},
        {"Symbol7copy_56", "l1"},   {"Symbol7copy2_55", "l2"},  {"Symbol8copy2_86", "n1"},
        {"Symbol9_58", "hammer"},   {"Symbol19_78", "stick"},   {"Symbol40_229", "b1"},
        {"Symbol1copy2_54", "b2"},  {"Symbol49_89", "s4"},
    };
    ql::ModuleDef def;
    board::registerSharedClasses(def);
    for (auto& [cls, item] : shared) {
        ASSERT_TRUE(def.classes.count(cls)) << cls;
        auto clip = def.classes.at(cls)();
        auto* pickup = dynamic_cast<board::Pickup*>(clip.get());
        ASSERT_TRUE(pickup) << cls;
        EXPECT_EQ(pickup->item(), item) << cls;
    }
    for (const char* cls : {"btn1_34", "Symbol130_27", "Symbol130_29"}) EXPECT_TRUE(def.classes.count(cls)) << cls;
}

// The gated opener in "gates" waits for clue2_seen; a click before that
// changes nothing and leaves the handler for the click that counts.
TEST(BoardRoles, GatedOpenerIgnoresClicksUntilItsGateIsSet) {
    Game g;
    g.play();
    g.go("gates");
    ql::Clip* gate = g.at("gate");
    for (int i = 0; i < 2; ++i) g.click("gate");
    EXPECT_FALSE(g.flag("gate_open"));
    EXPECT_FALSE(g.flag("gate_hitted"));
    EXPECT_EQ(gate->currentFrame(), 1);
    EXPECT_TRUE(gate->buttonMode);
    EXPECT_TRUE(hasNamed(*gate, ql::Ev::Click, *gate, "fun_gate"));

    g.lvl().setFlag("clue2_seen");
    g.click("gate");
    EXPECT_TRUE(g.flag("gate_open"));
    EXPECT_TRUE(g.flag("gate_hitted"));  // set by the click, before the animation ends
    EXPECT_TRUE(gate->isPlaying());
    EXPECT_FALSE(gate->buttonMode);  // this form takes the hand away at the click
    EXPECT_FALSE(hasNamed(*gate, ql::Ev::Click, *gate, "fun_gate"));
    reenter(g, "gates");
    EXPECT_EQ(g.at("gate")->currentLabel(), "end");
    EXPECT_TRUE(g.shown("gate.tool"));

    // The plain form keeps its hand cursor after the opening click.
    g.go("page3");
    g.click("chest");
    EXPECT_TRUE(g.at("chest")->buttonMode);
}

TEST(BoardRoles, EndFrameOffersSeveralItemsEachTakenOnItsOwn) {
    Game g;
    g.play();
    g.lvl().setFlag("d1_hitted");
    g.lvl().setFlag("d2_hitted");
    g.go("gates");
    ql::Clip* hatch = g.at("hatch");
    ASSERT_EQ(hatch->currentLabel(), "end");
    EXPECT_TRUE(hasNamed(*g.at("hatch.p1"), ql::Ev::Click, *g.at("hatch.p1"), "fun_a"));
    EXPECT_TRUE(hasNamed(*g.at("hatch.p2"), ql::Ev::Click, *g.at("hatch.p2"), "fun_b"));
    g.take("hatch.p1", "p1");
    EXPECT_FALSE(g.at("hatch.p1")->buttonMode);
    EXPECT_TRUE(g.shown("hatch.p2"));
    EXPECT_FALSE(g.flag("p2_taken"));
    reenter(g, "gates");
    EXPECT_FALSE(g.shown("hatch.p1"));
    EXPECT_TRUE(g.shown("hatch.p2"));
    g.take("hatch.p2", "p2");
    reenter(g, "gates");
    EXPECT_FALSE(g.shown("hatch.p1") || g.shown("hatch.p2"));
}

// twostep: p1 and p2 stop it on "end" (frame 2); only then does the tool
// play it on, through frames 3..7, to "end1" (frame 8).
void toGates(Game& g) {
    g.play();
    g.give({"p1", "p2", "tool"});
    g.go("gates");
}

TEST(BoardRoles, TwoStepTargetTakesItsLastItemOnlyOnEndAndPlaysOnFromThere) {
    for (int before : {0, 1}) {
        SCOPED_TRACE(before);
        Game g;
        toGates(g);
        if (before) g.drag("p1", "twostep");
        g.drag("tool", "twostep");  // refused: the sockets are not all filled
        EXPECT_FALSE(g.flag("tool_hitted"));
        EXPECT_TRUE(g.shown("board.tool"));
        EXPECT_EQ(g.at("twostep")->currentFrame(), 1);
    }
    Game g;
    toGates(g);
    g.drag("p1", "twostep");
    g.drag("p2", "twostep");
    ql::Clip* two = g.at("twostep");
    EXPECT_EQ(two->currentFrame(), 2);
    EXPECT_FALSE(two->isPlaying());
    g.drag("tool", "twostep");
    EXPECT_TRUE(g.flag("tool_hitted"));
    EXPECT_EQ(two->currentFrame(), 2);  // played on from where it stands: frame 2 is not run again
    g.rt.advance(45);
    EXPECT_EQ(two->currentFrame(), 3);
    EXPECT_TRUE(g.flag("clue2_seen"));  // on its way to "end1": seen
    g.rt.advance(300);
    EXPECT_EQ(two->currentLabel(), "end1");
    EXPECT_FALSE(two->isPlaying());
    EXPECT_TRUE(g.flag("clue2_seen"));
    EXPECT_TRUE(g.shown("twostep.reward"));

    // Left half-way through, it stands on "end1" when shown again.
    Game h;
    toGates(h);
    for (const char* item : {"p1", "p2", "tool"}) h.drag(item, "twostep");
    reenter(h, "gates");
    EXPECT_EQ(h.at("twostep")->currentLabel(), "end1");
    EXPECT_TRUE(h.flag("clue2_seen"));
    EXPECT_TRUE(h.shown("twostep.p1") && h.shown("twostep.p2"));
}

// Hover handlers count on from the item before; an item may start a new count.
TEST(BoardRoles, HoverHandlerNumbersSkipWhereTheDataSaysSo) {
    auto s = tiny::spec();
    s.items[3].number = 9;  // card
    Game g(s);
    g.play();
    ql::Clip* board = g.at("board");
    const std::pair<const char*, int> numbers[] = {{"p1", 1}, {"lens", 3}, {"card", 9}, {"map", 10}, {"reward", 16}};
    for (auto [item, n] : numbers) {
        ql::Clip* c = g.at(std::string("board.") + item);
        EXPECT_TRUE(hasNamed(*c, ql::Ev::RollOver, *board, "fun_over" + std::to_string(n))) << item;
        EXPECT_TRUE(hasNamed(*c, ql::Ev::RollOut, *board, "fun_out" + std::to_string(n))) << item;
    }
    EXPECT_FALSE(hasNamed(*g.at("board.card"), ql::Ev::RollOver, *board, "fun_over4"));
}
