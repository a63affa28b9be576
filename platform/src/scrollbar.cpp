/*
 * Turns two clips, a track and a thumb, into a scrollbar whose value is a fraction from 0 to 1.
 * The thumb's position is the state: fraction reads it back and place writes it, between the
 * limits lo_ and hi_ that bind works out. Pressing the thumb starts a runtime drag and adds stage
 * handlers that last until the drag ends, while the wheel moves the thumb directly. Both paths end
 * in report, which calls onChange when the fraction differs from the last one reported.
 */
#include "ql/scrollbar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "ql/clip.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace ql {

namespace {
void logRefused(const std::string& why) { logLine("scrollbar: " + why + "; not made"); }
}  // namespace

std::shared_ptr<Scrollbar> Scrollbar::bind(Clip& holder, std::string_view trackPath, std::string_view thumbPath,
                                           ScrollbarSpec spec) {
    Clip* track = holder.find(trackPath);
    Clip* thumb = holder.find(thumbPath);
    if (!track || !thumb) {
        // When both clips are missing, the track is the one named.
        logRefused("no clip '" + escapeForLog(track ? thumbPath : trackPath) + "' in '" + escapeForLog(holder.path()) +
                   "'");
        return nullptr;
    }
    return bind(*track, *thumb, std::move(spec));
}

std::shared_ptr<Scrollbar> Scrollbar::bind(Clip& track, Clip& thumb, ScrollbarSpec spec) {
    // Checked before anything is built, so a refused spec leaves the clips without handlers.
    if (!std::isfinite(spec.travel) || spec.travel < 0 || !std::isfinite(spec.wheelStep)) {
        logRefused("travel and wheel step must be finite, travel not negative");
        return nullptr;
    }
    std::shared_ptr<Scrollbar> sb(new Scrollbar());
    sb->spec_ = std::move(spec);
    const bool h = sb->horizontal();
    // A given travel takes the thumb's present position as fraction 0; without one the limits come
    // from the track's box.
    if (sb->spec_.travel > 0) {
        sb->lo_ = sb->along(thumb);
        sb->hi_ = sb->lo_ + sb->spec_.travel;
    } else {
        // The thumb's box, in its parent's space, kept inside the track's.
        Rect tb = track.boundsIn(thumb.parent());
        if (tb.empty()) {
            logRefused("the track '" + escapeForLog(track.name) + "' has no size");
            return nullptr;
        }
        Rect lb = thumb.localBounds();
        double s = h ? thumb.scaleX : thumb.scaleY;
        double first = h ? lb.x : lb.y, last = first + (h ? lb.w : lb.h);
        // The limits are positions of the thumb's origin, not its edges, hence the shift by its
        // scaled box. With a track from 100 to 300 and a thumb box from -10 to 10 at scale 1, lo_
        // is 110 and hi_ is 290.
        sb->lo_ = (h ? tb.x : tb.y) - first * s;
        sb->hi_ = (h ? tb.right() : tb.bottom()) - last * s;
        if (sb->hi_ < sb->lo_) {
            logLine("scrollbar: the thumb '" + escapeForLog(thumb.name) + "' is longer than its track; it stays put");
            sb->hi_ = sb->lo_;
        }
    }
    // Must be set before listen, because each handler captures a copy of self_ and an empty one
    // would never reach this object.
    sb->self_ = sb;
    sb->track_ = track.weak_from_this();
    sb->thumb_ = thumb.weak_from_this();
    if (sb->spec_.wheelArea) sb->wheelArea_ = sb->spec_.wheelArea->weak_from_this();
    sb->owner_ = &thumb;
    // The starting position counts as already reported, so binding alone does not call onChange.
    sb->reported_ = sb->fraction();
    sb->listen();
    return sb;
}

// Draws its own track and thumb, adds them to the parent and binds them. With travel left at 0,
// the thumb's range comes from the area: 200 by 12, horizontal, gives a thumb 24 long that can
// move 176.
std::shared_ptr<Scrollbar> Scrollbar::make(Clip& parent, Rect area, ScrollbarSpec spec) {
    if (area.empty()) {
        logRefused("empty area");
        return nullptr;
    }
    const bool h = spec.axis == ScrollbarSpec::Axis::Horizontal;
    auto box = [](double w, double hgt, std::uint32_t fill, std::uint32_t stroke) {
        Shape s;
        s.kind = ShapeKind::RoundRect;
        s.w = w;
        s.h = hgt;
        s.radius = std::min(w, hgt) / 2;
        s.fill = Color::rgb(fill);
        s.stroke = Color::rgb(stroke);
        return s;
    };
    auto track = std::make_shared<Clip>();
    track->name = "track";
    track->x = area.x;
    track->y = area.y;
    track->art.push_back(box(area.w, area.h, 0xdcdcdc, 0xa8a8a8));
    // A thumb twice as long as the bar is thick, where the track has room.
    double thick = h ? area.h : area.w, length = std::min(h ? area.w : area.h, 2 * thick);
    auto thumb = std::make_shared<Clip>();
    thumb->name = "thumb";
    thumb->x = area.x;
    thumb->y = area.y;
    thumb->buttonMode = true;
    thumb->art.push_back(h ? box(length, area.h, 0x707070, 0x505050) : box(area.w, length, 0x707070, 0x505050));
    parent.addChild(track);
    parent.addChild(thumb);
    return bind(*track, *thumb, std::move(spec));
}

