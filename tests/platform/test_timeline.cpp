// Timeline rules: labels, go-to, placements, script order, nesting.
#include <memory>

#include "fixture.hpp"

using qltest::ModuleFixture;
using qltest::scene;

namespace {

// Records every frame script it runs into a shared journal.
std::vector<std::string>* journal = nullptr;

// A script writes its journal entry before it calls the test's hook. When a hook sends a clip
// elsewhere, the entry of the script that caused the move therefore stands before the entries that
// follow from it.
class Recorder : public ql::Clip {
public:
    // The name is read when a script runs, not here, so an entry carries whatever name the clip
    // has at that moment: frame 3 of the root gives "root:3". Box has two frames, so its scripts
    // for 3 to 6 stay idle.
    Recorder() {
        for (int f = 1; f <= 6; ++f)
            addFrameScript(f, [this, f] {
                if (journal) journal->push_back(name + ":" + std::to_string(f));
                auto it = onFrame.find(f);
                if (it != onFrame.end()) it->second(*this);
            });
    }
    // Looked up on each run of a frame script, so a hook set after loading takes effect the next
    // time that frame is entered. Frames without a hook are just journaled.
    std::map<int, std::function<void(Recorder&)>> onFrame;
};

// By frame: 1 and 2 show a; 3 and 4 show a and b; 5 and 6 show b and a c. The two c placements
// share a name but are separate, which the identity test relies on.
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
        // The root's class and the children's class are both Recorder, so their scripts end up in
        // one journal in the order they run. This must precede the load that each test does.
        fx.def.cls<Recorder>("T").cls<Recorder>("Box");
    }
    // The log is declared after fx and so is destroyed before it. Clearing the pointer here keeps
    // a script that might run while fx is torn down from writing into a dead vector.
    void TearDown() override { journal = nullptr; }
    // The unchecked cast holds because the scenes loaded by this fixture's tests use "T" for the
    // root, and SetUp registers "T" as Recorder. Call it after the load.
    Recorder* root() { return static_cast<Recorder*>(fx.root()); }
};

TEST_F(TimelineTest, CurrentLabelIsOwnOrNearestBefore) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    struct Case {
        int frame;
        const char* current;
        const char* own;
    };
    // Frames 2 and 5 carry no label of their own, so the current label comes from the nearest
    // labelled frame before them: 2 gives "start", 5 gives "room".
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
    // Drops the entries made by loading and by the first go-to, so anything in the log afterwards
    // comes from the repeated go-to.
    log.clear();
    root()->gotoAndPlay(3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(root()->isPlaying());
    // The label resolves to frame 3, which is already showing, so a go-to by label follows the
    // same rule as one by number.
    root()->gotoAndStop("room");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(root()->isPlaying());
}

TEST_F(TimelineTest, BadTargetsLogOneLineAndChangeNothing) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->gotoAndStop(2);
    // With six frames, 0 and 7 lie just outside the range on either side. The play variant is used
    // on a stopped clip so that a wrongly started clip would show in isPlaying().
    for (auto bad : {0, 7, -3}) {
        // A new capture for each target, so the count of one line belongs to a single call.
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
    // Playing on from the last frame wraps: the tick takes the root from 6 to 1 and runs frame 1's
    // script again, unlike nextFrame(), which stays on 6.
    root()->play();
    fx.rt.tick();
    EXPECT_EQ(root()->currentFrame(), 1);
    // Searches for the entry instead of comparing the whole log, because a is made anew on frame 1
    // and may add entries of its own.
    EXPECT_NE(std::find(log.begin(), log.end(), "root:1"), log.end());
    root()->prevFrame();
    EXPECT_EQ(root()->currentFrame(), 1);
}

TEST_F(TimelineTest, PlacementsKeepIdentityWhileTheySpanAndAreMadeAnewOtherwise) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->stop();
    // Weak pointers watch the clips without keeping them alive; a shared pointer here would defeat
    // the expiry checks below.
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
    // The clips taken out by the go-to calls must be gone after this flush, so the expiry checks
    // follow it.
    fx.rt.flush();
    EXPECT_TRUE(a1.expired());
    EXPECT_TRUE(c5.expired());
    root()->gotoAndStop(1);  // back on a's span: made anew, on its frame 1, at its placed x
    // Stops the test on null, since the next lines dereference the child.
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
    // The child a is missing from the log because it already stood on frame 1 of the root and
    // spans 3, so it is neither remade nor run again.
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
        // The hook is set from the root's frame 2 script because first does not exist earlier, and
        // its own frame 1 script runs just after this one. That leaves one moment to set it.
        static_cast<Recorder*>(r.child("first"))->onFrame[1] = [&r](Recorder&) { r.gotoAndStop(3); };
    };
    log.clear();
    root()->gotoAndStop(2);
    // The nested go-to completes inside first's script: root:3 and third:1 are journaled before
    // first returns. The outer go-to then must not carry on with second, which was made for frame
    // 2 but has not run yet.
    EXPECT_EQ(log, (std::vector<std::string>{"root:2", "first:1", "root:3", "third:1"}));
    EXPECT_EQ(root()->currentFrame(), 3);
    EXPECT_EQ(root()->child("second"), nullptr);
}

