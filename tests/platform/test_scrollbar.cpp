// The scrollbar: fractions from drags and the wheel, clamping, setFraction,
// the horizontal form, the default look, bad bindings, and what is left
// running when its module unloads mid-drag.
#include <cmath>
#include <limits>

#include "fixture.hpp"
#include "ql/scrollbar.hpp"
#include "ql/tween.hpp"

using qltest::ModuleFixture;
using qltest::scene;

namespace {

// A level root that keeps its scrollbar, as the inventory controller does.
class Level : public ql::Clip {
public:
    std::shared_ptr<ql::Scrollbar> scroll;
};

// bar (at 700,100) holds a 200-high track and a 40-high thumb: the thumb runs
// from y 0 to 160 in bar's space. slider (at 100,400) holds a knob at x 50.
const char* kPlaces = R"(
  <place name="panel" symbol="Panel" x="100" y="0"/>
  <place name="bar" symbol="Bar" x="700" y="100"/>
  <place name="slider" symbol="Slider" x="100" y="400"/>)";
// The content is 1000 high in a panel 380 high, so 620 of it lies out of view. The unload test
// scrolls by that amount.
const char* kSymbols = R"(
  <symbol name="Panel"><art><rect x="0" y="0" w="400" h="380" fill="#eee"/></art>
    <place name="content" symbol="Content" x="0" y="0"/></symbol>
  <symbol name="Content"><art><rect x="0" y="0" w="400" h="1000" fill="#ddd"/></art></symbol>
  <symbol name="Bar">
    <place name="track" symbol="Track" x="0" y="0"/>
    <place name="thumb" symbol="Thumb" x="0" y="0"/></symbol>
  <symbol name="Track"><art><rect x="0" y="0" w="20" h="200" fill="#ccc"/></art></symbol>
  <symbol name="Thumb"><art><rect x="0" y="0" w="20" h="40" fill="#666"/></art></symbol>
  <symbol name="Slider"><art><rect x="0" y="0" w="300" h="20" fill="#ccc"/></art>
    <place name="mc" symbol="Knob" x="50" y="0"/></symbol>
  <symbol name="Knob"><art><rect x="0" y="0" w="20" h="20" fill="#666"/></art></symbol>)";

