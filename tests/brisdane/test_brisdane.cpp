// Brisdane on the inventory engine: what its walkthrough cannot see (the
// save record, the shed's unscripted frame), the puzzle chain's wrong moves
// and views left in the middle of a step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "inventory/inventory.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "replay.hpp"
#include "session.hpp"
#include "support/inventory_level_test.hpp"

void registerBrisdane(ql::ModuleRegistry&);

namespace {

namespace fs = std::filesystem;
using inventory::GameMc;

const char* kStart = "click gameMc.playbtn\nwait 300\n";

class Brisdane : public qltest::InventoryLevelTest {
protected:
    Brisdane() : InventoryLevelTest("brisdane", &registerBrisdane, "levels/Brisdane/Brisdane.scn") {}

    // In the Stick's view: the cloth on its tip, then both Stones into their sockets.
    void fillTheStoneSockets() {
        play(kStart);
        give(5, "stick_taken1");
        give(1, "stone_taken1");
        give(2, "stone_taken2");
        give(4, "cloth_taken1");
        play("click slot:i5\ndrag slot:i4 onto gameMc.firestick\nwait 1000\n"
             "drag slot:i1 onto gameMc.firestick\ndrag slot:i2 onto gameMc.firestick\n");
    }

};

TEST_F(Brisdane, RecordFollowsThePlayAndTheShedIsNotRecorded) {
    play(kStart);
    EXPECT_EQ(record("labelname"), "\"main1\"");
    EXPECT_EQ(record("langvar"), "1");
    EXPECT_EQ(record("inven1"), "[]");
    // The shed's frame has no script: play would not begin there, and the record keeps the cabin.
    play("click gameMc.main3\nexpect label gameMc main3\n");
    EXPECT_EQ(record("labelname"), "\"main1\"");
    EXPECT_EQ(data().currentlabel, "main1");
    play("click gameMc.zoom2\nclick gameMc.axe1.ob\nwait 800\n");
    EXPECT_EQ(record("labelname"), "\"zoom2\"");
    EXPECT_EQ(record("saved"), "\"saved\"");
    EXPECT_EQ(record("axe_taken1"), "true");
    EXPECT_EQ(record("inven1"), "[true,true,3,\"i3\"]");
    play("click gameMc.downbtn\nclick gameMc.zoom4\ndrag slot:i3 onto gameMc.barrel\nwait 2000\n"
         "click gameMc.barrel.ob\nwait 800\n");
    EXPECT_EQ(record("axe_hit1"), "true");
    EXPECT_EQ(record("cloth_taken1"), "true");
    EXPECT_EQ(record("inven1"), "[true,true,4,\"i4\"]");
    EXPECT_EQ(record("inven2"), "[]");
    rt().advance(3000);
    EXPECT_EQ(record("timeCount"), std::to_string(data().timeCount));
    EXPECT_GT(data().timeCount, 5);
}

TEST_F(Brisdane, SocketsAndTheirProductFollowCompactionInTheRecord) {
    fillTheStoneSockets();
    play("wait 1700\n");
    EXPECT_EQ(record("stone_hit1"), "true");
    EXPECT_EQ(record("stonesolved"), "true");
    play("click gameMc.firestick.ob\nwait 800\n");
    // The Stick (hidden, its view open) in slot 1; three freed slots closed up; the Firestick lands in 2.
    EXPECT_EQ(record("inven1"), "[true,true,5,\"i5\"]");
    EXPECT_EQ(record("inven2"), "[true,true,12,\"i12\"]");
    EXPECT_EQ(record("firestick_taken1"), "true");
    play("click gameMc.closeBtn\n");
    EXPECT_EQ(record("inven1"), "[true,true,12,\"i12\"]");
    EXPECT_EQ(record("inven2"), "[]");
}

TEST_F(Brisdane, EachAxeHasItsOwnTarget) {
    play(kStart);
    give(3, "axe_taken1");
    give(7, "axe_taken2");
    play("click gameMc.main3\nclick gameMc.zoom8\ndrag slot:i3 onto gameMc.stone\n"
         "expect flag axe_hit2 false\nexpect frame gameMc.stone 1\nexpect frame gameMc.mcContent.mcContainer.i1 3\n"
         "click gameMc.downbtn\nclick gameMc.zoom4\ndrag slot:i7 onto gameMc.barrel\n"
         "expect flag axe_hit1 false\nexpect frame gameMc.barrel 1\nexpect frame gameMc.mcContent.mcContainer.i2 7\n"
         // Outside any target: back to its slot.
         "drag slot:i7 onto gameMc.downbtn\nexpect frame gameMc.mcContent.mcContainer.i2 7\n");
    EXPECT_EQ(game().slot(2)->x, game().posXarray[2]);
    EXPECT_EQ(game().slot(2)->y, game().posYarray[2]);
}

TEST_F(Brisdane, KeyboxTakesItsItemsOnlyInOrderAndResumesWhereLeft) {
    play(kStart);
    give(8, "box_taken1");
    give(13, "iron_taken2");
    give(6, "bottle_taken1");
    give(11, "cloth_taken2");
    play("click slot:i8\nexpect label gameMc iner3\n"
         "drag slot:i11 onto gameMc.keybox\nexpect flag cloth_hit2 false\n"
         "drag slot:i13 onto gameMc.keybox\nwait 1800\nexpect label gameMc.keybox s3\n"
         "drag slot:i6 onto gameMc.keybox\nwait 2300\nexpect label gameMc.keybox s5\n"
         "click gameMc.closeBtn\nexpect visible slot:i8\n"
         // Entering again after the iron and the bottle: the box waits at "s5" at once.
         "click slot:i8\nexpect label gameMc.keybox s5\nexpect frame gameMc.keybox 92\n");
}

TEST_F(Brisdane, StoneBoxLeftDuringItsWaitShowsSolvedOnReturn) {
    fillTheStoneSockets();
    play("click gameMc.closeBtn\nexpect label gameMc main1\nwait 1000\n");
    EXPECT_TRUE(data().inputOn());
    play("expect flag stonesolved\nexpect visible slot:i5\n"
         "click slot:i5\nexpect frame gameMc.firestick 49\nexpect visible gameMc.firestick.ob\n");
}

TEST_F(Brisdane, ClosingTheStickViewEarlyKeepsTheStick) {
    play(kStart);
    give(5, "stick_taken1");
    play("click slot:i5\nexpect label gameMc iner1\nexpect hidden slot:i5\nclick gameMc.closeBtn\n"
         "expect label gameMc main1\nexpect visible slot:i5\n"
         // In an inner view other inner-view items do not open theirs.
         "click slot:i5\n");
    give(9, "iron_taken1");
    play("click slot:i9\nexpect label gameMc iner1\nexpect visible slot:i9\n");
}

TEST_F(Brisdane, FinaleLeftBeforeInputGoesOffStartsAgainAndScoresOnce) {
    play(kStart);
    give(14, "key_taken1");
    play("click gameMc.main2\nclick gameMc.finale.zoom12\ndrag slot:i14 onto gameMc.heli\nwait 4700\n"
         "expect label gameMc main2\nexpect label gameMc.finale s2\n"
         // Input is still on: walk away and back; the finale starts anew.
         "wait 1000\nclick gameMc.main1\nexpect label gameMc main1\nclick gameMc.main2\n");
    EXPECT_LT(game().child("finale")->currentFrame(), 10);
    // The cockpit, once the key is in, leads straight back out (the parked helicopter, its
    // hotspot, has already started to fly: nothing a player touches leads there any more).
    rt().advance(1000);
    game().goToView("zoom12");
    play("expect label gameMc main2\nexpect label gameMc.finale s2\n");
    for (int ms = 0; ms < 15000 && game().child("finale")->currentFrame() < 265; ms += 10) rt().advance(10);
    ASSERT_EQ(game().child("finale")->currentFrame(), 265);
    const std::int32_t seconds = data().timeCount;
    // The timer stops with the animation; the score screen comes 500 ms later.
    play("wait 470\nexpect label gameMc main2\nwait 40\nexpect label gameMc cong\n");
    EXPECT_EQ(game().childAs<ql::TextField>("score")->text, std::to_string(inventory::scoreOf(seconds)));
    EXPECT_TRUE(game().sharedobj.store()->keys().empty());
    EXPECT_FALSE(*data().query("key_hit1"));
    EXPECT_TRUE(data().inputOn());
}

TEST_F(Brisdane, PlayAgainSendsTheRootToItsFrame2AndAFreshStartScreen) {
    for (int round = 0; round < 2; ++round) {  // the second from the root's frame 2 already
        play(kStart);
        give(5, "stick_taken1");
        game().removeAll();  // as the finale ends
        game().goToView("cong");
        play("click gameMc.playagnbtn\nexpect frame root 2\nexpect label gameMc start\n");
        EXPECT_FALSE(log->contains("no frame 2")) << round;
        EXPECT_FALSE(*data().query("stick_taken1"));
        play(kStart + std::string("expect text gameMc.timeText \"0:0\"\nexpect hidden slot:i5\n"
                                  "click gameMc.zoom3\nexpect visible gameMc.stick1.ob\nclick gameMc.downbtn\n"));
        game().gotoAndStop("start");
    }
}

}  // namespace
