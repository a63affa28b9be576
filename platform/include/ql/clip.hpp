#pragma once
// Clip: the one node type of the display tree, with a timeline.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ql/art.hpp"
#include "ql/events.hpp"
#include "ql/geometry.hpp"
#include "ql/scheduler.hpp"
#include "ql/symbol.hpp"

namespace ql {

class Module;
class Runtime;

using Value = std::variant<std::monostate, bool, double, std::string>;

class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // Display properties.
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;   // the clip itself takes pointer input
    bool mouseChildren = true;  // its children take pointer input
    bool buttonMode = false;    // hand cursor over it
    // Art drawn before the children, in addition to the symbol's frame art.
    Art art;
    // Clip drawing: children outside this rectangle (own coordinates) are cut.
    std::optional<Rect> clipRect;

    // Tree.
    Clip* parent() const { return parent_; }
    // The root clip of the module that owns this clip (itself for a root).
    Clip* root() const;
    Module* module() const { return module_.get(); }
    Runtime* runtime() const;
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    int numChildren() const { return int(children_.size()); }
    Clip* childAt(int i) const;
    Clip* child(std::string_view name) const;  // first child of that name
    // Dotted path of instance names below this clip ("board.p1").
    Clip* find(std::string_view path) const;
    template <class T>
    T* childAs(std::string_view n) const { return dynamic_cast<T*>(child(n)); }
    Clip* addChild(std::shared_ptr<Clip> c);
    Clip* addChildAt(std::shared_ptr<Clip> c, int index);
    // Takes the child out of the tree; it is freed at the runtime's next
    // safe point, never while its own code runs.
    void removeChild(Clip* c);
    void removeFromParent();
    int childIndex(const Clip* c) const;
    void setChildIndex(Clip* c, int index);
    bool contains(const Clip* descendant) const;
    // In the tree under a stage, or a module root that is still loaded.
    bool onStage() const;
    bool removed() const { return removed_; }
    std::string path() const;  // dotted instance names from the module root

    // Timeline (frames numbered from 1).
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    std::string currentLabel() const;  // own label or the nearest before
    std::string frameLabel() const;    // own label only
    bool hasLabel(std::string_view label) const;
    int frameOfLabel(std::string_view label) const;  // 0 when unknown
    bool isPlaying() const { return playing_; }
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();  // holds on the last frame
    void prevFrame();  // holds on frame 1
    const Symbol* symbol() const { return symbol_.get(); }

    // Frame scripts: run each time the frame is entered.
    void addFrameScript(int frame, std::function<void()> fn);
    void addFrameScript(std::string label, std::function<void()> fn);

    // Named properties (data the code hangs on a clip).
    void setProp(const std::string& key, Value v) { props_[key] = std::move(v); }
    bool hasProp(const std::string& key) const { return props_.count(key) != 0; }
    const Value* prop(const std::string& key) const;
    bool propBool(const std::string& key, bool fallback = false) const;
    double propNumber(const std::string& key, double fallback = 0) const;
    std::string propText(const std::string& key, std::string fallback = {}) const;

    // Events. T is the owner: a clip whose methods handle the event.
    template <class T>
    void on(Ev type, T* owner, void (T::*m)(Event&)) {
        addHandler(type, HandlerKey::method(owner, m), owner, [owner, m](Event& e) { (owner->*m)(e); });
    }
    template <class T>
    void off(Ev type, T* owner, void (T::*m)(Event&)) {
        removeHandler(type, HandlerKey::method(owner, m));
    }
    template <class T>
    bool has(Ev type, T* owner, void (T::*m)(Event&)) const {
        return hasHandler(type, HandlerKey::method(owner, m));
    }
    // A handler named by a text key (lambdas); owner decides its lifetime.
    void on(Ev type, Clip* owner, std::string key, Handler fn) {
        addHandler(type, HandlerKey::named(owner, std::move(key)), owner, std::move(fn));
    }
    void off(Ev type, Clip* owner, std::string key) {
        removeHandler(type, HandlerKey::named(owner, std::move(key)));
    }
    void addHandler(Ev type, HandlerKey key, Clip* owner, Handler fn);
    void removeHandler(Ev type, const HandlerKey& key);
    bool hasHandler(Ev type, const HandlerKey& key) const;
    bool hasAnyHandler(Ev type) const;
    // Removes every handler owned by clips of this module (unload).
    void removeHandlersOfModule(ModuleId m);
    // Calls this clip's handlers for e (e.currentTarget is set to this).
    void dispatchHere(Event& e);

