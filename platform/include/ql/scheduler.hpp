#pragma once
// One scheduler on a virtual clock: one-shot delays, intervals and frame
// ticks run in order of due time, then of creation. The front end feeds it
// wall time; tests and the replay driver feed it virtual time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ql {

using TimeMs = std::int64_t;
using ModuleId = std::uint64_t;  // 0: belongs to no module (the app itself)

struct TimerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TimerId&) const = default;
};

// Who a timer belongs to: the module whose unload cancels it, and an
// optional liveness test (a delay started by a clip does nothing once the
// clip is gone).
struct TimerOwner {
    ModuleId module = 0;
    std::function<bool()> alive;
};

class Scheduler {
public:
    TimeMs now() const { return now_; }

    // Runs fn once, delayMs from now (never inside the call that made it).
    TimerId once(TimeMs delayMs, std::function<void()> fn, TimerOwner owner = {});
    // Runs fn every periodMs (at least 1), drift-free: due times are
    // start + n * period.
    TimerId every(TimeMs periodMs, std::function<void()> fn, TimerOwner owner = {});
    // Runs fn at start + floor(n * num / den) ms: a frame tick at den/num*1000
    // frames per second is every(1000, fps).
    TimerId everyRational(TimeMs num, TimeMs den, std::function<void()> fn, TimerOwner owner = {});

    bool cancel(TimerId id);
    bool active(TimerId id) const;
    // Cancels everything a module started; returns how many.
    size_t cancelModule(ModuleId module);
    size_t pendingFor(ModuleId module) const;
    size_t pending() const { return timers_.size(); }

    // Runs everything due up to t, in order, then sets the clock to t.
    void advanceTo(TimeMs t);
    void advanceBy(TimeMs dt) { advanceTo(now_ + dt); }
    // Due time of the next timer, or -1 when none.
    TimeMs nextDue() const;
    // Called around every callback, so the runtime can free what scripts
    // removed at one known point: after the callback, not inside it.
    std::function<void()> beforeEach;
    std::function<void()> afterEach;

private:
    struct Timer {
        std::function<void()> fn;
        TimerOwner owner;
        TimeMs origin = 0;
        TimeMs num = 0, den = 1;  // period num/den; 0 for one-shot
        std::int64_t count = 0;   // periods elapsed
        TimeMs due = 0;
        std::uint64_t key = 0;
    };
    using QueueKey = std::pair<TimeMs, std::uint64_t>;  // due, creation order
    TimerId add(Timer t);

    TimeMs now_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::map<std::uint64_t, Timer> timers_;
    std::map<QueueKey, std::uint64_t> queue_;
};

}  // namespace ql
