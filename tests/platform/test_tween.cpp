// Tweens: easings, exact end values, exactly-once completion, replacement,
// bezier paths, ownership by clip and module, bad input.
#include <cmath>
#include <limits>

#include "fixture.hpp"
#include "ql/tween.hpp"

using qltest::ModuleFixture;
using qltest::scene;

namespace {

const char* kSymbols = R"(<symbol name="Box"><art><rect x="0" y="0" w="40" h="40" fill="#38c"/></art></symbol>)";

// The clips a and b are plain pointers into the tree that fx holds. They are good for as long as
// the module is loaded and the clips stay in the tree.
struct TweenTest : ::testing::Test {
    ModuleFixture fx;
    ql::Clip* a = nullptr;
    ql::Clip* b = nullptr;
    void SetUp() override {
        fx.load(scene(R"(<place name="a" symbol="Box" x="10" y="20"/><place name="b" symbol="Box" x="0" y="0"/>)",
                      kSymbols));
        a = fx.root()->child("a");
        b = fx.root()->child("b");
    }
    // Gives access to the count of running tweens, which shows whether ended or dropped tweens
    // were really let go.
    ql::TweenService& service() { return *fx.rt.service<ql::TweenService>(); }
};

TEST(Ease, EndsAtZeroAndOneRisesMonotonicallyAndHasItsShape) {
    struct Case {
        ql::Ease ease;
        double half;  // value at t = 0.5
    };
    // Quadratic ease-out gives 1 - (1 - 0.5)^2 = 0.75, and Default must match it at this point.
    // Exponential gives 1 - 2^(-10 * 0.5) = 1 - 1/32.
    for (Case c : {Case{ql::Ease::Default, 0.75}, Case{ql::Ease::QuadOut, 0.75}, Case{ql::Ease::ExpoOut, 1 - 1.0 / 32}}) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_EQ(ql::ease(c.ease, 0), 0);
        // Exact on purpose: the plain exponential 1 - 2^(-10t) gives 1 - 1/1024 at t = 1 and would
        // leave a clip short of its target.
        EXPECT_EQ(ql::ease(c.ease, 1), 1);
        EXPECT_DOUBLE_EQ(ql::ease(c.ease, 0.5), c.half);
        double last = 0;
        for (int i = 1; i <= 1000; ++i) {
            double v = ql::ease(c.ease, i / 1000.0);
            // Strictly greater, so a flat stretch or early rounding to 1 fails as well as a step
            // back.
            EXPECT_GT(v, last) << "at " << i / 1000.0;
            last = v;
        }
        // Progress outside 0 to 1 is held at the ends, so a late step cannot overshoot.
        EXPECT_EQ(ql::ease(c.ease, -1), 0);
        EXPECT_EQ(ql::ease(c.ease, 2), 1);
    }
}