    // Geometry.
    Transform transform() const { return {x, y, scaleX, scaleY}; }
    Transform globalTransform() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of the visible art and children, in this clip's coordinates.
    Rect localBounds() const;
    Rect stageBounds() const;
    Rect boundsIn(const Clip* space) const;
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    bool hitTestObject(const Clip* other) const;
    // Does the point (stage coordinates) fall on this clip's own art?
    bool hitOwnArt(Point stagePoint) const;
    // Art of the current frame (symbol art then code art).
    void forEachArt(const std::function<void(const Shape&)>& fn) const;

    // Timers started by this clip: they do nothing once it is gone, and
    // end with its module.
    TimerId delay(TimeMs ms, std::function<void()> fn);
    TimerId interval(TimeMs ms, std::function<void()> fn);
    void clearTimer(TimerId id);

    // For the replay driver and tests: a module root answers "expect flag"
    // (engines override; nullopt: no such flag) and special paths such as
    // "slot:i5" (nullptr: not special).
    virtual std::optional<bool> queryFlag(const std::string& name) const {
        (void)name;
        return std::nullopt;
    }
    virtual Clip* resolveSpecialPath(std::string_view path) const {
        (void)path;
        return nullptr;
    }

    // Text field behaviour (TextField overrides).
    virtual bool isText() const { return false; }

    // --- runtime internals ---
    void bind(std::shared_ptr<Module> m, std::shared_ptr<const Symbol> s);
    // Runs the first frame's script, then the new children's (construction).
    void runInitScripts();
    void tickFrame();  // one frame of a playing clip
    int placementIndex() const { return placement_; }
    std::uint64_t generation() const { return gen_; }
    // Hook for classes that rebuild children made in code on each frame.
    virtual void onFrameEntered() {}
    void adoptModule(const std::shared_ptr<Module>& m);
    ModuleId moduleId() const;
    // The symbol has a size but no art: drawn with a default look.
    bool usesDefaultLook() const;
    Rect ownArtBounds() const;
    void setRuntime(Runtime* rt) { rt_ = rt; }

private:
    friend class Runtime;
    struct Made {
        std::weak_ptr<Clip> clip;
        std::uint64_t gen;
    };
    void goTo(int frame, bool playing, const char* what);
    void goToLabel(std::string_view label, bool playing, const char* what);
    void enter(int frame);
    void runMade(std::vector<Made>& made, std::uint64_t gen);
    TimerId startTimer(TimeMs ms, std::function<void()> fn, bool repeat);
    void runScriptsOf(int frame);
    bool takenOut() const;  // it or an ancestor was taken out of the tree
    void buildPlacements(int frame, std::vector<Made>* made);
    void applyKeys(Clip& c, const Placement& p, int frame);
    std::shared_ptr<Clip> makePlaced(const Placement& p, int index);
    void detach(Clip* c);
    struct Listener {
        Ev type;
        HandlerKey key;
        std::weak_ptr<Clip> owner;
        bool ownerIsClip = true;
        ModuleId module = 0;
        Handler fn;
        std::uint64_t serial = 0;
    };

    Clip* parent_ = nullptr;
    Runtime* rt_ = nullptr;
    std::vector<Made> pendingInit_;
    std::vector<std::shared_ptr<Clip>> children_;
    std::shared_ptr<Module> module_;
    std::shared_ptr<const Symbol> symbol_;
    int frame_ = 1;
    bool playing_ = true;
    bool removed_ = false;
    bool initialized_ = false;  // its first frame's scripts have run
    int placement_ = -1;  // index into the parent's symbol placements
    const Symbol* placedBy_ = nullptr;  // that symbol (compared, never read)
    std::uint64_t gen_ = 0;  // bumped on every frame entry
    std::map<int, std::vector<std::function<void()>>> scripts_;
    std::vector<std::pair<std::string, std::function<void()>>> labelScripts_;
    std::map<std::string, Value> props_;
    std::vector<Listener> listeners_;
};

// A display text field (and, with input = true, one the player types in).
// Its text, box, font and input settings are those a scene file gives
// (TextSpec; maxChars 0: no limit).
class TextField : public Clip, public TextSpec {
public:
    TextField();
    bool isText() const override { return true; }
    Color background;  // none: transparent
    Color border;
};

}  // namespace ql
