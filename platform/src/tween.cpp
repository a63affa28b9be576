/*
 * Moves, scales and fades clips over time with one-shot scheduler timers. start() records the
 * clip's present values and enters the tween in a map keyed by clip address, so a clip has at most
 * one. The timer leads to step(), which applies the eased progress and then either arms the next
 * timer or removes the tween and runs its completion callback. Timers hold weak pointers; the map
 * in the shared core owns the tweens.
 */
#include "ql/tween.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "ql/clip.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"

namespace ql {

double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Ease::ExpoOut:
        // Without the test for 1 the curve would stop at 1 - 1/1024, about 0.999, and leave the
        // clip just short of its target.
        return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::Default:
    case Ease::QuadOut:
        break;
    }
    return 1 - (1 - t) * (1 - t);
}

namespace detail {

namespace {
// Exact at both ends: lerp(a, b, 1) == b.
double lerp(double a, double b, double e) { return a * (1 - e) + b * e; }

// p is taken by value as the working buffer and must not be empty: each pass blends neighbours and
// leaves one point fewer. For x values 0, 100, 0 at e = 0.5 the passes give 50, 50 and then 50, so
// a control point pulls the path without lying on it.
Point bezier(std::vector<Point> p, double e) {  // de Casteljau
    for (size_t n = p.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i) p[i] = {lerp(p[i].x, p[i + 1].x, e), lerp(p[i].y, p[i + 1].y, e)};
    return p.front();
}
}  // namespace

struct Tween {
    std::weak_ptr<Clip> clip;
    const Clip* key = nullptr;
    ModuleId module = 0;
    TimeMs start = 0, ms = 0;
    std::int64_t steps = 0;
    TweenSpec spec;
    std::vector<Point> points;  // start, control points, end
    double scaleX0 = 1, scaleY0 = 1, alpha0 = 1;
    TimerId timer;

    // An axis without a target is left alone, but a path drives both axes.
    void apply(Clip& c, double e) const {
        if (spec.x || spec.y || !spec.path.empty()) {
            Point p = bezier(points, e);
            if (spec.x || !spec.path.empty()) c.x = p.x;
            if (spec.y || !spec.path.empty()) c.y = p.y;
        }
        if (spec.scale) {
            c.scaleX = lerp(scaleX0, *spec.scale, e);
            c.scaleY = lerp(scaleY0, *spec.scale, e);
        }
        if (spec.alpha) c.alpha = lerp(alpha0, *spec.alpha, e);
    }
};

struct TweenCore : std::enable_shared_from_this<TweenCore> {
    explicit TweenCore(Runtime& r) : rt(r) {}
    Runtime& rt;
    std::map<const Clip*, std::shared_ptr<Tween>> live;

    // The identity test keeps a replaced tween from removing its successor under the same key. tw
    // may refer to the map's own pointer, so it must not be used after live.erase.
    void erase(const std::shared_ptr<Tween>& tw) {
        auto it = live.find(tw->key);
        if (it == live.end() || it->second != tw) return;
        rt.scheduler().cancel(tw->timer);
        live.erase(it);
    }

    // Next step on the frame grid from the start, the last one at the end.
    void schedule(const std::shared_ptr<Tween>& tw) {
        // Counting from the start keeps a late step from shifting those after it: at 25 fps a 100
        // ms tween is due at 40, 80 and then 100 instead of 120.
        ++tw->steps;
        TimeMs due = std::min(tw->start + tw->steps * 1000 / rt.fps(), tw->start + tw->ms);
        tw->timer = rt.scheduler().once(
            due - rt.now(),
            [core = weak_from_this(), w = std::weak_ptr<Tween>(tw)] {
                auto c = core.lock();
                auto t = w.lock();
                if (c && t) c->step(t);
            },
            TimerOwner{tw->module, {}});
    }

