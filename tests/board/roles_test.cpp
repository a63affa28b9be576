// Clip roles rebuilt from the flags when their view is entered again.
#include "tiny.hpp"

using tiny::Game;

namespace {
void reenter(Game& g, const std::string& label) {
    g.go("page1");
    g.go(label);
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
    EXPECT_FALSE(g.flag("clue1_seen"));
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
        {"Symbol9_58", "hammer"},   {"Symbol19_78", "stick"},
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