// Handlers sit on clips that may outlive this object, so they are taken off here. A drag in
// progress is ended too, which also clears the stage handlers.
Scrollbar::~Scrollbar() {
    for (auto& w : {track_, thumb_, wheelArea_})
        if (auto c = w.lock()) off(*c, Ev::Wheel, "wheel");
    if (auto t = thumb_.lock()) off(*t, Ev::Press, "press");
    if (dragging_) endDrag();
}

double& Scrollbar::along(Clip& c) const { return horizontal() ? c.x : c.y; }

Clip* Scrollbar::track() const { return track_.lock().get(); }
Clip* Scrollbar::thumb() const { return thumb_.lock().get(); }

double Scrollbar::fraction() const {
    auto t = thumb_.lock();
    // With the thumb gone, the last reported value stands in for its position.
    if (!t) return reported_;
    // Equal limits would divide by zero below; a thumb that cannot move reads as 0.
    if (hi_ <= lo_) return 0;
    return std::clamp((along(*t) - lo_) / (hi_ - lo_), 0.0, 1.0);
}

void Scrollbar::place(double f) {
    auto t = thumb_.lock();
    if (!t) return;
    along(*t) = lo_ + std::clamp(f, 0.0, 1.0) * (hi_ - lo_);
}

// Moves the thumb without calling onChange, so a listener may set the fraction from inside its own
// callback without looping.
void Scrollbar::setFraction(double f) {
    if (!std::isfinite(f)) {
        logLine("scrollbar: fraction is not a finite number; ignored");
        return;
    }
    place(f);
    // Read back from the thumb, so the stored value is what report will compute later, after
    // clamping and rounding.
    reported_ = fraction();
}

void Scrollbar::report() {
    double f = fraction();
    if (f == reported_) return;
    // Stored before the call, so a nested report at the same position finds nothing new.
    reported_ = f;
    if (spec_.onChange) spec_.onChange(f);
}

void Scrollbar::listen() {
    auto t = thumb_.lock();
    on(*t, Ev::Press, "press", &Scrollbar::press);
    for (auto& w : {track_, thumb_, wheelArea_})
        if (auto c = w.lock()) on(*c, Ev::Wheel, "wheel", &Scrollbar::wheel);
}

void Scrollbar::press(Event&) {
    auto t = thumb_.lock();
    Runtime* rt = t ? t->runtime() : nullptr;
    if (!rt || dragging_) return;
    // The drag area has no thickness across the axis, which holds the thumb to its line.
    Rect run = horizontal() ? Rect{lo_, t->y, hi_ - lo_, 0} : Rect{t->x, lo_, 0, hi_ - lo_};
    rt->startDrag(t.get(), false, run);
    rt_ = rt;
    dragging_ = true;
    // On the stage, so that the drag follows the pointer off the thumb.
    on(rt->stage(), Ev::PointerMove, "move", &Scrollbar::move);
    on(rt->stage(), Ev::Release, "release", &Scrollbar::release);
    // Starting the drag may already have moved the thumb.
    report();
}

void Scrollbar::move(Event&) {
    if (!dragging_) return;
    auto t = thumb_.lock();
    if (!t || rt_->dragged() != t.get()) {  // another drag took over
        endDrag();
        return;
    }
    report();
}

void Scrollbar::release(Event&) {
    if (!dragging_) return;
    // Reports the final position before the drag and its handlers go.
    report();
    endDrag();
}

void Scrollbar::endDrag() {
    dragging_ = false;
    off(rt_->stage(), Ev::PointerMove, "move");
    off(rt_->stage(), Ev::Release, "release");
    // Stops the runtime's drag only while it still holds this thumb; a drag that took over is left
    // running.
    if (auto t = thumb_.lock(); t && rt_->dragged() == t.get()) rt_->stopDrag();
}

// The same handler sits on up to three clips, so one turn of the wheel can arrive several times as
// it bubbles. Walking up from the target finds the nearest of them, and calls for the others
// return. From 0.5, a delta of 1 with a wheelStep of 0.1 moves to 0.4.
void Scrollbar::wheel(Event& e) {
    // Track, thumb and area may lie on one bubbling path: the nearest takes it.
    for (Clip* c = e.target; c; c = c->parent())
        if (c == track() || c == thumb() || c == wheelArea_.lock().get()) {
            if (c != e.currentTarget) return;
            break;
        }
    // During a drag the pointer decides where the thumb is.
    if (dragging_) return;
    // A positive delta (the wheel turned away from the player) goes toward 0.
    place(fraction() - e.delta * spec_.wheelStep);
    report();
}

// Handlers are owned by the thumb and reach this scrollbar only while it
// lives. The key holds this object's address: a scrollbar bound to replace
// this one on the same clips registers before this one goes.
std::string Scrollbar::key(const char* what) const {
    return std::string("ql.scrollbar.") + what + "." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void Scrollbar::on(Clip& where, Ev type, const char* what, void (Scrollbar::*m)(Event&)) {
    auto t = thumb_.lock();
    if (!t) return;
    where.on(type, t.get(), key(what), [w = self_, m](Event& e) {
        if (auto s = w.lock()) ((*s).*m)(e);
    });
}

// Uses the raw owner_ as part of the key, so handlers can still be named for removal after the
// thumb's weak pointer has expired.
void Scrollbar::off(Clip& where, Ev type, const char* what) { where.removeHandler(type, HandlerKey::named(owner_, key(what))); }

}  // namespace ql
