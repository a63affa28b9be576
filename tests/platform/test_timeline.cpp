// Timeline rules: labels, go-to, placements, script order, nesting.
#include <memory>

#include "fixture.hpp"

using qltest::ModuleFixture;
using qltest::scene;

namespace {

// Records every frame script it runs into a shared journal.
std::vector<std::string>* journal = nullptr;

class Recorder : public ql::Clip {
public:
    Recorder() {
        for (int f = 1; f <= 6; ++f)
            addFrameScript(f, [this, f] {
                if (journal) journal->push_back(name + ":" + std::to_string(f));
                auto it = onFrame.find(f);
                if (it != onFrame.end()) it->second(*this);
            });
    }
    std::map<int, std::function<void(Recorder&)>> onFrame;
};

const char* kSixFrames = R"(
  <label frame="1" name="start"/><label frame="3" name="room"/><label frame="6" name="end"/>
  <place name="a" symbol="Box" frames="1-4" x="10"/>
  <place name="b" symbol="Box" frames="3-6"/>
  <place name="c" symbol="Box" frames="5"/>
  <place name="c" symbol="Box" frames="6"/>
)";
const char* kBox = R"(<symbol name="Box" frames="2" w="10" h="10"/>)";

struct TimelineTest : ::testing::Test {
    ModuleFixture fx;
    std::vector<std::string> log;
    void SetUp() override {
        journal = &log;
        fx.def.cls<Recorder>("T").cls<Recorder>("Box");
    }
    void TearDown() override { journal = nullptr; }
    Recorder* root() { return static_cast<Recorder*>(fx.root()); }
};

TEST_F(TimelineTest, CurrentLabelIsOwnOrNearestBefore) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    struct Case {
        int frame;
        const char* current;
        const char* own;
    };
    for (auto c : {Case{1, "start", "start"}, Case{2, "start", ""}, Case{3, "room", "room"}, Case{5, "room", ""},
                   Case{6, "end", "end"}}) {
        root()->gotoAndStop(c.frame);
        EXPECT_EQ(root()->currentLabel(), c.current) << c.frame;
        EXPECT_EQ(root()->frameLabel(), c.own) << c.frame;
    }
}

TEST_F(TimelineTest, GoingToTheFrameShownRunsNothingAndOnlySetsPlaying) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->gotoAndStop(3);
    log.clear();
    root()->gotoAndPlay(3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(root()->isPlaying());
    root()->gotoAndStop("room");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(root()->isPlaying());
}

TEST_F(TimelineTest, BadTargetsLogOneLineAndChangeNothing) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->gotoAndStop(2);
    for (auto bad : {0, 7, -3}) {
        ql::LogCapture cap;
        log.clear();
        root()->gotoAndPlay(bad);
        EXPECT_EQ(cap.lines().size(), 1u);
        EXPECT_EQ(root()->currentFrame(), 2);
        EXPECT_FALSE(root()->isPlaying());
        EXPECT_TRUE(log.empty());
    }
    ql::LogCapture cap;
    root()->gotoAndStop("nowhere");
    EXPECT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(root()->currentFrame(), 2);
}

TEST_F(TimelineTest, NextFrameHoldsOnLastAndPlayWrapsRunningFrameOne) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->gotoAndStop(6);
    log.clear();
    root()->nextFrame();
    EXPECT_EQ(root()->currentFrame(), 6);
    EXPECT_TRUE(log.empty());
    root()->play();
    fx.rt.tick();
    EXPECT_EQ(root()->currentFrame(), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "root:1"), log.end());
    root()->prevFrame();
    EXPECT_EQ(root()->currentFrame(), 1);
}

TEST_F(TimelineTest, PlacementsKeepIdentityWhileTheySpanAndAreMadeAnewOtherwise) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->stop();
    std::weak_ptr<ql::Clip> a1 = root()->child("a")->weak_from_this();
    root()->child("a")->x = 99;  // state set by code survives while the placement spans
    root()->gotoAndStop(4);
    EXPECT_EQ(root()->child("a"), a1.lock().get());
    EXPECT_EQ(root()->child("a")->x, 99);
    std::weak_ptr<ql::Clip> c5;
    root()->gotoAndStop(5);
    EXPECT_EQ(root()->child("a"), nullptr);
    c5 = root()->child("c")->weak_from_this();
    root()->gotoAndStop(6);  // same name, other placement: a different clip
    EXPECT_NE(root()->child("c"), c5.lock().get());
    fx.rt.flush();
    EXPECT_TRUE(a1.expired());
    EXPECT_TRUE(c5.expired());
    root()->gotoAndStop(1);  // back on a's span: made anew, on its frame 1, at its placed x
    ASSERT_NE(root()->child("a"), nullptr);
    EXPECT_EQ(root()->child("a")->x, 10);
    EXPECT_EQ(root()->child("a")->currentFrame(), 1);
}

