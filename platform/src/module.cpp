/*
 * Keeps module definitions by name and builds clips from a module's scene. A clip's class comes
 * from the definition and its symbol from the scene; without a class of that name it is a plain
 * Clip. make() refuses names known to neither and runs the init scripts, while instantiate()
 * leaves those scripts to its caller.
 */
#include "ql/module.hpp"

#include <algorithm>

#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace ql {

void ModuleRegistry::add(ModuleDef def) {
    // Copied first, because the move below may empty def.
    auto name = def.name;
    // A definition added under a name already present replaces the earlier one.
    defs_[name] = std::make_shared<const ModuleDef>(std::move(def));
}

const ModuleDef* ModuleRegistry::find(const std::string& name) const {
    auto it = defs_.find(name);
    return it == defs_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ModuleRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, d] : defs_) out.push_back(n);
    return out;
}

Module::Module(Runtime& rt, ModuleId id, std::shared_ptr<const SceneData> scene, const ModuleDef* def)
    : rt_(rt), id_(id), scene_(std::move(scene)), def_(def) {}

Module::~Module() = default;

namespace {
constexpr size_t kMaxNesting = 48;
}

std::shared_ptr<Clip> Module::instantiate(const std::string& symbolName) {
    auto it = scene_->symbols.find(symbolName);
    std::shared_ptr<const Symbol> sym = it == scene_->symbols.end() ? nullptr : it->second;
    std::shared_ptr<Clip> c;
    if (def_) {
        auto f = def_->classes.find(symbolName);
        if (f != def_->classes.end()) c = f->second();
    }
    if (!c) c = std::make_shared<Clip>();
    c->setRuntime(&rt_);
    // A symbol inside itself would nest without end (and, placed twice, double
    // at each level): cut it at its first repeat.
    bool repeat = sym && std::find(building_.begin(), building_.end(), sym.get()) != building_.end();
    if (repeat || building_.size() >= kMaxNesting) {
        logLine("symbol nesting too deep at '" + escapeForLog(symbolName) + "'; its children are left out");
        sym = nullptr;
    }
    // building_ holds the symbols whose bind is still running, so only an enclosing symbol counts
    // as a repeat and siblings may share one. Null entries count toward the depth too.
    building_.push_back(sym.get());
    c->bind(shared_from_this(), sym);
    building_.pop_back();
    return c;
}

std::shared_ptr<Clip> Module::make(const std::string& className) {
    bool known = scene_->symbols.count(className) || (def_ && def_->classes.count(className));
    if (!known) {
        logLine("no library clip or class named '" + escapeForLog(className) + "' in module " + name());
        return nullptr;
    }
    auto c = instantiate(className);
    c->runInitScripts();
    return c;
}

}  // namespace ql
