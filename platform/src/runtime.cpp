/*
 * Runs a tree of clips under one stage, on the scheduler's clock. The constructor sets up a
 * repeating frame timer whose tick plays clips, sends enter-frame events, then refreshes drag and
 * hover. Pointer calls store the position in shared state, which the same drag and hover steps
 * read, and then send an event from the clip hit up through its parents. Modules are held by weak
 * pointers, so whoever creates one must keep it; unloading removes its handlers, timers and clips
 * from the shared state. Retired clips wait in a graveyard until a flush frees them.
 */
#include "ql/runtime.hpp"

#include <algorithm>

#include "ql/log.hpp"

namespace ql {

Runtime::Runtime(RuntimeConfig cfg) : cfg_(std::move(cfg)) {
    // A zero or negative rate becomes 24 before the frame timer is built from it.
    if (cfg_.fps < 1) cfg_.fps = 24;
    stage_ = std::make_shared<Clip>();
    stage_->name = "stage";
    stage_->setRuntime(this);
    // A timer's callback is a call into game code, as a handler is.
    sched_.beforeEach = [this] { ++depth_; };
    sched_.afterEach = [this] {
        // Only the outermost callback brings the depth back to 0. A nested one, going from 2 to 1,
        // must not free clips that the code around it may still be using.
        if (--depth_ == 0) flush();
    };
    frameTimer_ = sched_.everyRational(1000, cfg_.fps, [this] { tick(); });
}

Runtime::~Runtime() {
    // Strong pointers are gathered first because unload() erases from modules_, which would break
    // a loop running over that map.
    std::vector<std::shared_ptr<Module>> live;
    for (auto& [id, w] : modules_)
        if (auto m = w.lock()) live.push_back(m);
    for (auto& m : live) unload(*m);
    sched_.beforeEach = nullptr;
    sched_.afterEach = nullptr;
    while (stage_->numChildren() > 0) stage_->removeChild(stage_->childAt(0));
    services_.clear();
    depth_ = 0;
    flush();
}

// The raw pointer does not keep the module alive. An id that is unknown, or whose module has lost
// its last owner, gives null.
Module* Runtime::findModule(ModuleId id) const {
    auto it = modules_.find(id);
    if (it == modules_.end()) return nullptr;
    auto m = it->second.lock();
    return m ? m.get() : nullptr;
}

std::shared_ptr<Module> Runtime::createModule(std::shared_ptr<const SceneData> scene, std::string& error) {
    if (!scene) {
        error = "no scene";
        return nullptr;
    }
    const ModuleDef* def = registry_.find(scene->module);
    if (!def) {
        error = "no code registered for module '" + escapeForLog(scene->module) + "'";
        return nullptr;
    }
    auto m = std::make_shared<Module>(*this, nextModule_++, scene, def);
    // Entered before onCreate runs, so code called from there can already find the module by id.
    // The root clip is made only after onCreate and the create listeners, and its init scripts run
    // last.
    modules_[m->id()] = m;
    Busy busy(*this);
    if (def->onCreate) def->onCreate(*m);
    for (auto& fn : createListeners_) fn(*m);
    m->root_ = m->instantiate(scene->rootSymbol);
    m->root_->name = "root";
    m->root_->runInitScripts();
    return m;
}

// The first module to turn input off stays the holder: if 3 and then 5 turn it off, 3 and its
// start time remain. Turning it on clears the holder whichever module asks.
void Runtime::setInputOff(bool off, ModuleId by) {
    if (!off) inputOffBy_ = 0;
    else if (!inputOffBy_) inputOffBy_ = by, inputOffSince_ = sched_.now();
}

void Runtime::unload(Module& m) {
    if (!m.loaded_) return;
    if (inputOffBy_ == m.id()) inputOffBy_ = 0;
    Busy busy(*this);
    // A hook or listener may drop the last outside reference, so this one keeps the module alive
    // to the end of the function.
    auto keep = m.shared_from_this();
    // Cleared before the hooks run, so a hook that calls unload() again returns at once.
    m.loaded_ = false;
    for (auto& fn : m.unloadHooks_) fn();
    m.unloadHooks_.clear();
    for (auto& fn : unloadListeners_) fn(m);
    sched_.cancelModule(m.id());
    // Listeners the module registered on clips outside it (the stage, the host).
    std::function<void(Clip&)> sweep = [&](Clip& c) {
        c.removeHandlersOfModule(m.id());
        for (auto& ch : c.children()) sweep(*ch);
    };
    sweep(*stage_);
    if (auto d = drag_.lock(); d && d->module() == &m) stopDrag();
    if (auto f = focus_.lock(); f && f->module() == &m) focus_.reset();
    // Clips the module put outside its own root (onto the stage, say) go too.
    std::vector<Clip*> strays;
    // Strays are collected first and removed afterwards, since removal would change the child
    // lists being walked. The search does not go below a stray, whose subtree leaves with it.
    std::function<void(Clip&)> findStrays = [&](Clip& c) {
        for (auto& ch : c.children()) {
            if (ch.get() == m.root_.get()) continue;
            if (ch->module() == &m) strays.push_back(ch.get());
            else findStrays(*ch);
        }
    };
    findStrays(*stage_);
    for (Clip* c : strays) c->removeFromParent();
    if (auto root = m.root_) {
        std::function<void(Clip&)> halt = [&](Clip& c) {
            c.stop();
            for (auto& ch : c.children()) halt(*ch);
        };
        halt(*root);
        if (root->parent()) root->removeFromParent();
        else retire(root);
        m.root_.reset();
    }
    modules_.erase(m.id());
}

void Runtime::flush() {
    // Freeing a clip may free others (and their timers' closures); loop.
    while (!graveyard_.empty()) {
        // Destructors may add to graveyard_ while this batch is freed, so the batch is moved into
        // a local list and the loop picks up the newcomers.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Runtime::advance(TimeMs dt) { advanceTo(sched_.now() + std::max<TimeMs>(0, dt)); }
void Runtime::advanceTo(TimeMs t) { sched_.advanceTo(t); }

void Runtime::tick() {
    ++frames_;
    {
        Busy busy(*this);
        std::vector<std::pair<std::weak_ptr<Clip>, std::uint64_t>> playing;
        std::vector<std::weak_ptr<Clip>> listeners;
        // One walk collects both lists before any script runs. Clips added by a script therefore
        // wait for the next tick, and the weak pointers and onStage() checks skip those removed
        // meanwhile.
        std::function<void(Clip&)> walk = [&](Clip& c) {
            if (c.isPlaying() && c.totalFrames() > 1) playing.emplace_back(c.weak_from_this(), c.generation());
            if (c.hasAnyHandler(Ev::EnterFrame)) listeners.push_back(c.weak_from_this());
            for (auto& ch : c.children()) walk(*ch);
        };
        walk(*stage_);
        // A clip that an earlier script of this tick sent to a frame shows that frame.
        for (auto& [w, gen] : playing)
            if (auto c = w.lock(); c && c->onStage() && c->generation() == gen) c->tickFrame();
        for (auto& w : listeners)
            if (auto c = w.lock(); c && c->onStage()) {
                Event e;
                e.type = Ev::EnterFrame;
                e.target = c.get();
                c->dispatchHere(e);
            }
        // Scripts may have moved clips under a resting pointer, so drag and hover are worked out
        // again after them.
        moveDrag();
        updateHover();
    }
}

// ---- input ----

namespace {
// Tests shape alone and ignores mouseEnabled. The clip rectangle limits the children but not the
// clip's own art, which is tested first.
bool geomHit(const Clip& c, Point p) {
    if (!c.visible) return false;
    if (c.hitOwnArt(p)) return true;
    if (c.clipRect) {
        Point l = c.globalToLocal(p);
        if (!c.clipRect->contains(l.x, l.y)) return false;
    }
    for (auto& ch : c.children())
        if (geomHit(*ch, p)) return true;
    return false;
}

// Children are tried from last to first, so the later of two overlapping ones wins, and the clip's
// own art comes after them all. With mouseChildren off, a hit anywhere in the subtree counts as
// this clip.
Clip* hitIn(Clip& c, Point p) {
    if (!c.visible) return nullptr;
    if (!c.mouseChildren) return c.mouseEnabled && geomHit(c, p) ? &c : nullptr;
    bool inside = true;
    if (c.clipRect) {
        Point l = c.globalToLocal(p);
        inside = c.clipRect->contains(l.x, l.y);
    }
    if (inside)
        for (size_t i = c.children().size(); i-- > 0;)
            if (Clip* h = hitIn(*c.children()[i], p)) return h;
    if (c.mouseEnabled && c.hitOwnArt(p)) return &c;
    return nullptr;
}
}  // namespace

Clip* Runtime::hitTest(double x, double y) const {
    Clip* h = hitIn(*stage_, {x, y});
    return h ? h : stage_.get();
}

void Runtime::dispatch(Clip* target, Event& e) {
    if (!target) return;
    Busy busy(*this);
    // The bubbling path is fixed when dispatch starts.
    std::vector<std::shared_ptr<Clip>> path;
    // Strong references keep the whole path alive even if a handler removes clips from it.
    for (Clip* c = target; c; c = c->parent()) path.push_back(c->shared_from_this());
    e.target = target;
    for (auto& c : path) {
        c->dispatchHere(e);
        if (e.stopped) break;
    }
}

void Runtime::pointerDown(double x, double y) {
    Busy busy(*this);
    pointer_ = {x, y};
    down_ = true;
    inside_ = true;
    moveDrag();
    updateHover();
    Clip* t = hitTest(x, y);
    pressTarget_ = t->weak_from_this();
    auto* tf = dynamic_cast<TextField*>(t);
    // Focus changes before the Press handlers run, so a handler can still set its own. Pressing
    // anything but an input field clears it.
    setFocus(tf && tf->input ? tf : nullptr);
    Event e;
    e.type = Ev::Press;
    e.stageX = x;
    e.stageY = y;
    dispatch(t, e);
    updateHover();
}

void Runtime::pointerUp(double x, double y) {
    Busy busy(*this);
    pointer_ = {x, y};
    down_ = false;
    inside_ = true;
    moveDrag();
    Clip* t = hitTest(x, y);
    auto keep = t->shared_from_this();
    Event e;
    e.type = Ev::Release;
    e.stageX = x;
    e.stageY = y;
    dispatch(t, e);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    // A click needs press and release on the same clip, still on stage after the Release handlers.
    // The press target is already reset, so one press gives at most one click.
    if (pressed && pressed == keep && keep->onStage()) {
        Event c;
        c.type = Ev::Click;
        c.stageX = x;
        c.stageY = y;
        dispatch(keep.get(), c);
    }
    updateHover();
}

void Runtime::pointerMove(double x, double y) {
    Busy busy(*this);
    pointer_ = {x, y};
    inside_ = true;
    moveDrag();
    updateHover();
    Event e;
    e.type = Ev::PointerMove;
    e.stageX = x;
    e.stageY = y;
    dispatch(hitTest(x, y), e);
}

void Runtime::pointerLeave() {
    Busy busy(*this);
    // With this false, updateHover() builds an empty chain, so the clips still hovered get
    // RollOut.
    inside_ = false;
    updateHover();
    Event e;
    e.type = Ev::PointerLeave;
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    e.target = stage_.get();
    stage_->dispatchHere(e);
}

void Runtime::wheel(double x, double y, double delta) {
    Busy busy(*this);
    Event e;
    e.type = Ev::Wheel;
    e.stageX = x;
    e.stageY = y;
    e.delta = delta;
    dispatch(hitTest(x, y), e);
    updateHover();  // a wheel often scrolls clips away from under the pointer
}

// Compares the old and new chains of clips under the pointer, without the stage. Going from A, B
// to A, C sends RollOut to B, then RollOver to C, and nothing to A. RollOut runs innermost first,
// RollOver outermost first.
void Runtime::updateHover() {
    std::vector<std::shared_ptr<Clip>> now;
    if (inside_) {
        Clip* h = hitTest(pointer_.x, pointer_.y);
        for (Clip* c = h; c && c != stage_.get(); c = c->parent()) now.push_back(c->shared_from_this());
        std::reverse(now.begin(), now.end());  // outermost first
    }
    std::vector<std::shared_ptr<Clip>> old;
    for (auto& w : hoverChain_)
        if (auto c = w.lock()) old.push_back(c);
    auto in = [](const std::vector<std::shared_ptr<Clip>>& v, const Clip* c) {
        return std::any_of(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    };
    // The new chain is stored before any handler runs, so a nested call compares against the
    // current state and does not repeat these events.
    hoverChain_.clear();
    for (auto& c : now) hoverChain_.push_back(c);
    Busy busy(*this);
    for (size_t i = old.size(); i-- > 0;)
        if (!in(now, old[i].get())) {
            Event e;
            e.type = Ev::RollOut;
            e.target = old[i].get();
            e.stageX = pointer_.x;
            e.stageY = pointer_.y;
            old[i]->dispatchHere(e);
        }
    for (auto& c : now)
        if (!in(old, c.get())) {
            Event e;
            e.type = Ev::RollOver;
            e.target = c.get();
            e.stageX = pointer_.x;
            e.stageY = pointer_.y;
            c->dispatchHere(e);
        }
}

bool Runtime::wantsHandCursor() const {
    // The whole chain is checked, so a plain clip inside a button shows the hand too.
    for (auto& w : hoverChain_)
        if (auto c = w.lock(); c && c->buttonMode) return true;
    return false;
}

// ---- keyboard ----

TextField* Runtime::focus() const {
    auto f = focus_.lock();
    return f && f->onStage() ? static_cast<TextField*>(f.get()) : nullptr;
}

// Taking a TextField here is what makes the static_cast in focus() valid.
void Runtime::setFocus(TextField* f) {
    if (f) focus_ = std::static_pointer_cast<Clip>(f->shared_from_this());
    else focus_.reset();
}

namespace {
size_t codepoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void Runtime::textInput(const std::string& utf8) {
    TextField* f = focus();
    if (!f) return;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length: 0xE2 >> 4 is 14, so 3 bytes. 0 marks a byte
        // that cannot start a character.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool valid = len > 0 && i + len <= utf8.size();
        for (size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (!valid) {  // a stray or cut-off byte is dropped, never stored
            ++i;
            continue;
        }
        std::string cp = utf8.substr(i, len);
        i += len;
        if (c < 0x20 || c == 0x7f) continue;  // new lines and other controls
        // The limit counts characters, not bytes, and 0 means none. Once it is reached, the rest
        // of the input is dropped.
        if (f->maxChars > 0 && int(codepoints(f->text)) >= f->maxChars) break;
        f->text += cp;
    }
}

void Runtime::key(const std::string& name) {
    TextField* f = focus();
    if (!f) return;
    if (name == "Backspace" && !f->text.empty()) {
        // Steps back over continuation bytes to remove a whole character: with bytes 61 C3 A9, i
        // goes from 2 to 1 and only 61 stays.
        size_t i = f->text.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(f->text[i]) & 0xC0) == 0x80) --i;
        f->text.erase(i);
    }
}

// ---- drag ----

void Runtime::startDrag(Clip* c, bool lockCenter, std::optional<Rect> bounds) {
    if (!c) return;
    drag_ = c->weak_from_this();
    dragLock_ = lockCenter;
    dragBounds_ = bounds;
    Point p = c->parent() ? c->parent()->globalToLocal(pointer_) : pointer_;
    // Kept in the parent's coordinates. A clip at x 50 grabbed at 30 has offset 20, so moving the
    // pointer to 45 puts it at 65.
    dragOffset_ = {c->x - p.x, c->y - p.y};
    moveDrag();
}

void Runtime::stopDrag() { drag_.reset(); }

Clip* Runtime::dragged() const {
    auto c = drag_.lock();
    return c && c->onStage() ? c.get() : nullptr;
}

void Runtime::moveDrag() {
    auto c = drag_.lock();
    if (!c) return;
    if (!c->onStage()) {
        drag_.reset();  // a drag ends when its clip goes
        return;
    }
    Point p = c->parent() ? c->parent()->globalToLocal(pointer_) : pointer_;
    double nx = dragLock_ ? p.x : p.x + dragOffset_.x;
    double ny = dragLock_ ? p.y : p.y + dragOffset_.y;
    if (dragBounds_) {
        // The bounds limit the clip's x and y, not its art: x 10 and w 100 allow 10 to 110. A
        // negative size counts as 0, because std::clamp needs its low end no higher than its high
        // end.
        nx = std::clamp(nx, dragBounds_->x, dragBounds_->x + std::max(0.0, dragBounds_->w));
        ny = std::clamp(ny, dragBounds_->y, dragBounds_->y + std::max(0.0, dragBounds_->h));
    }
    c->x = nx;
    c->y = ny;
}

// Nothing to record, as tick() finds the enter-frame listeners afresh in its walk.
void Runtime::trackEnterFrame(Clip*) {}

}  // namespace ql
