// Dunmarrow: what its walkthrough does not try. Sockets kept across visits,
// doors shown again after they were left mid-animation, the box view that
// one press opens and its close rules, drops refused by exact name or on a
// door that has left its first frame, the boat that ends the level from the
// making of its room, the pause that leaves the music alone and play again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dunmarrow.hpp"
#include "support/board_level_test.hpp"

namespace {

class Dunmarrow : public qltest::BoardLevelTest {
protected:
    Dunmarrow() : BoardLevelTest("dunmarrow", &registerDunmarrow, "levels/Dunmarrow/Dunmarrow.scn") {}
    void SetUp() override {
        BoardLevelTest::SetUp();
        play("click play_btn\nexpect label . page1\n");
    }
    bool shown(const std::string& path) {
        ql::Clip* c = at(path);
        return c && c->visible && c->onStage();
    }
    void set(const std::vector<std::string>& flags) {
        for (auto& f : flags) lvl().setFlag(f);
    }
    // Walks by the arrows to room page k, as a player does.
    void walkTo(int k) {
        auto page = [this] { return label().size() == 5 ? label()[4] - '0' : 0; };
        while (page() > k) play("click prev");
        while (page() < k) play("click nex");
        ASSERT_EQ(label(), "page" + std::to_string(k));
    }
    int musicLoops() {
        auto playing = audio().playing();
        return static_cast<int>(std::count(playing.begin(), playing.end(), "soundBg"));
    }
    // Presses a board item and lets go away from every target (a room's or
    // the box view's empty floor).
    void pressAndLetGo(const std::string& item) {
        ql::Rect b = at("board." + item)->stageBounds();
        rt().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        rt().advance(50);
        rt().pointerMove(60, 440);
        rt().pointerUp(60, 440);
        rt().advance(50);
    }
    bool logged(const std::string& line) const {
        auto& lines = log->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// door1: two gems placed and the hall left and entered again: those two
// sockets show, the door waits on frame 1 and takes the other two; the
// fourth starts it.
TEST_F(Dunmarrow, PartlyFilledDoorsKeepTheirSocketsAcrossVisits) {
    give({"p1", "p2", "p3", "p4"});
    play("drag board.p2 onto door1\ndrag board.p4 onto door1\n");
    walkTo(2);
    walkTo(1);
    EXPECT_EQ(frameOf("door1"), 1);
    for (auto [socket, placed] : {std::pair{"door1.p1", false}, {"door1.p2", true}, {"door1.p3", false}, {"door1.p4", true}})
        EXPECT_EQ(shown(socket), placed) << socket;
    play("drag board.p1 onto door1\n");
    EXPECT_EQ(frameOf("door1"), 1) << "three of four: still waiting";
    play("drag board.p3 onto door1\n");
    EXPECT_GT(frameOf("door1"), 1) << "the fourth starts the door";
    EXPECT_TRUE(faults().empty());
}

// A door completed and left before its animation ends stands at its reward
// frame when its room is entered again: the reward offered if not yet taken,
// hidden if taken. door7 offers its two rewards each by itself.
TEST_F(Dunmarrow, DoorsLeftMidAnimationStandAtTheirRewardWhenShownAgain) {
    struct Case {
        const char* what;
        int room;
        std::vector<std::string> items;  // dropped onto `door`, in order
        std::string door;
        std::vector<std::string> taken;    // taken flags set while away
        std::vector<std::string> offered;  // door.<item> shown on return
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {"the hall door, key not taken", 1, {"p1", "p2", "p3", "p4"}, "door1", {}, {"key"}, {}},
        {"the hall door, key taken", 1, {"p1", "p2", "p3", "p4"}, "door1", {"key_taken"}, {}, {"key"}},
        {"the cabinet, its gear not taken", 2, {"key"}, "door2", {}, {"g2"}, {}},
        {"the log door, marble taken", 3, {"trunk1", "trunk2", "trunk3"}, "door6", {"marble_taken"}, {}, {"marble"}},
        {"the hatch, acid taken: the oar still offered", 4, {"marble"}, "door7", {"acid_taken"}, {"boatrow"}, {"acid"}},
        {"the hatch, oar taken: the acid still offered", 4, {"marble"}, "door7", {"boatrow_taken"}, {"acid"}, {"boatrow"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        play("click play_btn\n");
        give(c.items);
        walkTo(c.room);
        for (auto& item : c.items) play("drag board." + item + " onto " + c.door + "\n");
        ASSERT_GT(frameOf(c.door), 1) << "the door plays";
        walkTo(c.room == 1 ? 2 : c.room - 1);
        set(c.taken);
        walkTo(c.room);
        EXPECT_EQ(at(c.door)->currentLabel(), "end");
        for (auto& item : c.offered) {
            EXPECT_TRUE(shown(c.door + "." + item)) << item;
            EXPECT_TRUE(at(c.door + "." + item)->buttonMode) << item;
        }
        for (auto& item : c.hidden) EXPECT_FALSE(shown(c.door + "." + item)) << item;
        for (auto& item : c.offered) {
            play("click " + c.door + "." + item + "\n");
            EXPECT_TRUE(flag(item + "_taken"));
            EXPECT_TRUE(shown("board." + item));
        }
        EXPECT_TRUE(faults().empty());
    }
}

// One press on a picture half in a room opens the box view with the half
// under the finger; released outside the box, it goes back to its cell and
// the view stays open. Dropped on the box it goes in.
TEST_F(Dunmarrow, OnePressOnAPictureHalfOpensTheBoxView) {
    play("click tp1\n");
    walkTo(3);
    ql::Clip* half = at("board.tp1");
    ASSERT_TRUE(half);
    const double homeX = half->x, homeY = half->y;
    ql::Rect b = half->stageBounds();
    rt().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_EQ(label(), "page5");
    EXPECT_EQ(rt().dragged(), half) << "the press that opened the view drags the half";
    EXPECT_FALSE(shown("prev"));
    EXPECT_FALSE(shown("nex"));
    rt().pointerMove(60, 440);
    rt().pointerUp(60, 440);
    EXPECT_EQ(label(), "page5") << "a release outside the box leaves the view open";
    EXPECT_EQ(half->x, homeX);
    EXPECT_EQ(half->y, homeY);
    EXPECT_TRUE(shown("board.tp1"));
    EXPECT_FALSE(flag("tp1_hitted"));
    // Other items on the box come back and change nothing.
    give({"p1", "trunk1", "acid"});
    play("drag board.p1 onto inbo\ndrag board.trunk1 onto inbo\ndrag board.acid onto inbo\n");
    for (const char* f : {"p1_hitted", "trunk1_hitted", "tp1_hitted", "close_ban"}) EXPECT_FALSE(flag(f)) << f;
    play("drag board.tp1 onto inbo\n");
    EXPECT_TRUE(flag("tp1_hitted"));
    EXPECT_TRUE(shown("inbo.tp1"));
    EXPECT_FALSE(shown("inbo.tp2"));
    EXPECT_EQ(frameOf("inbo"), 1);
    play("click close_btn\n");
    EXPECT_EQ(label(), "page3") << "back to the room that was left";
    EXPECT_TRUE(faults().empty());
}

// close_fun: what it shows again on the board, where it goes, and what it logs.
TEST_F(Dunmarrow, TheBoxViewClosesByItsRules) {
    struct Case {
        const char* what;
        std::vector<std::string> placed;  // halves dropped into the box
        bool takeLog;                     // trunk1 taken before the close
        std::string after;                // label after one close
        std::vector<std::string> onBoard, offBoard;
        std::vector<std::string> logLines;
    };
    const Case cases[] = {
        {"only the right half in: it comes back to the board", {"tp2"}, false, "page2", {"board.tp1", "board.tp2"}, {},
         {"1", "2", "find pos is :2"}},
        {"only the left half in: found at once", {"tp1"}, false, "page2", {"board.tp1", "board.tp2"}, {},
         {"1", "find pos is :1"}},
        {"nothing in: the line without a number", {}, false, "page2", {"board.tp1", "board.tp2"}, {},
         {"1", "2", "find pos is :"}},
        {"both in: the view holds until its log is taken", {"tp1", "tp2"}, false, "page5", {}, {"board.tp1", "board.tp2"}, {}},
        {"both in, log taken: back, and neither half returns", {"tp1", "tp2"}, true, "page2", {"board.trunk1"},
         {"board.tp1", "board.tp2"}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        play("click play_btn\nclick tp1\n");
        walkTo(2);
        play("click tp2\n");
        pressAndLetGo("tp1");
        ASSERT_EQ(label(), "page5");
        for (auto& half : c.placed) play("drag board." + half + " onto inbo\n");
        if (c.placed.size() == 2) {
            EXPECT_TRUE(flag("close_ban"));
            EXPECT_EQ(frameOf("inbo"), 2);
            EXPECT_TRUE(shown("inbo.trunk1"));
        }
        if (c.takeLog) {
            play("click inbo.trunk1\n");
            EXPECT_FALSE(flag("close_ban"));
        }
        log = std::make_unique<ql::LogCapture>();
        play("click close_btn\n");
        EXPECT_EQ(label(), c.after);
        for (auto& p : c.onBoard) EXPECT_TRUE(shown(p)) << p;
        for (auto& p : c.offBoard) EXPECT_FALSE(shown(p)) << p;
        for (auto& l : c.logLines) EXPECT_TRUE(logged(l)) << l;
        if (c.logLines.empty()) {
            EXPECT_FALSE(std::any_of(log->lines().begin(), log->lines().end(),
                                     [](const std::string& l) { return l.starts_with("find pos"); }));
        }
        EXPECT_TRUE(faults().empty());
    }
    // Reopened from the board with the right half placed: it is hidden while there.
    reload();
    play("click play_btn\n");
    walkTo(2);
    play("click tp2\ndrag board.tp2 onto inbo\nclick close_btn\n");
    ASSERT_TRUE(shown("board.tp2"));
    pressAndLetGo("tp2");
    EXPECT_EQ(label(), "page5");
    EXPECT_FALSE(shown("board.tp2"));
}

// Drops keyed by exact names and by the target's first frame: trunk1 is not
// t1, the acid fits nowhere, and a door that has left frame 1 takes nothing.
TEST_F(Dunmarrow, DropsAreRefusedByExactNameAndOnADoorThatIsPlaying) {
    struct Case {
        const char* what;
        int room;
        std::string item, target;
    };
    const Case cases[] = {
        {"a log on the tile door", 3, "trunk1", "door4"},
        {"a tile on the log door", 3, "t1", "door6"},
        {"the marble on the boat", 4, "marble", "boat"},
        {"a leaf on the gear door", 4, "l1", "door5"},
        {"a gem in the wrong room's door", 2, "p1", "door3"},
        {"the acid on the boat", 4, "acid", "boat"},
        {"the acid on the hatch", 4, "acid", "door7"},
        {"the key on the hall door", 1, "key", "door1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        play("click play_btn\n");
        give({c.item});
        walkTo(c.room);
        ql::Clip* item = at("board." + c.item);
        const double x = item->x, y = item->y;
        play("drag board." + c.item + " onto " + c.target + "\n");
        EXPECT_TRUE(shown("board." + c.item));
        EXPECT_EQ(item->x, x);
        EXPECT_EQ(item->y, y);
        EXPECT_EQ(frameOf(c.target), 1);
        auto hitted = lvl().queryFlag(c.item + "_hitted");
        EXPECT_FALSE(hitted.value_or(false));
    }
    // The gear door set playing (frame 2 on): the last gear comes back.
    reload();
    play("click play_btn\n");
    give({"g1", "g2", "g3", "g4"});
    walkTo(4);
    play("drag board.g1 onto door5\ndrag board.g2 onto door5\ndrag board.g3 onto door5\n");
    at("door5")->gotoAndPlay(2);
    play("drag board.g4 onto door5\n");
    EXPECT_FALSE(flag("g4_hitted"));
    EXPECT_TRUE(shown("board.g4"));
}

// Walking away while the boat rows ends the level at once; a boat made anew
// on the boathouse page after its oar was placed ends it from inside the
// making of that page. Either way the end screen stands, nothing of the
// room's frame script is left over, and the level goes on working.
TEST_F(Dunmarrow, TheBoatLeftOrShownAgainEndsTheLevelSafely) {
    give({"boatrow"});
    walkTo(4);
    play("drag board.boatrow onto boat\nwait 400\n");
    EXPECT_GT(frameOf("boat"), 2);
    play("click prev\n");
    EXPECT_EQ(label(), "page6");
    EXPECT_EQ(at("boat"), nullptr);
    EXPECT_EQ(musicLoops(), 1);
    EXPECT_TRUE(faults().empty());

    reload();
    play("click play_btn\n");
    lvl().setFlag("boatrow_hitted");
    play("click nex\nclick nex\nclick nex\n");  // into the boathouse
    EXPECT_EQ(label(), "page6");
    EXPECT_EQ(at("boat"), nullptr);
    EXPECT_EQ(at("t3"), nullptr) << "the room's pickups went with its frame";
    EXPECT_EQ(at("prev"), nullptr);
    EXPECT_EQ(rt().dragged(), nullptr);
    EXPECT_EQ(musicLoops(), 1) << "the music plays on at the end";
    rt().advance(6000);
    EXPECT_EQ(label(), "page6");
    EXPECT_TRUE(at("playagnbtn")->buttonMode);
    EXPECT_TRUE(faults().empty());

    // Left to run while watched, the boat ends it at its last frame.
    reload();
    play("click play_btn\n");
    give({"boatrow"});
    walkTo(4);
    play("drag board.boatrow onto boat\n");
    rt().advance(4000);
    EXPECT_EQ(label(), "page4");
    rt().advance(2000);
    EXPECT_EQ(label(), "page6");
    EXPECT_TRUE(faults().empty());
}

// Play again: one music loop, every flag false, room items back, targets at
// their first state.
TEST_F(Dunmarrow, PlayAgainStartsCleanWithOneMusicLoop) {
    EXPECT_EQ(musicLoops(), 1);
    play("click p1\n");
    give({"boatrow", "marble"});
    walkTo(4);
    play("drag board.marble onto door7\ndrag board.boatrow onto boat\nwait 6000\n");
    ASSERT_EQ(label(), "page6");
    play("click playagnbtn\nexpect label . start\nclick play_btn\n");
    EXPECT_EQ(label(), "page1");
    EXPECT_EQ(musicLoops(), 1);
    for (auto& item : board::numbered("p", 1, 4)) EXPECT_FALSE(flag(item + "_taken")) << item;
    for (const char* f : {"marble_hitted", "boatrow_hitted", "boatrow_taken", "close_ban"}) EXPECT_FALSE(flag(f)) << f;
    EXPECT_TRUE(shown("p1"));
    EXPECT_FALSE(shown("board.p1"));
    EXPECT_FALSE(shown("board.boatrow"));
    walkTo(4);
    EXPECT_EQ(frameOf("door7"), 1);
    EXPECT_FALSE(shown("door7.marble"));
    EXPECT_EQ(frameOf("boat"), 1);
    EXPECT_TRUE(faults().empty());
}

// The board has no hover names and no hand cursor; room pickups have the hand.
TEST_F(Dunmarrow, TheBoardShowsNoHoverNamesAndNoHand) {
    give({"p1", "key"});
    EXPECT_FALSE(at("board.p1")->buttonMode);
    EXPECT_FALSE(at("board.key")->buttonMode);
    EXPECT_EQ(root().childAs<ql::TextField>("disptxt"), nullptr);
    EXPECT_TRUE(at("g1")->buttonMode);
    play("click g1\n");
    EXPECT_FALSE(shown("g1"));
    walkTo(2);
    walkTo(1);
    EXPECT_FALSE(shown("g1")) << "a taken room item stays gone";
}

// The pause leaves the music as it was, muted or not; resuming changes
// nothing but the panel.
TEST_F(Dunmarrow, ThePauseLeavesTheMusicAlone) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "playing");
        reload();
        play("click play_btn\n");
        if (muted) play("click btnMute\n");
        play("click pausebut\n");
        EXPECT_EQ(frameOf("pauseMc"), 2);
        EXPECT_EQ(lvl().soundOn, !muted);
        EXPECT_EQ(lvl().myTransform, muted ? 0 : 1);
        play("click pauseMc.MC\n");
        EXPECT_EQ(frameOf("pauseMc"), 1);
        EXPECT_EQ(lvl().soundOn, !muted);
        EXPECT_EQ(lvl().myTransform, muted ? 0 : 1);
        EXPECT_EQ(frameOf("btnMute"), muted ? 2 : 1);
        EXPECT_TRUE(logged("pause"));
    }
}

}  // namespace
