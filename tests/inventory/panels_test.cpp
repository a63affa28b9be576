// The sound panel (switches, its own music, the volume slider) and the
// clip roles: pickups, targets, dial locks, the finale and captions.
#include <gtest/gtest.h>

#include <climits>

#include "level_fixture.hpp"
#include "ql/log.hpp"

namespace invtest {
namespace {

soundMc* panel(Level& lv) { return dynamic_cast<soundMc*>(lv.at("soundPanel")); }

TEST(SoundPanel, ArrivesHiddenWithItsKnobWhereTheVolumeIs) {
    for (double volume : {1.0, 0.5, 0.333, 0.0}) {
        Level lv;
        lv.data().effectsVolume = volume;
        lv.play();
        lv.click("main2");
        soundMc* p = panel(lv);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->visible);
        ql::Clip* knob = p->find("volumeslider.mc");
        EXPECT_NEAR(knob->x, volume * 200, 1e-9);
        lv.rt.advance(500);
        EXPECT_EQ(lv.data().effectsVolume, volume);  // nothing changes on its own
    }
}

TEST(SoundPanel, KnobSetsTheVolumeInSteps) {
    Level lv;
    lv.play();
    lv.click("main2");
    soundMc* p = panel(lv);
    p->visible = true;
    ql::Clip* knob = p->find("volumeslider.mc");
    struct Case {
        double dx, volume;
    } cases[] = {{-100, 0.5}, {-100, 0}, {-50, 0}, {200.4, 1}, {-33.3, 0.835}};
    for (auto& c : cases) {
        ql::Point from = Level::centre(*knob);
        lv.rt.pointerDown(from.x, from.y);
        lv.rt.pointerMove(from.x + c.dx, from.y + 30);
        lv.rt.pointerUp(from.x + c.dx, from.y + 30);
        lv.rt.advance(50);
        EXPECT_DOUBLE_EQ(lv.data().effectsVolume, c.volume) << c.dx;
        EXPECT_EQ(knob->y, 0);  // horizontal only
    }
    lv.rt.advance(50);
    lv.game()->playsound("itemcollect");
    EXPECT_DOUBLE_EQ(lv.audio->plays().back().volume, 0.835);
}

TEST(SoundPanel, MusicSwitchPlaysItsOwnLoopOrSilencesEverything) {
    Level lv;
    lv.play();  // the controller's music is on
    lv.click("main2");
    ASSERT_EQ(lv.audio->countPlays("soundBg"), 2u);  // the panel arrived: its own loop too
    for (auto& play : lv.audio->plays())
        if (play.className == "soundBg") {
            EXPECT_EQ(play.loops, INT_MAX);
        }
    soundMc* p = panel(lv);
    p->visible = true;
    EXPECT_EQ(p->child("bgsoundBtn")->currentFrame(), 1);
    lv.click("soundPanel.bgsoundBtn");
    EXPECT_FALSE(lv.data().bgsoundon);
    EXPECT_TRUE(lv.audio->playing().empty());
    EXPECT_EQ(p->child("musicMc")->currentFrame(), 2);
    EXPECT_EQ(lv.at("btnMute")->currentFrame(), 1);  // the panel leaves the controller's button alone
    lv.click("soundPanel.bgsoundBtn");
    EXPECT_TRUE(lv.data().bgsoundon);
    EXPECT_EQ(lv.audio->playing(), std::vector<std::string>{"soundBg"});

    EXPECT_EQ(p->child("effectsoundBtn")->currentFrame(), 1);
    lv.click("soundPanel.effectsoundBtn");
    EXPECT_FALSE(lv.data().effectsOn);
    EXPECT_EQ(p->child("effectMc")->currentFrame(), 2);
    lv.click("main1");
    EXPECT_EQ(lv.audio->countPlays("arrowsnd"), 1u);  // only the one before
}

TEST(SoundPanel, EffectsSwitchHoldsItsFirstFrameOnArrivalThenFollowsTheSetting) {
    for (bool effects : {true, false}) {
        Level lv;
        lv.play();
        lv.data().effectsOn = effects;
        lv.click("main2");
        soundMc* p = panel(lv);
        ASSERT_TRUE(p);
        p->visible = true;
        for (int tick = 0; tick < 4; ++tick) {
            for (const char* c : {"effectsoundBtn", "effectMc"})
                EXPECT_EQ(p->child(c)->currentFrame(), 1) << c << " effects " << effects << " tick " << tick;
            lv.rt.advance(42);
        }
        lv.click("soundPanel.effectsoundBtn");
        EXPECT_EQ(lv.data().effectsOn, !effects);
        for (int tick = 0; tick < 3; ++tick) {
            for (const char* c : {"effectsoundBtn", "effectMc"})
                EXPECT_EQ(p->child(c)->currentFrame(), effects ? 2 : 1) << c << " effects " << effects << " tick " << tick;
            lv.rt.advance(42);
        }
    }
}

TEST(SoundPanel, ArrivingWithMusicOffStopsEverySound) {
    Level lv;
    lv.play();
    lv.click("btnMute");
    int stops = lv.audio->stopAllCalls();
    lv.click("main2");  // the panel arrives
    EXPECT_GT(lv.audio->stopAllCalls(), stops);
    EXPECT_EQ(panel(lv)->child("bgsoundBtn")->currentFrame(), 2);
    lv.at("soundPanel")->visible = true;
    lv.click("soundPanel._closeBtn");
    EXPECT_FALSE(lv.at("soundPanel")->visible);
}

TEST(Roles, PickupsAndTargetsRebuildFromTheirFlags) {
    Level lv;
    lv.play();
    lv.take("pickA");
    lv.click("main2");
    lv.click("main1");
    EXPECT_FALSE(lv.at("pickA.ob")->visible);  // taken on an earlier visit
    EXPECT_TRUE(lv.at("pickB.ob")->visible);
    EXPECT_TRUE(lv.at("pickB.ob")->buttonMode);

    lv.data().setFlag("axe_hit1");
    lv.click("zoom1");
    ql::Clip* box = lv.at("box");
    EXPECT_EQ(box->currentFrame(), box->totalFrames());  // used: its end at once
    EXPECT_TRUE(lv.at("box.ob")->visible);              // product still offered
    EXPECT_TRUE(lv.game()->mouseChildren);

    lv.data().setFlag("wood_hit1");
    lv.data().setFlag("hammer_hit1");
    lv.data().setFlag("wood_hit2");
    lv.click("downbtn");
    lv.click("zoom1");
    EXPECT_EQ(lv.at("tree.i1")->currentFrame(), 6);  // both stages done
    EXPECT_EQ(lv.at("tree.i2")->currentLabel(), "s2");  // waits where it was left

    lv.data().setFlag("stone_hit2");
    lv.game()->goToView("zoom2");
    EXPECT_FALSE(lv.at("box.c1")->visible);
    EXPECT_TRUE(lv.at("box.c2")->visible);
    lv.data().setFlag("stonesolved");
    lv.game()->goToView("main2");
    lv.game()->goToView("zoom2");
    EXPECT_EQ(lv.at("box")->currentFrame(), 6);
}

TEST(Roles, ATargetCanRewardTwoItems) {
    Level lv;
    lv.play();
    lv.hold({3});
    lv.click("zoom1");
    lv.drag(3, "box");
    lv.rt.advance(300);
    lv.take("box");  // its `ob`
    lv.click("box.ob2");
    lv.rt.advance(800);
    EXPECT_TRUE(lv.data().flag("cloth_taken1"));
    EXPECT_TRUE(lv.data().flag("stone_taken2"));
    EXPECT_EQ(lv.slot(1)->item(), 4);
    EXPECT_EQ(lv.slot(2)->item(), 2);
    lv.click("downbtn");
    lv.click("zoom1");
    EXPECT_FALSE(lv.at("box.ob")->visible);
    EXPECT_FALSE(lv.at("box.ob2")->visible);
}

TEST(Roles, DialLockOpensOnlyWithItsClueAndItsFaces) {
    Level lv;
    lv.play();
    GameMc* g = lv.game();
    auto* lock = dynamic_cast<DialLock*>(lv.at("lock"));
    ASSERT_TRUE(lock);
    lv.click("lock.L1");
    lv.click("lock.L2");
    lv.click("lock.L2");  // faces 2 and 3: right, but the clue is not seen
    EXPECT_FALSE(lv.data().flag("clickNum1_Corrected"));
    lv.click("lock.L2");  // overshoot: the last face holds
    EXPECT_EQ(lv.at("lock.L2")->currentFrame(), 3);
    lv.click("zoom1");  // the clue
    lv.click("downbtn");
    lock = dynamic_cast<DialLock*>(lv.at("lock"));
    EXPECT_EQ(lv.at("lock.L1")->currentFrame(), 1);  // made anew
    lv.click("lock.L1");
    lv.click("lock.L2");
    EXPECT_FALSE(lv.data().flag("clickNum1_Corrected"));
    lv.click("lock.L2");  // this touch brings the last dial to its face
    EXPECT_TRUE(lv.data().flag("clickNum1_Corrected"));
    EXPECT_EQ(lv.recordText("clickNum1_Corrected"), "true");
    lv.click("lock.L1");  // its dials are spent
    EXPECT_EQ(lv.at("lock.L1")->currentFrame(), 2);
    EXPECT_EQ(lock->currentFrame(), 1);
    lv.rt.advance(300);  // 400 ms after the solving touch
    EXPECT_GE(lock->currentFrame(), 2);
    lv.rt.advance(300);
    EXPECT_EQ(lock->currentFrame(), 5);
    EXPECT_TRUE(g->mouseChildren);
}

TEST(Roles, ALockLeftDuringItsWaitShowsSolvedNextVisit) {
    Level lv;
    lv.play();
    lv.data().setFlag("Clue2_Saw");
    lv.click("lock.L1");
    lv.click("lock.L2");
    lv.click("lock.L2");
    ASSERT_TRUE(lv.data().flag("clickNum1_Corrected"));
    lv.click("main2");  // within the 400 ms
    lv.rt.advance(1000);
    EXPECT_TRUE(lv.game()->mouseChildren);
    lv.click("main1");
    EXPECT_EQ(lv.at("lock")->currentFrame(), 5);
    EXPECT_TRUE(lv.game()->mouseChildren);
}

TEST(Roles, FinaleLeadsToTheWinScreen500msAfterItsLastFrame) {
    Level lv;
    lv.play();
    lv.click("main2");
    ql::Clip* finale = lv.at("finale");
    EXPECT_EQ(finale->currentFrame(), 1);
    EXPECT_FALSE(finale->isPlaying());
    lv.data().setFlag("key_hit1");
    lv.click("main1");
    lv.click("main2");
    finale = lv.at("finale");
    lv.rt.advance(500);
    ASSERT_EQ(finale->currentFrame(), 10);
    EXPECT_FALSE(lv.game()->mouseChildren);
    EXPECT_EQ(lv.game()->currentLabel(), "main2");
    lv.rt.advance(450);
    EXPECT_EQ(lv.game()->currentLabel(), "cong");
    EXPECT_TRUE(lv.game()->mouseChildren);
}

// Dials named N1, N2; a lock that does not animate leaves input on and its
// one-frame opening sends the controller on.
TEST(Roles, ADialLockWithItsOwnDialNamesAndNoAnimation) {
    Level lv;
    lv.play();
    lv.data().setFlag("Clue2_Saw");
    auto lock = lv.module->make("LockN");
    ASSERT_TRUE(lock);
    lock->name = "lockN";
    lv.game()->addChild(lock);
    lv.click("lockN.N1");
    lv.click("lockN.N2");
    lv.click("lockN.N2");
    EXPECT_TRUE(lv.data().flag("clickNum1_Corrected"));
    EXPECT_TRUE(lv.game()->mouseChildren);
    lv.rt.advance(500);
    EXPECT_EQ(lv.game()->currentLabel(), "main2");
    EXPECT_TRUE(lv.game()->mouseChildren);
}

TEST(Roles, AFinaleThatNeedsSeveralFlagsRecordsItsEnd) {
    struct Case {
        std::initializer_list<const char*> flags;
        bool plays;
    };
    for (const Case& c : {Case{{"key_hit1"}, false}, Case{{"axe_hit1"}, false}, Case{{"key_hit1", "axe_hit1"}, true}}) {
        Level lv;
        lv.play();
        for (auto* f : c.flags) lv.data().setFlag(f);
        auto finale = lv.module->make("Finale2");
        lv.game()->addChild(finale);
        lv.rt.advance(500);
        EXPECT_EQ(finale->currentFrame() == 10, c.plays);
        EXPECT_EQ(lv.data().flag("stonesolved"), c.plays);
        EXPECT_EQ(lv.recordText("stonesolved"), c.plays ? "true" : "(none)");
        lv.rt.advance(500);
        EXPECT_EQ(lv.game()->currentLabel(), c.plays ? "cong" : "main1");
    }
    // One made with its end flag set goes to its last frame and on to the win screen.
    Level lv;
    lv.play();
    lv.data().setFlag("stonesolved");
    auto finale = lv.module->make("Finale2");
    lv.game()->addChild(finale);
    EXPECT_EQ(finale->currentFrame(), 10);
    lv.rt.advance(550);
    EXPECT_EQ(lv.game()->currentLabel(), "cong");
}

// A click opener listens only when its flags allow; its click sets its flag
// (never recorded) and plays it open; made again, it shows its last frame and
// offers what is still there.
// Input a target turns off comes back when the target goes, unless the target
// holds it: then it stays off until another clip turns it on.
TEST(Roles, AHeldTargetLeavesInputOffAfterItHasGone) {
    for (bool held : {false, true}) {
        Level lv;
        lv.play();
        lv.click("zoom1");
        auto gate = lv.module->make(held ? "HeldGate" : "Gate");
        lv.game()->addChild(gate);
        gate->gotoAndPlay(2);
        EXPECT_FALSE(lv.data().inputOn()) << "held " << held;
        lv.rt.advance(300);  // its last frame sends the controller to main1
        EXPECT_EQ(lv.game()->currentLabel(), "main1") << "held " << held;
        gate->removeFromParent();
        lv.game()->goToView("main2");
        EXPECT_EQ(lv.data().inputOn(), !held) << "held " << held;
        lv.data().enabletrue();  // the finale's end
        EXPECT_TRUE(lv.game()->mouseChildren);
    }
}

TEST(Roles, AClickOpenerOpensOnceWhenArmed) {
    for (bool armed : {false, true}) {
        Level lv;
        lv.play();
        if (armed) lv.data().setFlag("axe_hit1");
        auto opener = lv.module->make("Opener");
        opener->name = "opener";
        lv.game()->addChild(opener);
        EXPECT_EQ(lv.at("opener.mv")->buttonMode, armed);
        lv.click("opener.mv");
        EXPECT_EQ(lv.data().flag("open2"), armed) << "armed " << armed;
        EXPECT_EQ(lv.recordText("open2"), "(none)");
        lv.rt.advance(300);
        EXPECT_EQ(opener->currentFrame(), armed ? 4 : 1);
        EXPECT_TRUE(lv.game()->mouseChildren) << "input back on after the opening";
        if (!armed) continue;
        EXPECT_FALSE(lv.at("opener.mv") && lv.at("opener.mv")->buttonMode);
        opener->removeFromParent();
        auto again = lv.module->make("Opener");
        again->name = "opener";
        lv.game()->addChild(again);
        EXPECT_EQ(again->currentFrame(), 4);
        EXPECT_TRUE(lv.at("opener.ob")->visible);
        lv.take("opener");
        EXPECT_TRUE(lv.data().flag("key_taken1"));
        again->removeFromParent();
        auto third = lv.module->make("Opener");
        lv.game()->addChild(third);
        EXPECT_FALSE(third->child("ob")->visible);
    }
}

// A finale that items are placed on shows each socket while its flag is set.
TEST(Roles, AFinaleShowsItsSocketsFromTheFlags) {
    struct Case {
        std::initializer_list<const char*> flags;
        bool c1, c2;
    };
    for (const Case& c : {Case{{}, false, false}, Case{{"stone_hit2"}, false, true},
                          Case{{"stone_hit1", "stone_hit2"}, true, true}}) {
        Level lv;
        lv.play();
        for (auto* f : c.flags) lv.data().setFlag(f);
        auto finale = lv.module->make("Finale3");
        lv.game()->addChild(finale);
        EXPECT_EQ(finale->child("c1")->visible, c.c1);
        EXPECT_EQ(finale->child("c2")->visible, c.c2);
        EXPECT_EQ(finale->currentFrame(), 1);
    }
}

TEST(Roles, CaptionShowsTheLanguageFrame) {
    Level lv;
    lv.play();
    EXPECT_EQ(lv.at("caption")->currentFrame(), 1);
    EXPECT_TRUE(lv.at("caption")->buttonMode);
    lv.data().langvar = 2;
    lv.click("main2");
    lv.click("main1");
    EXPECT_EQ(lv.at("caption")->currentFrame(), 2);
    ql::LogCapture log;
    lv.data().langvar = 7;
    lv.click("main2");
    lv.click("main1");
    EXPECT_TRUE(log.contains("no frame for language 7"));
}

// A caption follows its clip frame by frame and its flags; it takes no input,
// and one whose clip is not beside it hides and says so.
TEST(Roles, AStateCaptionTellsTheStateOfItsClip) {
    Level lv;
    lv.play();
    lv.hold({3});
    lv.game()->goToView("zoom1");
    auto caption = lv.module->make("StateCap");
    lv.game()->addChild(caption);
    lv.rt.advance(50);
    EXPECT_EQ(caption->currentFrame(), 1);
    EXPECT_TRUE(caption->visible);
    EXPECT_FALSE(caption->mouseEnabled);
    lv.drag(3, "box", 0);
    lv.rt.advance(50);
    EXPECT_EQ(caption->currentFrame(), 2);  // as the box starts to play
    lv.rt.advance(300);
    EXPECT_EQ(caption->currentFrame(), 3);  // the Cloth on offer
    lv.take("box");
    EXPECT_EQ(caption->currentFrame(), 4);
    ql::LogCapture log;
    lv.game()->goToView("main2");
    auto lone = lv.module->make("StateCap");
    lone->name = "lone";
    lv.game()->addChild(lone);
    lv.rt.advance(50);
    EXPECT_FALSE(lone->visible);
    EXPECT_TRUE(log.contains("caption lone: no clip box beside it"));
}

TEST(Roles, APassThroughClipLetsTouchesReachWhatLiesBelow) {
    Level lv;
    lv.play();
    auto beam = lv.module->make("PassThrough");
    ASSERT_TRUE(beam);
    EXPECT_FALSE(beam->isPlaying());
    ql::Clip* hotspot = lv.at("zoom1");
    ql::Rect over = hotspot->boundsIn(lv.game());
    ql::Shape cover;  // a rectangle a little larger than the hotspot
    cover.x = over.x - 10;
    cover.y = over.y - 10;
    cover.w = over.w + 20;
    cover.h = over.h + 20;
    beam->art.push_back(cover);
    lv.game()->addChild(beam);
    ql::Point p = Level::centre(*hotspot);
    EXPECT_EQ(lv.rt.hitTest(p.x, p.y), hotspot);
    lv.clickAt(p);
    EXPECT_EQ(lv.game()->currentLabel(), "zoom1");
}

TEST(LevelData, FaultsAreLoggedWhenTheLevelLoads) {
    ql::LogCapture log;
    Level lv([](LevelDef& d) {
        d.views.push_back({ViewKind::Zoom, "zoom7", "main9"});
        d.drops.push_back({DropShape::Plain, "zoom1", {12}, {{"box", "new_hit"}}});
        d.innerViews[6] = "iner4";
        d.spentRules.push_back({5, "nobody_sets_this", 5});  // read, but set by nothing
        d.flags.push_back("axe_taken1");                       // listed, though its pickup sets it
    });
    for (const char* want : {"view 'zoom7' is not a label", "back label of zoom7 'main9'", "names item 12",
                             "'nobody_sets_this' is not declared", "inner view 'iner4'",
                             "flag 'axe_taken1' is listed, but the data sets it"})
        EXPECT_TRUE(log.contains(want)) << want;
    // A flag the data itself sets (the drop's hit flag) is declared by it.
    EXPECT_FALSE(log.contains("'new_hit' is not declared"));
    lv.play();  // and the level still plays
    EXPECT_EQ(lv.game()->currentLabel(), "main1");
    // Every load reports them again.
    std::string bytes, err;
    ASSERT_TRUE(ql::readFile(std::string(QL_TEST_DATA) + "/inventory/fixture.scn", bytes));
    auto again = ql::moduleFromBytes(lv.rt, bytes, err);
    ASSERT_TRUE(again) << err;
    EXPECT_EQ(log.count("flag 'axe_taken1' is listed, but the data sets it"), 2u);
    EXPECT_EQ(log.count("'nobody_sets_this' is not declared"), 2u);
    lv.rt.unload(*again);
}

}  // namespace
}  // namespace invtest