// The raw pointers borrow clips from the loaded module's tree, so they hold only until a test
// unloads it. Each value passed to onChange is appended to reports, which lets a test check how
// often the bar reported as well as what it said.
struct ScrollbarTest : ::testing::Test {
    ModuleFixture fx;
    Level* level = nullptr;
    ql::Clip* bar = nullptr;
    ql::Clip* thumb = nullptr;
    std::vector<double> reports;
    void SetUp() override {
        fx.def.cls<Level>("T");
        // The cast is unchecked. It relies on the line before, which makes Level the class of the
        // root that load returns.
        level = static_cast<Level*>(fx.load(scene(kPlaces, kSymbols)));
        bar = level->child("bar");
        thumb = bar->child("thumb");
    }
    ql::ScrollbarSpec spec() {
        ql::ScrollbarSpec s;
        // The callback captures the fixture by pointer, so a scrollbar made from this spec must
        // not report after the test object is gone.
        s.onChange = [this](double f) { reports.push_back(f); };
        return s;
    }
    ql::Scrollbar& bind(ql::ScrollbarSpec s) {
        // The right side runs first, so a second call binds the new scrollbar while the old one
        // still holds the same clips, and only then releases the old one.
        level->scroll = ql::Scrollbar::bind(*bar, "track", "thumb", std::move(s));
        EXPECT_TRUE(level->scroll);
        return *level->scroll;
    }
    ql::Point centre(ql::Clip* c) {
        // Pointer calls take stage coordinates, while a clip's x and y are in its parent's space.
        // For the thumb at rest this gives (710, 120): the bar's 700,100 plus half of 20 by 40.
        auto b = c->stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    // Presses the clip's centre and moves the pointer by (dx, dy) in steps.
    void dragBy(ql::Clip* c, double dx, double dy, bool release = true) {
        // Taken once, before the press, so the steps are measured from the starting point even
        // though the clip moves under the pointer.
        ql::Point p = centre(c);
        fx.rt.pointerMove(p.x, p.y);
        fx.rt.pointerDown(p.x, p.y);
        // The last of the four steps already lands on the release point, so the release itself
        // brings no further movement. A drag of 400 visits 100, 200, 300 and 400.
        for (int i = 1; i <= 4; ++i) fx.rt.pointerMove(p.x + dx * i / 4, p.y + dy * i / 4);
        if (release) fx.rt.pointerUp(p.x + dx, p.y + dy);
    }
};

TEST_F(ScrollbarTest, DragGivesFractionsAtBothEndsAndBetweenClampedToTheTrack) {
    auto& sb = bind(spec());
    struct Case {
        double from, dy;
        double fraction, thumbY;
    };
    // A fraction is the thumb's y over its run of 160. From 0 by 40 gives 40/160 = 0.25; from 1
    // the thumb starts at 160, so -40 leaves 120/160 = 0.75. Larger drags stop at 0 or 160.
    const Case cases[] = {
        {0, 80, 0.5, 80},       {0, 160, 1, 160},  {0, 40, 0.25, 40}, {0, 400, 1, 160},
        {0, -50, 0, 0},         {1, -160, 0, 0},   {1, -40, 0.75, 120}, {0.5, 1000, 1, 160},
        {0.5, -1000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " by " + std::to_string(c.dy));
        // Every row sets its own start, so no row depends on where the previous one left the
        // thumb.
        sb.setFraction(c.from);
        reports.clear();
        // The thumb is 20 wide and is pressed at its middle, so 30 sideways takes the pointer off
        // it. The drag must go on following y all the same.
        dragBy(thumb, 30, c.dy);
        EXPECT_DOUBLE_EQ(sb.fraction(), c.fraction);
        EXPECT_DOUBLE_EQ(thumb->y, c.thumbY);
        EXPECT_EQ(thumb->x, 0) << "a vertical bar's thumb keeps its x";
        // Pushing up from 0 is clamped back to 0 at each step, so the fraction never changes and
        // nothing may be reported.
        if (c.fraction == c.from) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_FALSE(reports.empty());
            EXPECT_DOUBLE_EQ(reports.back(), c.fraction);
        }
        EXPECT_FALSE(sb.dragging());
        EXPECT_EQ(fx.rt.dragged(), nullptr);
    }
}

TEST_F(ScrollbarTest, ReportsWhileTheDragMovesAndOnlyWhenTheFractionChanges) {
    auto& sb = bind(spec());
    dragBy(thumb, 0, 400, false);
    EXPECT_TRUE(sb.dragging());
    // Steps of 100: 0.625 then 1 three times over.
    EXPECT_EQ(reports, (std::vector<double>{0.625, 1}));
    // The pointer is now at y 520, but the clamped thumb's centre is at 280. Moving to 200 puts
    // the pointer 80 below the press at 120, so the thumb belongs at 80, which is 0.5. The
    // overshoot must not be carried along as an offset.
    ql::Point p = centre(thumb);
    fx.rt.pointerMove(p.x, p.y - 80);
    EXPECT_EQ(reports.back(), 0.5);
    fx.rt.pointerUp(p.x, p.y - 80);
    EXPECT_EQ(reports.size(), 3u) << "the release adds nothing where the pointer did not move";
    fx.rt.pointerMove(p.x, p.y + 300);
    EXPECT_EQ(reports.size(), 3u) << "after the release the thumb does not follow";
    EXPECT_EQ(sb.fraction(), 0.5);
}

