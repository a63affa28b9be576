#pragma once
// The runtime: stage, scheduler, input, drag, modules and services.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <map>
#include <vector>

#include "ql/clip.hpp"
#include "ql/module.hpp"
#include "ql/scheduler.hpp"

namespace ql {

struct RuntimeConfig {
    std::string contentDir = ".";  // base folder of relative content paths
    int fps = 24;
    double width = 800, height = 480;
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig cfg = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const RuntimeConfig& config() const { return cfg_; }
    Scheduler& scheduler() { return sched_; }
    TimeMs now() const { return sched_.now(); }
    Clip& stage() { return *stage_; }
    ModuleRegistry& registry() { return registry_; }
    int fps() const { return cfg_.fps; }

    // Modules. create() makes the root on frame 1 with its scripts run;
    // on failure returns nullptr and sets error.
    std::shared_ptr<Module> createModule(std::shared_ptr<const SceneData> scene, std::string& error);
    // Stops everything the module runs (timers, listeners on other clips
    // and the stage, drags, services) and takes its root out of the tree.
    void unload(Module& m);
    // Called for every unload (services stop their sounds, tweens, ...).
    void onAnyUnload(std::function<void(Module&)> fn) { unloadListeners_.push_back(std::move(fn)); }
    // Called for every module made, once its code's onCreate has run and
    // before its root is made (services prepare what it will use).
    void onAnyCreate(std::function<void(Module&)> fn) { createListeners_.push_back(std::move(fn)); }
    Module* findModule(ModuleId id) const;

    // Time: runs timers and frame ticks due up to now + dt.
    void advance(TimeMs dt);
    void advanceTo(TimeMs t);
    // One frame tick right now: playing timelines step, then EnterFrame.
    void tick();
    std::uint64_t frameCount() const { return frames_; }

    // Pointer input in stage coordinates (the real input path).
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    void pointerLeave();
    void wheel(double x, double y, double delta);
    Point pointer() const { return pointer_; }
    // A module's code turns pointer input off while something plays out
    // (taps are lost meanwhile) and on again; it comes back on when that
    // module unloads. How long it has been off (0 while on) lets the window
    // show that the game is busy.
    void setInputOff(bool off, ModuleId by);
    TimeMs inputOffForMs() const { return inputOffBy_ ? sched_.now() - inputOffSince_ : 0; }
    bool pointerIsDown() const { return down_; }
    Clip* hitTest(double x, double y) const;
    Clip* hovered() const { return hoverChain_.empty() ? nullptr : hoverChain_.back().lock().get(); }
    bool wantsHandCursor() const;
    // Dispatches e along the path from target up to the stage.
    void dispatch(Clip* target, Event& e);

    // Keyboard: typed text and named keys ("Backspace", "Enter") go to the
    // focused input field.
    void textInput(const std::string& utf8);
    void key(const std::string& name);
    TextField* focus() const;
    void setFocus(TextField* f);

    // Dragging: one at a time; ends when its clip goes.
    void startDrag(Clip* c, bool lockCenter, std::optional<Rect> bounds = {});
    void stopDrag();
    Clip* dragged() const;

    // Services by type.
    template <class T>
    T* service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void setService(std::shared_ptr<T> s) { services_[typeid(T)] = std::move(s); }

    // Safe point: frees clips taken out of the tree once no script runs.
    void retire(std::shared_ptr<Clip> c) { graveyard_.push_back(std::move(c)); }
    void flush();
    struct Busy {  // marks a call into game code
        explicit Busy(Runtime& r) : rt(r) { ++rt.depth_; }
        ~Busy() { if (--rt.depth_ == 0) rt.flush(); }
        Runtime& rt;
    };

    // Per-frame listeners, in registration order.
    void trackEnterFrame(Clip* c);

private:
    void updateHover();
    void moveDrag();
    RuntimeConfig cfg_;
    Scheduler sched_;
    std::shared_ptr<Clip> stage_;
    ModuleRegistry registry_;
    std::map<ModuleId, std::weak_ptr<Module>> modules_;
    ModuleId nextModule_ = 1;
    std::vector<std::function<void(Module&)>> unloadListeners_;
    std::vector<std::function<void(Module&)>> createListeners_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<Clip>> graveyard_;
    int depth_ = 0;
    std::uint64_t frames_ = 0;
    TimerId frameTimer_;
    // input
    Point pointer_;
    bool down_ = false;
    bool inside_ = false;
    ModuleId inputOffBy_ = 0;
    TimeMs inputOffSince_ = 0;
    std::weak_ptr<Clip> pressTarget_;
    std::vector<std::weak_ptr<Clip>> hoverChain_;
    std::weak_ptr<Clip> focus_;
    // drag
    std::weak_ptr<Clip> drag_;
    bool dragLock_ = false;
    Point dragOffset_;
    std::optional<Rect> dragBounds_;
    std::vector<std::weak_ptr<Clip>> enterFrame_;
};

}  // namespace ql
