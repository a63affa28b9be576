#pragma once
// Modules: a scene file bound by its name to compiled code.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ql/clip.hpp"
#include "ql/scene_refs.hpp"
#include "ql/symbol.hpp"

namespace ql {

using ClassFactory = std::function<std::shared_ptr<Clip>()>;

// What a module's code registers: its symbol classes (the root symbol's
// class included) and a hook run once the module is made (sounds, ...).
struct ModuleDef {
    std::string name;
    std::map<std::string, ClassFactory> classes;
    std::function<void(Module&)> onCreate;

    // Binds a symbol class to T made with these arguments (copied into the
    // factory, so one role class with data serves many symbols):
    //     def.cls<Pickup>("Symbol15copy_32", "d1");
    // A role whose data names parts of the scene describes them with
    //     static void describe(SceneRefs&, const std::string& symbol, const Args&...);
    // which the scene check (and the engines' flag lists) use. A class
    // bound without a describe for its arguments is left out of `described`,
    // and the scene check names it.
    template <class T, class... Args>
    ModuleDef& cls(const std::string& symbolClass, const Args&... args) {
        classes[symbolClass] = [... a = args] { return std::make_shared<T>(a...); };
        if constexpr (requires(SceneRefs& r) { T::describe(r, symbolClass, args...); }) {
            sceneRefs.push_back([symbolClass, ... a = args](const Module&, SceneRefs& r) {
                T::describe(r, symbolClass, a...);
            });
            described.insert(symbolClass);
        } else {
            described.erase(symbolClass);
        }
        return *this;
    }
    // What the module's code names in its scene (see scene_refs.hpp).
    std::vector<std::function<void(const Module&, SceneRefs&)>> sceneRefs = {};
    // Classes registered for every level of an engine, whose symbols a
    // level's scene need not have.
    std::set<std::string> shared = {};
    // Classes whose scene description was registered with them.
    std::set<std::string> described = {};
};

class ModuleRegistry {
public:
    void add(ModuleDef def);
    const ModuleDef* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::shared_ptr<const ModuleDef>> defs_;
};

class Module : public std::enable_shared_from_this<Module> {
public:
    Module(Runtime& rt, ModuleId id, std::shared_ptr<const SceneData> scene, const ModuleDef* def);
    ~Module();

    ModuleId id() const { return id_; }
    const std::string& name() const { return scene_->module; }
    Runtime& runtime() const { return rt_; }
    const SceneData& scene() const { return *scene_; }
    const ModuleDef* def() const { return def_; }
    Clip* root() const { return root_.get(); }
    std::shared_ptr<Clip> rootShared() const { return root_; }
    bool loaded() const { return loaded_; }
    // Folder against which this module's relative content paths resolve
    // (the folder its file was loaded from).
    std::string baseDir;

    // Makes a clip of a symbol or class by name, on its frame 1, with its
    // frame-1 scripts run. Unknown names log one line and give nullptr.
    std::shared_ptr<Clip> make(const std::string& className);
    // Makes the clip for a symbol without running scripts (placements).
    std::shared_ptr<Clip> instantiate(const std::string& symbolName);

    // Per-module state of services (the sound library, ...).
    template <class T>
    T& ext() {
        auto& p = ext_[typeid(T)];
        if (!p) p = std::make_shared<T>();
        return *std::static_pointer_cast<T>(p);
    }
    // Run when the module is unloaded, before its clips go.
    void onUnload(std::function<void()> fn) { unloadHooks_.push_back(std::move(fn)); }

private:
    friend class Runtime;
    Runtime& rt_;
    ModuleId id_;
    std::shared_ptr<const SceneData> scene_;
    const ModuleDef* def_;
    std::shared_ptr<Clip> root_;
    bool loaded_ = true;
    std::vector<const Symbol*> building_;  // symbols being made, outermost first
    std::map<std::type_index, std::shared_ptr<void>> ext_;
    std::vector<std::function<void()>> unloadHooks_;
};

}  // namespace ql