TEST_F(TimelineTest, NewChildrenExistBeforeTheFrameScriptAndRunTheirsAfterInOrder) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->stop();
    bool sawB = false;
    root()->onFrame[3] = [&](Recorder& r) { sawB = r.child("b") != nullptr; };
    log.clear();
    root()->gotoAndStop(3);
    EXPECT_TRUE(sawB);
    EXPECT_EQ(log, (std::vector<std::string>{"root:3", "b:1"}));
    log.clear();
    root()->gotoAndStop(6);  // b stays (no script), new c runs its frame 1
    EXPECT_EQ(log, (std::vector<std::string>{"root:6", "c:1"}));
}

TEST_F(TimelineTest, AScriptSendingAnAncestorAwayAbandonsTheOldFrame) {
    const char* body = R"(
      <place name="first" symbol="Box" frames="2"/>
      <place name="second" symbol="Box" frames="2"/>
      <place name="third" symbol="Box" frames="3"/>)";
    fx.load(scene(body, kBox, "T", 3));
    root()->stop();
    // first's frame-1 script sends the root to frame 3: second is gone and never runs.
    root()->onFrame[2] = [](Recorder& r) {
        static_cast<Recorder*>(r.child("first"))->onFrame[1] = [&r](Recorder&) { r.gotoAndStop(3); };
    };
    log.clear();
    root()->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"root:2", "first:1", "root:3", "third:1"}));
    EXPECT_EQ(root()->currentFrame(), 3);
    EXPECT_EQ(root()->child("second"), nullptr);
}

TEST_F(TimelineTest, NestedGoToFromScriptsRunsEachFrameScriptOnce) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->stop();
    root()->onFrame[2] = [](Recorder& r) { r.gotoAndStop("room"); };
    root()->onFrame[3] = [](Recorder& r) { r.gotoAndStop(4); };
    log.clear();
    root()->gotoAndStop(2);
    EXPECT_EQ(root()->currentFrame(), 4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "root:3"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "root:4"), 1);
    // b was made on frame 3 but its frame-1 script ran only once, on the frame that kept it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:1"), 1);
}

TEST_F(TimelineTest, AClipRemovingItselfInItsScriptIsFreedAfterItReturns) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->stop();
    std::weak_ptr<ql::Clip> weak;
    root()->onFrame[3] = [&](Recorder& r) {
        auto* b = static_cast<Recorder*>(r.child("b"));
        weak = b->weak_from_this();
        b->onFrame[2] = [&weak](Recorder& self) {
            self.removeFromParent();
            EXPECT_FALSE(weak.expired());  // still alive inside its own script
            self.name = "touched after removal";
        };
    };
    root()->gotoAndStop(3);
    static_cast<Recorder*>(root()->child("b"))->gotoAndStop(2);
    EXPECT_TRUE(weak.expired());  // freed at the end of the outermost call
}

TEST_F(TimelineTest, KeyframedPlacementsInterpolateLinearly) {
    const char* body = R"(<place name="k" symbol="Box" frames="1-5"><key frame="1" x="0" alpha="1"/><key frame="5" x="100" alpha="0"/></place>)";
    fx.load(scene(body, kBox, "T", 5));
    root()->stop();
    root()->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(root()->child("k")->x, 25);
    root()->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(root()->child("k")->x, 100);
    EXPECT_DOUBLE_EQ(root()->child("k")->alpha, 0);
}

TEST(Scene, NestingLoopsAreCutWithALogLine) {
    ModuleFixture fx;
    ql::LogCapture cap;
    auto* r = fx.load(qltest::scene(R"(<place name="x" symbol="Loop"/>)",
                                    R"(<symbol name="Loop"><place name="x" symbol="Loop"/></symbol>)"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(cap.contains("nesting too deep"));
}

}  // namespace