TEST_F(ScrollbarTest, SetFractionPlacesTheThumbWithoutReporting) {
    auto& sb = bind(spec());
    struct Case {
        double set, fraction, thumbY;
    };
    // Values outside 0 to 1 are clamped, not refused. The last row leaves the thumb at 0, and the
    // check after the NaN call relies on that.
    for (Case c : {Case{0.25, 0.25, 40}, Case{1, 1, 160}, Case{0, 0, 0}, Case{1.5, 1, 160}, Case{-2, 0, 0}}) {
        sb.setFraction(c.set);
        EXPECT_DOUBLE_EQ(sb.fraction(), c.fraction);
        EXPECT_DOUBLE_EQ(thumb->y, c.thumbY);
    }
    ql::LogCapture log;
    // NaN fails every ordered comparison, so clamping alone cannot be trusted to catch it. It is
    // logged and the thumb stays put.
    sb.setFraction(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(log.count("not a finite number"), 1u);
    EXPECT_EQ(thumb->y, 0);
    EXPECT_TRUE(reports.empty());
    // The next drag reports relative to the set position.
    sb.setFraction(0.5);
    // A press and release without movement still sends four pointer moves to the same spot. They
    // must leave 0.5 as it is and stay silent.
    dragBy(thumb, 0, 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollbarTest, WheelOverTrackThumbOrScrollAreaMovesOneStepAnEvent) {
    ql::Clip* panel = level->child("panel");
    ql::ScrollbarSpec s = spec();
    s.wheelStep = 0.25;
    s.wheelArea = bar;  // an ancestor of the track and the thumb: one step, not two
    bind(std::move(s));
    auto wheelOn = [&](ql::Clip* c, double delta) {
        ql::Point p = centre(c);
        fx.rt.wheel(p.x, p.y, delta);
    };
    ql::Clip* track = bar->child("track");
    // A negative delta raises the fraction, and a positive one lowers it.
    wheelOn(track, -1);  // toward the player: down
    EXPECT_EQ(reports, (std::vector<double>{0.25}));
    // The delta multiplies the step: -2 times 0.25 adds 0.5, taking 0.25 to 0.75.
    wheelOn(thumb, -2);
    EXPECT_EQ(reports.back(), 0.75);
    // The first of these two goes from 0.75 to 1. The second is clamped at 1, changes nothing and
    // so adds no report.
    wheelOn(track, -1);
    wheelOn(track, -1);
    EXPECT_EQ(reports, (std::vector<double>{0.25, 0.75, 1})) << "clamped at the end, reported once";
    wheelOn(track, 1);
    EXPECT_EQ(reports.back(), 0.75);
    // The panel is a sibling of the bar, so its wheel events do not pass through the bar. The
    // count stays at the four reports made so far.
    wheelOn(panel, 1);
    EXPECT_EQ(reports.size(), 4u) << "a clip that is not the scroll area";
    EXPECT_DOUBLE_EQ(thumb->y, 120);

    // The earlier spec was moved from, so it is filled afresh before it is used again.
    s = spec();
    s.wheelArea = panel;
    s.wheelStep = 0.5;
    auto& other = bind(std::move(s));
    // The thumb still stands at 120 from the first half, so the start is set explicitly before one
    // step of 0.5 is expected to give 0.5.
    other.setFraction(0);
    // The content's centre is at (300, 500), below the panel's own art, which ends at 380. Only
    // the content lies under the pointer there, so the panel can hear the wheel only through
    // bubbling.
    wheelOn(panel->child("content"), -1);
    EXPECT_EQ(reports.back(), 0.5) << "the scroll area's content bubbles to it";
}

TEST_F(ScrollbarTest, HorizontalSliderRunsItsTravelFromWhereTheKnobStands) {
    ql::Clip* slider = level->child("slider");
    ql::Clip* knob = slider->child("mc");
    ql::ScrollbarSpec s = spec();
    s.axis = ql::ScrollbarSpec::Axis::Horizontal;
    // An explicit travel replaces the length the track would give. The knob starts at x 50, so it
    // runs from 50 to 250.
    s.travel = 200;
    // Both names are looked up from the clip given first, and a dot steps down into a child.
    level->scroll = ql::Scrollbar::bind(*level, "slider", "slider.mc", std::move(s));
    ASSERT_TRUE(level->scroll);
    auto& sb = *level->scroll;
    EXPECT_EQ(sb.fraction(), 0);
    struct Case {
        double dx, fraction, knobX;
    };
    // The rows build on each other. The knob goes 50, 150, 250, is held at 250, comes back to 50
    // and is held there, so before has to be read afresh in each row.
    for (Case c : {Case{100, 0.5, 150}, Case{100, 1, 250}, Case{50, 1, 250}, Case{-250, 0, 50}, Case{-10, 0, 50}}) {
        SCOPED_TRACE("by " + std::to_string(c.dx));
        const double before = sb.fraction();
        reports.clear();
        // Moving 25 down leaves the 20-high knob, which checks that a horizontal drag ignores y
        // and survives leaving the clip.
        dragBy(knob, c.dx, 25);
        EXPECT_DOUBLE_EQ(sb.fraction(), c.fraction);
        EXPECT_DOUBLE_EQ(knob->x, c.knobX);
        EXPECT_EQ(knob->y, 0) << "a horizontal slider's knob keeps its y";
        if (c.fraction == before) EXPECT_TRUE(reports.empty());
        else EXPECT_EQ(reports.back(), c.fraction);
    }
}

TEST_F(ScrollbarTest, DefaultLookRunsTheThumbInsideItsArea) {
    auto sb = ql::Scrollbar::make(*level, {600, 50, 16, 300}, spec());
    ASSERT_TRUE(sb);
    ASSERT_TRUE(sb->track() && sb->thumb());
    EXPECT_EQ(sb->track()->parent(), level);
    EXPECT_EQ(sb->thumb()->name, "thumb");
    EXPECT_TRUE(sb->thumb()->buttonMode);
    ql::Rect t = sb->thumb()->stageBounds();
    // The thumb starts at the area's top edge. With 32 of the 300 taken by the thumb itself, 268
    // is left to run, so its lower edge ends at 50 + 300 = 350.
    EXPECT_EQ(t.y, 50);
    EXPECT_EQ(t.h, 32);
    EXPECT_EQ(fx.rt.hitTest(608, 60), sb->thumb()) << "the thumb is on top and takes the pointer";
    dragBy(sb->thumb(), 0, 1000);
    EXPECT_EQ(reports.back(), 1);
    EXPECT_EQ(sb->thumb()->stageBounds().bottom(), 350);
    dragBy(sb->thumb(), 0, -1000);
    EXPECT_EQ(reports.back(), 0);
    EXPECT_EQ(sb->thumb()->stageBounds().y, 50);
}

TEST_F(ScrollbarTest, BadBindingsAreRefusedWithOneLogLine) {
    // A clip without art has no bounds, so no run can be worked out when it serves as the track.
    auto empty = std::make_shared<ql::Clip>();
    empty->name = "empty";
    bar->addChild(empty);
    struct Case {
        const char* what;
        const char* track;
        const char* thumb;
        double travel;
        const char* logged;
    };
    const Case cases[] = {
        {"no track", "rail", "thumb", 0, "no clip 'rail'"},
        {"no thumb", "track", "knob", 0, "no clip 'knob'"},
        {"negative travel", "track", "thumb", -10, "travel"},
        {"travel not a number", "track", "thumb", std::numeric_limits<double>::quiet_NaN(), "travel"},
        {"track without size", "empty", "thumb", 0, "has no size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ql::ScrollbarSpec s = spec();
        s.travel = c.travel;
        ql::LogCapture log;
        EXPECT_EQ(ql::Scrollbar::bind(*bar, c.track, c.thumb, std::move(s)), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
        // A refused binding must leave the thumb untouched, since the same clip is bound again
        // further down.
        EXPECT_FALSE(thumb->hasAnyHandler(ql::Ev::Press));
    }
    // A thumb longer than its track is bound but cannot move.
    thumb->scaleY = 6;
    ql::LogCapture log;
    auto& sb = bind(spec());
    EXPECT_TRUE(log.contains("longer than its track"));
    // Scaled by 6 the thumb is 240 high in a track of 200, which leaves no room to move. The
    // fraction has to stay a plain 0, not become negative or the result of dividing by an empty
    // run.
    dragBy(thumb, 0, 100);
    EXPECT_EQ(sb.fraction(), 0);
    EXPECT_EQ(thumb->y, 0);
}

TEST_F(ScrollbarTest, AReplacementOnTheSameClipsTakesOverAndADroppedOneLetsGo) {
    std::vector<double> first;
    ql::ScrollbarSpec s;
    s.onChange = [&](double f) { first.push_back(f); };
    bind(std::move(s));
    bind(spec());  // made before the first one goes
    dragBy(thumb, 0, 80);
    EXPECT_TRUE(first.empty());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 0.5);

    // Dropped mid-drag: the drag ends and nothing stays on the stage.
    dragBy(thumb, 0, 40, false);
    ASSERT_EQ(fx.rt.dragged(), thumb);
    // This drops the last reference while the button is held, so the destructor has to end the
    // drag and remove the handlers, including the ones on the stage.
    level->scroll.reset();
    EXPECT_EQ(fx.rt.dragged(), nullptr);
    EXPECT_FALSE(fx.rt.stage().hasAnyHandler(ql::Ev::PointerMove));
    EXPECT_FALSE(fx.rt.stage().hasAnyHandler(ql::Ev::Release));
    EXPECT_FALSE(thumb->hasAnyHandler(ql::Ev::Press));
    // The button comes up after its scrollbar has gone, and this release must find nothing to
    // call.
    fx.rt.pointerUp(0, 0);
}

TEST_F(ScrollbarTest, UnloadMidDragAndMidTweenLeavesNothingRunning) {
    // As the inventory does: the bar scrolls the content with a tween.
    ql::Clip* content = level->find("panel.content");
    ql::ScrollbarSpec s = spec();
    s.onChange = [this, content](double f) {
        reports.push_back(f);
        // Each report starts a tween on the same clip. The drag reports four times, yet one tween
        // is expected to be running later, so a new one takes the place of the one before. At 0.5
        // the target is -310.
        ql::tween(*content, {.y = -620 * f, .ms = 500, .ease = ql::Ease::ExpoOut, .onComplete = [this, content] {
                                 reports.push_back(content->y);
                             }});
    };
    s.wheelArea = level->child("panel");
    bind(std::move(s));
    dragBy(thumb, 0, 80, false);
    // Only 100 of the 500 ms have passed, so both the drag and the tween are still under way when
    // the module goes.
    fx.rt.advance(100);
    ASSERT_EQ(fx.rt.dragged(), thumb);
    ASSERT_EQ(fx.rt.service<ql::TweenService>()->running(), 1u);
    ASSERT_LT(content->y, 0);
    // A late tween completion or drag report would each add an entry, so an unchanged size at the
    // end shows that neither ran.
    const size_t before = reports.size();

    // Copied now, because the module that owns it is released before the scheduler is asked about
    // it.
    const ql::ModuleId id = fx.module->id();
    fx.rt.unload(*fx.module);
    fx.module.reset();  // the root, the clips and the scrollbar they hold are freed
    EXPECT_EQ(fx.rt.dragged(), nullptr);
    EXPECT_EQ(fx.rt.service<ql::TweenService>()->running(), 0u);
    EXPECT_EQ(fx.rt.scheduler().pendingFor(id), 0u);
    EXPECT_FALSE(fx.rt.stage().hasAnyHandler(ql::Ev::PointerMove));
    EXPECT_FALSE(fx.rt.stage().hasAnyHandler(ql::Ev::Release));
    fx.rt.pointerMove(710, 400);
    fx.rt.wheel(300, 100, -1);
    fx.rt.pointerUp(710, 400);
    // Far beyond the tween's 500 ms, so a completion left behind would have fired by now.
    fx.rt.advance(2000);
    EXPECT_EQ(reports.size(), before);
}

}  // namespace
