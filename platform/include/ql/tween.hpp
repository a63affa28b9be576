#pragma once
// Tweens: x, y, scale and alpha of a clip moved to target values over a
// time, stepped on the scheduler at the frame rate.
//
//   ql::tween(*cont, {.x = panelPos, .y = 0, .ms = 800, .onComplete = [this] { onEnd(); }});
//
// One tween per clip: a new one replaces the one under way, starting from
// the clip's current values, and the replaced one never completes. The end
// values are set exactly, then onComplete runs once. A tween belongs to its
// clip's module: it ends, without completing, when the clip leaves the tree
// or the module unloads.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ql/geometry.hpp"
#include "ql/scheduler.hpp"

namespace ql {

class Clip;
class Runtime;

enum class Ease {
    Default,   // quadratic ease-out
    QuadOut,   // 1 - (1 - t)^2
    ExpoOut,   // 1 - 2^(-10 t), and exactly 1 at the end
};

// Eased progress for t in [0, 1].
double ease(Ease e, double t);

struct TweenSpec {
    // Members have initialisers so that designated initialisers may skip them.
    std::optional<double> x{}, y{};
    std::optional<double> scale{};  // scaleX and scaleY together
    std::optional<double> alpha{};
    TimeMs ms = 0;  // 0: the end values at the next step
    Ease ease = Ease::Default;
    // Bezier control points between the start and the end point (one:
    // quadratic, two: cubic); the curve does not pass through them.
    std::vector<Point> path{};
    std::function<void()> onComplete{};
};

namespace detail {
struct TweenCore;
}

// The runtime's tweens. ql::tween() installs one on first use.
class TweenService {
public:
    explicit TweenService(Runtime& rt);
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // False (with a log line, nothing changed) for bad input.
    bool start(Clip& c, TweenSpec spec);
    bool running(const Clip& c) const;
    size_t running() const;

private:
    std::shared_ptr<detail::TweenCore> core_;
};

// Starts a tween on the clip's runtime.
bool tween(Clip& c, TweenSpec spec);

}  // namespace ql