TEST_F(TimelineTest, ClipsTakenOutWithTheAbandonedFrameRunNoMoreOfIt) {
    // p (on frame 2 only) holds a, which holds c; a's frame-1 script sends the root to frame 3.
    const char* body = R"(
      <place name="p" symbol="Mid" frames="2"/>
      <place name="third" symbol="Box" frames="3"/>)";
    const char* symbols = R"(
      <symbol name="Mid"><place name="a" symbol="Inner"/></symbol>
      <symbol name="Inner"><place name="c" symbol="Box"/></symbol>
      <symbol name="Box" frames="2" w="10" h="10"/>)";
    // The two outer symbols need Recorder as well, or p and a would leave no entries and a could
    // not take a hook.
    fx.def.cls<Recorder>("Mid").cls<Recorder>("Inner");
    fx.load(scene(body, symbols, "T", 3));
    root()->stop();
    root()->onFrame[2] = [](Recorder& r) {
        static_cast<Recorder*>(r.find("p.a"))->onFrame[1] = [&r](Recorder&) { r.gotoAndStop(3); };
    };
    log.clear();
    root()->gotoAndStop(2);
    // Scripts run from parent to child, so c would be next after a:1. It still hangs inside a, but
    // the whole branch left with frame 2, so no c:1 may appear.
    EXPECT_EQ(log, (std::vector<std::string>{"root:2", "p:1", "a:1", "root:3", "third:1"}));
}

TEST_F(TimelineTest, AClipSentToAFrameByAnEarlierScriptOfTheTickShowsThatFrame) {
    fx.def.cls<Recorder>("Long");
    fx.load(scene(R"(<place name="m" symbol="Long"/>)", R"(<symbol name="Long" frames="6" w="10" h="10"/>)", "T", 3));
    ql::Clip* m = root()->child("m");
    // The root is not stopped in this test: the tick itself has to bring it to frame 2 for this
    // hook to run.
    root()->onFrame[2] = [](Recorder& r) { r.child("m")->gotoAndPlay(4); };
    log.clear();
    fx.rt.tick();  // the root enters frame 2 and sends m to 4: m shows 4 this tick
    EXPECT_EQ(root()->currentFrame(), 2);
    EXPECT_EQ(m->currentFrame(), 4);
    // A single entry for m shows that the tick neither advanced it to 2 first nor moved it past 4
    // afterwards. Its ordinary advance resumes with the next tick, to 5.
    EXPECT_EQ(log, (std::vector<std::string>{"root:2", "m:4"}));
    fx.rt.tick();
    EXPECT_EQ(m->currentFrame(), 5);
}

TEST_F(TimelineTest, AClipMovedIntoAnotherTimelineIsLeftAloneByItAndKnownAgainAtHome) {
    const char* body = R"(
      <place name="item" symbol="Box" frames="1-2"/>
      <place name="holder" symbol="Holder"/>)";
    const char* symbols = R"(
      <symbol name="Holder" frames="2"><place name="h" symbol="Box" frames="1"/></symbol>
      <symbol name="Box" frames="2" w="10" h="10"/>)";
    fx.load(scene(body, symbols, "T", 2));
    root()->stop();
    ql::Clip* holder = root()->child("holder");
    // Both timelines are stopped, so frames change through the go-to calls alone.
    holder->stop();
    // A shared pointer is held for the whole test, so the clip stays valid while it changes
    // parents and can be compared by address at the end.
    std::shared_ptr<ql::Clip> item = root()->child("item")->shared_from_this();
    holder->addChild(item);
    holder->gotoAndStop(2);  // its own placement h goes; the guest stays
    EXPECT_EQ(holder->child("h"), nullptr);
    EXPECT_EQ(holder->child("item"), item.get());
    EXPECT_FALSE(item->removed());
    root()->addChild(item);  // back home, as a dragged slot returns
    // Frame 2 is within item's span of 1-2. The root has to recognise the returned clip as that
    // placement's own instead of making a second one.
    root()->gotoAndStop(2);
    EXPECT_EQ(root()->child("item"), item.get());
    // A lookup by name yields one clip even if two share the name, so a duplicate shows up only by
    // counting.
    int items = 0;
    for (auto& c : root()->children()) items += c->name == "item";
    EXPECT_EQ(items, 1);
}