TEST_F(TweenTest, ReachesTheEndValuesExactlyProgressingMonotonicallyAndCompletesOnce) {
    struct Case {
        const char* what;
        ql::Ease ease;
        ql::TimeMs ms;
    };
    const Case cases[] = {
        {"default 800 ms", ql::Ease::Default, 800},
        {"quadratic 500 ms", ql::Ease::QuadOut, 500},
        {"exponential 500 ms", ql::Ease::ExpoOut, 500},
        {"shorter than a frame", ql::Ease::Default, 7},
        {"no duration", ql::Ease::Default, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the clip at its end values, so the start is set again. From here
        // x and alpha rise and the scale falls, which the checks in the loop rely on.
        a->x = 10, a->y = 20, a->scaleX = a->scaleY = 1, a->alpha = 0.1;
        const ql::TimeMs start = fx.rt.now();
        std::vector<ql::TimeMs> done;
        ASSERT_TRUE(ql::tween(*a, {.x = 310.3, .y = -0.7, .scale = 0.5, .alpha = 0.7, .ms = c.ms, .ease = c.ease,
                                   .onComplete = [&] { done.push_back(fx.rt.now()); }}));
        double lastX = a->x, lastAlpha = a->alpha, lastScale = a->scaleX;
        // A hundred steps of 10 ms cover 1000 ms, more than the longest case, and bound the loop
        // if the callback never comes.
        for (int i = 0; i < 100 && done.empty(); ++i) {
            fx.rt.advance(10);
            EXPECT_GE(a->x, lastX);
            EXPECT_GE(a->alpha, lastAlpha);
            EXPECT_LE(a->scaleX, lastScale);
            lastX = a->x, lastAlpha = a->alpha, lastScale = a->scaleX;
        }
        ASSERT_EQ(done.size(), 1u);
        // The callback notes the time itself, and it must be the exact end, not the next frame
        // step: 800 ms lies between the steps at 791 and 833, and 7 ms comes before the first one
        // at 41.
        EXPECT_EQ(done[0], start + c.ms) << "completes at its end time";
        // Compared without tolerance: the last step has to leave the target itself, as start +
        // (end - start) may round to a neighbouring value.
        EXPECT_EQ(a->x, 310.3);
        EXPECT_EQ(a->y, -0.7);
        EXPECT_EQ(a->scaleX, 0.5);
        EXPECT_EQ(a->scaleY, 0.5);
        EXPECT_EQ(a->alpha, 0.7);
        fx.rt.advance(2000);
        EXPECT_EQ(done.size(), 1u) << "never a second time";
        EXPECT_EQ(service().running(), 0u);
    }
}

TEST_F(TweenTest, StepsFollowTheEasingOnTheFrameGrid) {
    for (ql::Ease e : {ql::Ease::QuadOut, ql::Ease::ExpoOut}) {
        a->x = 0;
        const ql::TimeMs start = fx.rt.now();
        ql::tween(*a, {.x = 1000, .ms = 1000, .ease = e});
        // 24 frames a second: steps at start + 41, 83, 125, ...
        for (ql::TimeMs at : {41, 83, 125, 458, 958}) {
            // The second easing starts 1058 ms after the first, which is no whole number of
            // frames, yet it too steps at start + 41. The steps thus count from the tween's own
            // start.
            fx.rt.advanceTo(start + at);
            EXPECT_NEAR(a->x, 1000 * ql::ease(e, at / 1000.0), 1e-9) << "at " << at;
        }
        // From 958 this goes to 1058, past the end at 1000.
        fx.rt.advance(100);
        EXPECT_EQ(a->x, 1000);
    }
}

TEST_F(TweenTest, NewTweenReplacesTheOneUnderWayFromWhereTheClipIs) {
    int firstDone = 0, secondDone = 0, otherDone = 0;
    a->x = 0;
    a->alpha = 1;
    ql::tween(*a, {.x = 800, .alpha = 0, .ms = 800, .onComplete = [&] { ++firstDone; }});
    ql::tween(*b, {.y = 100, .ms = 800, .onComplete = [&] { ++otherDone; }});
    fx.rt.advance(400);
    // The values are read from the clip, not computed, so the checks below hold whatever the first
    // tween had reached.
    const double x = a->x, alpha = a->alpha;
    ASSERT_GT(x, 0);
    ASSERT_LT(alpha, 1);

    ql::tween(*a, {.x = -50, .ms = 400, .onComplete = [&] { ++secondDone; }});
    EXPECT_EQ(a->x, x) << "starting a tween moves nothing";
    // Just enough time for the first step of the new tween, which shows its start: a jump to the
    // target or back to 0 would be seen here.
    fx.rt.advance(41);
    EXPECT_LT(a->x, x);
    EXPECT_GT(a->x, -50) << "it goes on from where the first one left the clip";
    EXPECT_EQ(a->alpha, alpha) << "what the new tween does not move stays where it was";

    fx.rt.advance(2000);
    EXPECT_EQ(firstDone, 0) << "a replaced tween never completes";
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(otherDone, 1) << "another clip's tween is not touched";
    EXPECT_EQ(a->x, -50);
    // The first tween would have taken alpha to 0. Being replaced ends it as a whole, even for a
    // property the new tween does not name.
    EXPECT_EQ(a->alpha, alpha);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOfTheSameClip) {
    std::vector<std::string> seen;
    ql::tween(*a, {.x = 100, .ms = 200, .onComplete = [&] {
                       // The end value is already on the clip when the callback runs, hence "first
                       // at 100.000000" with the six decimals of std::to_string.
                       seen.push_back("first at " + std::to_string(a->x));
                       // Starts a tween on the same clip from inside the completion of the old
                       // one. The finished tween must not replace, end or block the new one.
                       ql::tween(*a, {.x = 0, .ms = 200, .onComplete = [&] { seen.push_back("second"); }});
                   }});
    fx.rt.advance(1000);
    EXPECT_EQ(seen, (std::vector<std::string>{"first at 100.000000", "second"}));
    EXPECT_EQ(a->x, 0);
}

TEST_F(TweenTest, BezierPathBendsThroughItsControlPointsAndEndsExactly) {
    struct Case {
        const char* what;
        std::vector<ql::Point> controls;
        ql::Point half;  // on the curve at eased progress 0.5, from (0,0) to (100,0)
    };
    // At progress 0.5 the quadratic weighs its points 1/4, 1/2, 1/4, so y is 100 / 2 = 50. The
    // cubic weighs them 1/8, 3/8, 3/8, 1/8, so y is 37.5 + 37.5 = 75 and x is 37.5 + 12.5 = 50.
    const Case cases[] = {
        {"straight", {}, {50, 0}},
        {"quadratic", {{50, 100}}, {50, 50}},
        {"cubic", {{0, 100}, {100, 100}}, {50, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a->x = 0, a->y = 0;
        const ql::TimeMs start = fx.rt.now();
        bool done = false;
        ql::tween(*a, {.x = 100, .y = 0, .ms = 1000, .path = c.controls, .onComplete = [&] { done = true; }});
        // Quadratic ease-out is near 0.5 at the step at 291 ms (0.5 falls at 293).
        fx.rt.advanceTo(start + 291);
        // Checks the premise of the next two lines: 1 - 0.709^2 is about 0.497, near enough to the
        // midpoint for a tolerance of one unit.
        ASSERT_NEAR(ql::ease(ql::Ease::QuadOut, 0.291), 0.5, 0.005);
        EXPECT_NEAR(a->x, c.half.x, 1);
        EXPECT_NEAR(a->y, c.half.y, 1);
        fx.rt.advance(1000);
        EXPECT_TRUE(done);
        EXPECT_EQ(a->x, 100);
        EXPECT_EQ(a->y, 0);
    }
}

TEST_F(TweenTest, EndsWithoutCompletingWhenItsClipLeavesTheTree) {
    int done = 0;
    ql::tween(*a, {.x = 500, .ms = 800, .onComplete = [&] { ++done; }});
    ql::tween(*b, {.x = 500, .ms = 800, .onComplete = [&] { ++done; }});
    fx.rt.advance(100);
    // The two clips leave by different routes, through the parent and through the clip itself.
    // Both have to end the tween without its callback.
    fx.root()->removeChild(a);
    b->removeFromParent();
    fx.rt.advance(2000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(service().running(), 0u);
}

TEST_F(TweenTest, UnloadingTheModuleEndsItsTweensAtOnce) {
    // The callback touches the clip: run after the unload it would be a use after free.
    int done = 0;
    ql::Clip* clip = a;
    ql::tween(*a, {.x = 500, .ms = 800, .onComplete = [&, clip] { done += int(clip->x); }});
    // With no duration this one completes during the advance below, so the module has one finished
    // and one running tween when it is unloaded.
    ql::tween(*b, {.alpha = 0, .ms = 0, .onComplete = [&] { ++done; }});
    fx.rt.advance(100);
    ASSERT_EQ(service().running(), 1u);
    ASSERT_EQ(done, 1);
    fx.rt.unload(*fx.module);
    EXPECT_EQ(service().running(), 0u);
    // Has to come before the reset below, since it still asks the module for its id.
    EXPECT_EQ(fx.rt.scheduler().pendingFor(fx.module->id()), 0u);
    fx.module.reset();
    // Runs well past the 800 ms at which the dropped tween would have completed, now that the
    // module is gone.
    fx.rt.advance(2000);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, BadInputIsRefusedWithOneLogLineAndTheTweenUnderWayGoesOn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Never added to a tree, so it belongs to no runtime. This is a different refusal from that of
    // a clip taken out of the stage, tested at the end.
    auto loose = std::make_shared<ql::Clip>();
    loose->name = "loose";
    struct Case {
        const char* what;
        ql::Clip* clip;
        ql::TweenSpec spec;
        const char* logged;
    };
    std::vector<Case> cases;
    cases.push_back({"x not a number", a, {.x = nan, .ms = 100}, "not a finite number"});
    cases.push_back({"infinite scale", a, {.scale = inf, .ms = 100}, "not a finite number"});
    cases.push_back({"bad control point", a, {.x = 1, .ms = 100, .path = {{0, nan}}}, "not a finite number"});
    cases.push_back({"negative duration", a, {.x = 1, .ms = -5}, "negative duration"});
    cases.push_back({"clip off the stage", loose.get(), {.x = 1, .ms = 100}, "in no runtime"});

    int done = 0;
    a->x = 0;
    // Stays under way while the bad calls are made on the same clip. A refused call must not count
    // as a replacement, or this tween would never complete.
    ql::tween(*a, {.x = 100, .ms = 400, .onComplete = [&] { ++done; }});
    fx.rt.advance(100);
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No time passes inside the loop, so any change to these values would come from the
        // refused call.
        const double x = a->x, alpha = a->alpha, scale = a->scaleX;
        ql::LogCapture log;
        EXPECT_FALSE(ql::tween(*c.clip, std::move(c.spec)));
        // Stops on any other count, since the next line reads the first log line for its message.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
        EXPECT_EQ(a->x, x);
        EXPECT_EQ(a->alpha, alpha);
        EXPECT_EQ(a->scaleX, scale);
    }
    EXPECT_EQ(loose->x, 0);
    // Together with the 100 ms above this makes 500, past the end at 400.
    fx.rt.advance(400);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(a->x, 100);

    // Taken out of the tree but not yet freed.
    auto gone = b->shared_from_this();
    fx.root()->removeChild(b);
    ql::LogCapture log;
    EXPECT_FALSE(ql::tween(*gone, {.x = 1, .ms = 100}));
    EXPECT_TRUE(log.contains("not on the stage"));
}

}  // namespace
