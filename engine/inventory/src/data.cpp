/*
 * Holds the level's named flags and play settings, one set per module, and the switch that turns
 * input on and off. Names must be declared before they can be set, read or kept; an unknown name
 * is logged or reported as absent, and no flag is created for it. Turning input off can name a
 * responsible clip, so that input can later be restored if that clip has gone.
 */
#include "inventory/data.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "ql/clip.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"

namespace inventory {

namespace {
const char* const kCommonFlags[] = {"puzzlesolved1", "open1"};
}

Data::Data() {
    for (const char* f : kCommonFlags) declare({f});
}

Data* Data::of(const ql::Clip& c) { return c.module() ? &of(*c.module()) : nullptr; }
Data& Data::of(ql::Module& m) { return m.ext<Data>(); }

// A name that is already known keeps its current value and only moves in the order: after the
// constructor, declaring {"a", "open1"} gives puzzlesolved1, a, open1.
void Data::declare(const std::vector<std::string>& names) {
    std::unordered_set<std::string_view> listed;
    for (auto& n : names) {
        if (n.empty()) {
            ql::logLine("Data: an empty flag name is not declared");
            continue;
        }
        if (!listed.insert(n).second) continue;  // a repeat keeps its first place
        // A name declared before (the common flags) takes its place in this list's order.
        if (!flags_.emplace(n, false).second) order_.erase(std::find(order_.begin(), order_.end(), n));
        order_.push_back(n);
    }
}

bool Data::declared(std::string_view name) const { return flags_.find(name) != flags_.end(); }

bool Data::flag(std::string_view name) const {
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        ql::logLine("Data: no flag named '" + ql::escapeForLog(name) + "'");
        return false;
    }
    return it->second;
}

// The result tells whether the name is declared, not whether the value changed.
bool Data::setFlag(std::string_view name, bool value) {
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        ql::logLine("Data: no flag named '" + ql::escapeForLog(name) + "'; not set");
        return false;
    }
    it->second = value;
    return true;
}

// Unlike flag(), this tells an undeclared name (nullopt) from a false flag, and logs nothing.
std::optional<bool> Data::query(std::string_view name) const {
    auto it = flags_.find(name);
    if (it == flags_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Data::flagNames() const { return order_; }

// Flags keep their declarations and order; only values change. The input state is left as it is.
void Data::resets() {
    effectsVolume = 1;
    bgsoundon = false;
    effectsOn = false;
    timeCount = 0;
    langvar = 1;
    currentlabel = "main1";
    for (auto& [n, v] : flags_)
        if (std::find(kept_.begin(), kept_.end(), n) == kept_.end()) v = false;
}

// Call after declare(), since undeclared names are dropped. Repeated calls add to the kept list.
void Data::keepOnResets(const std::vector<std::string>& names) {
    for (auto& n : names) {
        if (!declared(n)) ql::logLine("Data: resets cannot keep undeclared flag '" + ql::escapeForLog(n) + "'");
        else kept_.push_back(n);
    }
}

namespace {
ql::Clip* controllerOf(const std::weak_ptr<ql::Clip>& w) { return w.lock().get(); }
}  // namespace

void Data::enablefalse(const ql::Clip* by) {
    inputOn_ = false;
    // Recorded separately because an expired offBy_ alone could not be told from input turned off
    // without naming a clip.
    offByClip_ = by != nullptr;
    offBy_ = by ? std::weak_ptr<const ql::Clip>(by->weak_from_this()) : std::weak_ptr<const ql::Clip>();
    if (ql::Clip* c = controllerOf(stageIns)) {
        c->mouseEnabled = false;
        c->mouseChildren = false;
        if (ql::Runtime* rt = c->runtime(); rt && c->module()) rt->setInputOff(true, c->module()->id());
    }
}

void Data::enabletrue() {
    inputOn_ = true;
    offByClip_ = false;
    offBy_.reset();
    if (ql::Clip* c = controllerOf(stageIns)) {
        c->mouseEnabled = true;
        c->mouseChildren = true;
        if (ql::Runtime* rt = c->runtime()) rt->setInputOff(false, 0);
    }
}

void Data::restoreInputIfOrphaned() {
    // Input turned off with no clip named stays off until enabletrue() is called.
    if (inputOn_ || !offByClip_) return;
    auto by = offBy_.lock();
    if (by && by->onStage() && !by->removed()) return;
    ql::logLine("input was left off by a clip that has gone; turned back on");
    enabletrue();
}

}  // namespace inventory