TEST_F(TimelineTest, NestedGoToFromScriptsRunsEachFrameScriptOnce) {
    fx.load(scene(kSixFrames, kBox, "T", 6));
    root()->stop();
    root()->onFrame[2] = [](Recorder& r) { r.gotoAndStop("room"); };
    root()->onFrame[3] = [](Recorder& r) { r.gotoAndStop(4); };
    log.clear();
    // The calls nest: the hook on 2 goes to "room", which is frame 3, and the hook on 3 goes to 4.
    // The root ends on 4 with both inner go-tos finished before this one returns.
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
    // The clip b first exists on frame 3, so its hook is set from there. The weak pointer is a
    // local of the test and outlives both hooks.
    root()->onFrame[3] = [&](Recorder& r) {
        auto* b = static_cast<Recorder*>(r.child("b"));
        weak = b->weak_from_this();
        b->onFrame[2] = [&weak](Recorder& self) {
            self.removeFromParent();
            EXPECT_FALSE(weak.expired());  // still alive inside its own script
            // Writes to the clip after its removal, which is valid only while something still
            // keeps it alive.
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
    // Frame 2 is one of the four steps from key 1 to key 5: 0 + 100 * (2 - 1) / (5 - 1) = 25.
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
    // The load has to succeed in spite of the loop: the nesting is cut and logged, not treated as
    // a failure.
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(cap.contains("nesting too deep"));
}

// Counts the clip itself plus all its descendants. The recursion ends because loading has cut the
// nesting to a finite tree.
size_t treeSize(const ql::Clip& c) {
    size_t n = 1;
    for (auto& ch : c.children()) n += treeSize(*ch);
    return n;
}

TEST(Scene, SymbolsHoldingThemselvesAreCutAtTheFirstRepeat) {
    struct Case {
        const char* what;
        const char* symbols;
    };
    const Case cases[] = {
        {"itself twice", R"(<symbol name="Loop"><place name="x" symbol="Loop"/><place name="y" symbol="Loop"/></symbol>)"},
        {"through another", R"(<symbol name="Loop"><place name="x" symbol="Other"/><place name="y" symbol="Other"/></symbol>
                               <symbol name="Other"><place name="x" symbol="Loop"/><place name="y" symbol="Loop"/></symbol>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleFixture fx;
        ql::LogCapture cap;
        auto* r = fx.load(qltest::scene(R"(<place name="x" symbol="Loop"/>)", c.symbols));
        ASSERT_NE(r, nullptr);
        // Two self-references double the clips at each level. The root plus four full levels is 1
        // + 1 + 2 + 4 + 8 = 16, and a fifth gives 32, so a cut based on depth alone would soon
        // break this bound.
        EXPECT_LT(treeSize(*r), 20u);
        EXPECT_TRUE(cap.contains("nesting too deep"));
    }
}

TEST(Scene, FrameSpansAreClampedIntoTheTimeline) {
    struct Case {
        const char* frames;
        int first, last;
    };
    // The timeline has 10 frames. "0-3" is raised to start at 1, "20" is lowered to 10, and "8-3"
    // ends no earlier than it starts. The two huge numbers are 2^32 + 1 and 2^32 + 3: cut to 32
    // bits they would pass as frames 1 and 3, but must clamp to 10. Missing or unreadable ends
    // fall back to 1, and "-4" reads as 1-4.
    const Case cases[] = {
        {"5", 5, 5},           {"3-7", 3, 7},          {"0-3", 1, 3},  {"8-3", 8, 8},     {"20", 10, 10},
        {"3-4294967297", 3, 10}, {"4294967299", 10, 10}, {"-", 1, 1},    {"x", 1, 1},       {"-4", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        std::string xml = std::string(R"(<scene module="T" root="T"><symbol name="T" frames="10"><place name="p" symbol="B" frames=")") +
                          c.frames + R"("/></symbol><symbol name="B"/></scene>)";
        std::string error;
        auto sc = ql::parseScene(xml.data(), xml.size(), error);
        ASSERT_TRUE(sc) << error;
        // Refers into the parsed scene, which sc keeps alive to the end of the pass. No runtime is
        // involved.
        const auto& span = sc->find("T")->placements.at(0).span;
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
    }
}

}  // namespace