    void step(const std::shared_ptr<Tween>& tw) {
        auto c = tw->clip.lock();
        if (!c || !c->onStage()) {  // the tween ends with its clip
            erase(tw);
            return;
        }
        TimeMs elapsed = rt.now() - tw->start;
        // A duration of 0 gives t = 1, so such a tween finishes on its first timer, not inside
        // start().
        double t = tw->ms > 0 ? std::min(1.0, double(elapsed) / double(tw->ms)) : 1.0;
        tw->apply(*c, ease(tw->spec.ease, t));
        if (t < 1) {
            schedule(tw);
            return;
        }
        auto done = std::move(tw->spec.onComplete);
        erase(tw);  // over before the callback runs
        if (done) done();
    }

    void dropModule(ModuleId m) {
        // Collected first, because erase() removes entries from the map being walked.
        std::vector<std::shared_ptr<Tween>> gone;
        for (auto& [key, tw] : live)
            if (tw->module == m) gone.push_back(tw);
        for (auto& tw : gone) erase(tw);
    }
};

}  // namespace detail

namespace {
bool finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }
}  // namespace

TweenService::TweenService(Runtime& rt) : core_(std::make_shared<detail::TweenCore>(rt)) {
    // The runtime keeps its listeners for good; this one must not outlive the service.
    rt.onAnyUnload([weak = std::weak_ptr<detail::TweenCore>(core_)](Module& m) {
        if (auto core = weak.lock()) core->dropModule(m.id());
    });
}

// Reaches the scheduler through the runtime, which must still be alive here.
TweenService::~TweenService() {
    for (auto& [key, tw] : core_->live) core_->rt.scheduler().cancel(tw->timer);
}

// The checks come before the map is touched, so a refused request leaves the clip's earlier tween
// running.
bool TweenService::start(Clip& c, TweenSpec spec) {
    const std::string who = "tween of '" + escapeForLog(c.name) + "': ";
    if (!c.onStage() || c.runtime() != &core_->rt) {
        logLine(who + "the clip is not on the stage; ignored");
        return false;
    }
    bool pathFinite = std::all_of(spec.path.begin(), spec.path.end(),
                                  [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    if (!finite(spec.x) || !finite(spec.y) || !finite(spec.scale) || !finite(spec.alpha) || !pathFinite) {
        logLine(who + "a target value is not a finite number; ignored");
        return false;
    }
    if (spec.ms < 0) {
        logLine(who + "negative duration " + std::to_string(spec.ms) + " ms; ignored");
        return false;
    }
    auto tw = std::make_shared<detail::Tween>();
    tw->clip = c.weak_from_this();
    tw->key = &c;
    tw->module = c.moduleId();
    tw->start = core_->rt.now();
    tw->ms = spec.ms;
    tw->points.push_back({c.x, c.y});
    tw->points.insert(tw->points.end(), spec.path.begin(), spec.path.end());
    tw->points.push_back({spec.x.value_or(c.x), spec.y.value_or(c.y)});
    tw->scaleX0 = c.scaleX;
    tw->scaleY0 = c.scaleY;
    tw->alpha0 = c.alpha;
    tw->spec = std::move(spec);
    // Cancels the earlier tween's timer; its onComplete does not run.
    if (auto it = core_->live.find(&c); it != core_->live.end()) core_->erase(it->second);
    core_->live[&c] = tw;
    core_->schedule(tw);
    return true;
}

// An entry can outlive its clip until the next step, and a new clip may get the same address,
// hence the expiry test.
bool TweenService::running(const Clip& c) const {
    auto it = core_->live.find(&c);
    return it != core_->live.end() && !it->second->clip.expired();
}

size_t TweenService::running() const { return core_->live.size(); }

bool tween(Clip& c, TweenSpec spec) {
    Runtime* rt = c.runtime();
    if (!rt) {
        logLine("tween of '" + escapeForLog(c.name) + "': the clip is in no runtime; ignored");
        return false;
    }
    auto* service = rt->service<TweenService>();
    if (!service) {
        auto made = std::make_shared<TweenService>(*rt);
        service = made.get();
        rt->setService(std::move(made));
    }
    return service->start(c, std::move(spec));
}

}  // namespace ql
