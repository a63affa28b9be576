/*
 * Runs callbacks at millisecond times on a clock that moves when advanceTo is called. Timers live
 * in a map by id, while a queue sorted by due time and then by order of adding decides which runs
 * next. Each waiting timer has one entry in both, so code that changes a due time or removes a
 * timer must update the two together.
 */
#include "ql/scheduler.hpp"

namespace ql {

TimerId Scheduler::add(Timer t) {
    std::uint64_t id = nextId_++;
    // Given once and kept through every repeat, so timers due at the same millisecond run in the
    // order they were added.
    t.key = nextOrder_++;
    queue_.emplace(QueueKey{t.due, t.key}, id);
    timers_.emplace(id, std::move(t));
    return TimerId{id};
}

TimerId Scheduler::once(TimeMs delayMs, std::function<void()> fn, TimerOwner owner) {
    Timer t;
    t.fn = std::move(fn);
    t.owner = std::move(owner);
    t.origin = now_;
    t.due = now_ + (delayMs < 0 ? 0 : delayMs);
    return add(std::move(t));
}

TimerId Scheduler::every(TimeMs periodMs, std::function<void()> fn, TimerOwner owner) {
    return everyRational(periodMs < 1 ? 1 : periodMs, 1, std::move(fn), std::move(owner));
}

// The period is num/den milliseconds, which lets rates such as 30 a second (1000/30) repeat
// without drift.
TimerId Scheduler::everyRational(TimeMs num, TimeMs den, std::function<void()> fn, TimerOwner owner) {
    if (den < 1) den = 1;
    if (num < den) num = den;  // at most one run a millisecond
    Timer t;
    t.fn = std::move(fn);
    t.owner = std::move(owner);
    t.origin = now_;
    t.num = num;
    t.den = den;
    t.count = 1;
    t.due = now_ + num / den;
    return add(std::move(t));
}

bool Scheduler::cancel(TimerId id) {
    auto it = timers_.find(id.value);
    if (it == timers_.end()) return false;
    // The key is rebuilt from the timer's current due time, so due must not change while its queue
    // entry stays.
    queue_.erase(QueueKey{it->second.due, it->second.key});
    timers_.erase(it);
    return true;
}

bool Scheduler::active(TimerId id) const { return timers_.count(id.value) != 0; }

size_t Scheduler::cancelModule(ModuleId module) {
    // Ids are gathered first because cancel erases from the map this loop walks. Module 0 matches
    // nothing here.
    std::vector<std::uint64_t> ids;
    for (auto& [id, t] : timers_)
        if (t.owner.module == module && module != 0) ids.push_back(id);
    for (auto id : ids) cancel(TimerId{id});
    return ids.size();
}

size_t Scheduler::pendingFor(ModuleId module) const {
    size_t n = 0;
    for (auto& [id, t] : timers_)
        if (t.owner.module == module) ++n;
    return n;
}

TimeMs Scheduler::nextDue() const { return queue_.empty() ? -1 : queue_.begin()->first.first; }

void Scheduler::advanceTo(TimeMs t) {
    while (!queue_.empty()) {
        auto first = queue_.begin();
        // Timers added by a callback join the queue at once, so one due by t still runs in this
        // same call.
        if (first->first.first > t) break;
        std::uint64_t id = first->second;
        queue_.erase(first);
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;
        Timer& tm = it->second;
        // The callback sees its own due time as now, not the target t.
        if (tm.due > now_) now_ = tm.due;
        std::function<void()> fn;
        bool alive = !tm.owner.alive || tm.owner.alive();
        if (tm.num == 0 || !alive) {
            // One-shot, or its owner is gone: leaves before it calls out.
            fn = alive ? std::move(tm.fn) : nullptr;
            timers_.erase(it);
        } else {
            // A repeating timer updates its own state before it calls out.
            tm.count++;
            // Counted from the origin rather than the last due time, so rounding does not pile up:
            // 1000/30 from 0 gives 33, 66, 100.
            tm.due = tm.origin + (tm.count * tm.num) / tm.den;
            queue_.emplace(QueueKey{tm.due, tm.key}, id);
            // A copy, since the callback may cancel its own timer and destroy the stored function
            // while it runs.
            fn = tm.fn;
        }
        if (fn) {
            if (beforeEach) beforeEach();
            fn();
            if (afterEach) afterEach();
        }
    }
    if (t > now_) now_ = t;
}

}  // namespace ql
