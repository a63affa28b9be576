// Clips and their timelines (see docs/timelines.md).
//
// Sections, in order: tree; timeline; properties; events; geometry; timers.
#include "ql/clip.hpp"

#include <algorithm>
#include <cmath>

#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"

namespace ql {

const char* eventName(Ev ev) {
    switch (ev) {
        case Ev::Press: return "press";
        case Ev::Release: return "release";
        case Ev::Click: return "click";
        case Ev::RollOver: return "rollOver";
        case Ev::RollOut: return "rollOut";
        case Ev::PointerLeave: return "pointerLeave";
        case Ev::PointerMove: return "pointerMove";
        case Ev::EnterFrame: return "enterFrame";
        case Ev::Wheel: return "wheel";
    }
    return "?";
}

std::string Event::targetName() const { return target ? target->name : std::string(); }
std::string Event::currentTargetName() const { return currentTarget ? currentTarget->name : std::string(); }

Clip::Clip() = default;

// A child may be held elsewhere and outlive this clip, so its parent pointer must not be left
// dangling. A child that has since got another parent is left alone.
Clip::~Clip() {
    for (auto& c : children_)
        if (c->parent_ == this) c->parent_ = nullptr;
}

TextField::TextField() { mouseEnabled = false; }

// ---- tree ----

Clip* Clip::root() const {
    if (module_ && module_->root()) return module_->root();
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    return const_cast<Clip*>(c);
}

// The module's runtime comes first; otherwise the nearest clip upwards with rt_ set decides. The
// result is null for a tree that has neither, and callers must check for that.
Runtime* Clip::runtime() const {
    if (module_) return &module_->runtime();
    for (const Clip* c = this; c; c = c->parent_)
        if (c->rt_) return c->rt_;
    return nullptr;
}

Clip* Clip::childAt(int i) const {
    if (i < 0 || i >= int(children_.size())) return nullptr;
    return children_[size_t(i)].get();
}

Clip* Clip::child(std::string_view n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

// Walks one name per dot: "panel.ok" looks for a child panel, then for ok inside it. An empty path
// gives this clip, and a missing name ends the walk with null.
Clip* Clip::find(std::string_view path) const {
    const Clip* c = this;
    while (c && !path.empty()) {
        auto dot = path.find('.');
        auto part = path.substr(0, dot);
        c = c->child(part);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return const_cast<Clip*>(c);
}

Clip* Clip::addChild(std::shared_ptr<Clip> c) { return addChildAt(std::move(c), numChildren()); }

Clip* Clip::addChildAt(std::shared_ptr<Clip> c, int index) {
    if (!c || c.get() == this || c->contains(this)) {
        logLine("addChild: refused (null or a cycle)");
        return nullptr;
    }
    if (c->parent_) {
        // Moving within the tree: take it out without retiring it.
        auto& sib = c->parent_->children_;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == c.get()) {
                sib.erase(it);
                break;
            }
    }
    // Clamped only now, because taking the clip out of this same parent shortens the list. With A,
    // B, C, addChild(A) asks for index 3, which becomes 2 and gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    c->parent_ = this;
    c->removed_ = false;
    // A clip without a module remembers the runtime itself, so it can still reach the scheduler
    // after it has been taken out of the tree.
    if (!c->module_ && !c->rt_) c->rt_ = runtime();
    if (!c->module_ && module_) c->adoptModule(module_);
    Clip* raw = c.get();
    children_.insert(children_.begin() + index, std::move(c));
    return raw;
}

// Clips made in code belong to the module they are placed in.
void Clip::adoptModule(const std::shared_ptr<Module>& m) {
    // The first module stays for good. The walk also stops here, so the clips below one that
    // already has a module are not touched.
    if (module_) return;
    module_ = m;
    for (auto& c : children_) c->adoptModule(m);
}

void Clip::detach(Clip* c) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != c) continue;
        // Taken out of the list before the erase, so the clip stays alive while its links are
        // cleared. Ownership then passes to the runtime's retire; with no runtime, the clip dies
        // here unless someone else holds it.
        std::shared_ptr<Clip> keep = std::move(*it);
        children_.erase(it);
        keep->parent_ = nullptr;
        // takenOut reads this flag up the parent chain, which is how scripts still running in this
        // clip or below it learn that they must stop.
        keep->removed_ = true;
        if (Runtime* rt = runtime()) rt->retire(std::move(keep));
        return;
    }
}

void Clip::removeChild(Clip* c) { detach(c); }

void Clip::removeFromParent() {
    if (parent_) parent_->detach(this);
}

int Clip::childIndex(const Clip* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return int(i);
    return -1;
}

void Clip::setChildIndex(Clip* c, int index) {
    int from = childIndex(c);
    if (from < 0) return;
    auto keep = children_[size_t(from)];
    children_.erase(children_.begin() + from);
    // The index counts positions after the removal. Unlike detach, this leaves parent_ and
    // removed_ as they are, so changing depth does not interrupt the clip's scripts.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(keep));
}

bool Clip::contains(const Clip* d) const {
    for (; d; d = d->parent_)
        if (d == this) return true;
    return false;
}

// The topmost clip decides: it must be the runtime's own stage or the root of a module that is
// still loaded. Timers depend on this test.
bool Clip::onStage() const {
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    if (c->rt_ && &c->rt_->stage() == c) return true;
    return c->module_ && c->module_->loaded() && c->module_->root() == c;
}

std::string Clip::path() const {
    std::string p;
    // Builds the name from the inside out and leaves out the module's root, so the result can be
    // given to find on that root, as long as the names are unique and not empty.
    for (const Clip* c = this; c && c->parent_ && !(c->module_ && c->module_->root() == c); c = c->parent_)
        p = p.empty() ? c->name : c->name + "." + p;
    return p;
}

// ---- timeline ----

int Clip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }
std::string Clip::currentLabel() const { return symbol_ ? symbol_->labelAt(frame_) : std::string(); }
std::string Clip::frameLabel() const {
    if (!symbol_) return {};
    auto it = symbol_->labels.find(frame_);
    return it == symbol_->labels.end() ? std::string() : it->second;
}
bool Clip::hasLabel(std::string_view label) const { return frameOfLabel(label) != 0; }
int Clip::frameOfLabel(std::string_view label) const {
    return symbol_ ? symbol_->frameOfLabel(std::string(label)) : 0;
}

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }

void Clip::goTo(int frame, bool playing, const char* what) {
    if (frame < 1 || frame > totalFrames()) {
        logLine(std::string(what) + ": frame " + std::to_string(frame) + " out of range (1-" +
                std::to_string(totalFrames()) + ") in '" + escapeForLog(path()) + "'");
        return;
    }
    // Set before the frame is entered, so that a stop or play in the frame's own script has the
    // last word. A frame out of range has returned above and changes neither the frame nor
    // playing_.
    playing_ = playing;
    if (frame == frame_) return;  // the frame already shown runs nothing
    enter(frame);
}

void Clip::goToLabel(std::string_view label, bool playing, const char* what) {
    int f = frameOfLabel(label);
    if (f == 0) {
        logLine(std::string(what) + ": unknown label '" + escapeForLog(label) + "' in '" + escapeForLog(path()) + "'");
        return;
    }
    goTo(f, playing, what);
}

void Clip::gotoAndStop(int f) { goTo(f, false, "gotoAndStop"); }
void Clip::gotoAndPlay(int f) { goTo(f, true, "gotoAndPlay"); }
void Clip::gotoAndStop(std::string_view l) { goToLabel(l, false, "gotoAndStop"); }
void Clip::gotoAndPlay(std::string_view l) { goToLabel(l, true, "gotoAndPlay"); }

void Clip::nextFrame() {
    // Playing stops even on the last frame, where there is nowhere further to go.
    playing_ = false;
    if (frame_ < totalFrames()) enter(frame_ + 1);
}

void Clip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) enter(frame_ - 1);
}

void Clip::tickFrame() {
    // A clip with a single frame returns here, otherwise wrapping from 1 to 1 would run its script
    // on every tick. With three frames the order is 1, 2, 3, 1.
    if (!playing_ || totalFrames() <= 1) return;
    enter(frame_ == totalFrames() ? 1 : frame_ + 1);
}

// Scripts of one frame run in the order they were added. Adding one to the frame now shown does
// not run it; it waits until the frame is entered again, or for a first-frame run still due.
void Clip::addFrameScript(int frame, std::function<void()> fn) { scripts_[frame].push_back(std::move(fn)); }

void Clip::addFrameScript(std::string label, std::function<void()> fn) {
    if (symbol_) {
        int f = symbol_->frameOfLabel(label);
        if (f == 0) logLine("frame script for unknown label '" + escapeForLog(label) + "'");
        else addFrameScript(f, std::move(fn));
        return;
    }
    // Without a symbol there are no labels to look up yet, so the script waits here until bind can
    // turn the label into a frame number.
    labelScripts_.emplace_back(std::move(label), std::move(fn));
}

void Clip::runScriptsOf(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    // enter raises gen_ each time, so a changed value means that a script moved this clip. Going
    // to the frame already shown does not raise it, and the remaining scripts still run.
    auto gen = gen_;
    // Copy: a script may add scripts; stop when the clip left the frame.
    auto fns = it->second;
    for (auto& fn : fns) {
        if (gen_ != gen || takenOut()) return;
        fn();
    }
}

bool Clip::takenOut() const {
    for (const Clip* c = this; c; c = c->parent_)
        if (c->removed_) return true;
    return false;
}

void Clip::enter(int frame) {
    auto self = shared_from_this();  // a script may remove this clip
    Runtime* rt = runtime();
    std::optional<Runtime::Busy> busy;
    if (rt) busy.emplace(*rt);
    frame_ = frame;
    initialized_ = true;  // a clip that moved on owes no first-frame script
    auto gen = ++gen_;
    std::vector<Made> made;
    // Children are built before any script runs, so this frame's scripts can find them by name.
    // The children's own first scripts come last, after the parent has had the chance to set them
    // up.
    buildPlacements(frame, &made);
    onFrameEntered();
    runScriptsOf(frame);
    runMade(made, gen);
}

void Clip::runMade(std::vector<Made>& made, std::uint64_t gen) {
    for (auto& m : made) {
        // A script that sent this clip (or an ancestor) elsewhere abandons
        // the rest of the old frame.
        if (gen_ != gen || takenOut()) return;
        auto c = m.clip.lock();
        // Skips a child that has died, moved to another parent or gone to another frame since it
        // was made. In the last case enter has already run the scripts for the frame it went to.
        if (!c || c->parent_ != this || c->gen_ != m.gen) continue;
        c->runInitScripts();
    }
}

void Clip::runInitScripts() {
    auto self = shared_from_this();
    Runtime* rt = runtime();
    std::optional<Runtime::Busy> busy;
    if (rt) busy.emplace(*rt);
    if (initialized_) return;
    // Set before the scripts run, so a nested call, or a second one from another path, finds
    // nothing left to do.
    initialized_ = true;
    // Moved to a local list because a script may enter another frame and rebuild the children
    // while this run is still going on.
    auto made = std::move(pendingInit_);
    pendingInit_.clear();
    auto gen = gen_;
    runScriptsOf(frame_);
    runMade(made, gen);
}

void Clip::bind(std::shared_ptr<Module> m, std::shared_ptr<const Symbol> s) {
    module_ = std::move(m);
    symbol_ = std::move(s);
    // The frame is set directly instead of through enter, so binding runs no scripts. The children
    // of frame 1 are built below and kept in pendingInit_ until runInitScripts is called.
    frame_ = 1;
    gen_ = 1;
    if (symbol_) {
        if (symbol_->hand) buttonMode = true;
        if (!symbol_->mouseChildren) mouseChildren = false;
        // symbol_ must be set by now: without it addFrameScript would put the script back into the
        // list being walked here.
        for (auto& [label, fn] : labelScripts_) addFrameScript(label, std::move(fn));
        labelScripts_.clear();
        buildPlacements(1, &pendingInit_);
    }
}

void Clip::buildPlacements(int frame, std::vector<Made>* made) {
    if (!symbol_) return;
    const auto& ps = symbol_->placements;
    // A placement index means something only in a clip of the symbol that
    // made the child: a clip moved here from another timeline is a guest.
    auto placed = [this](const Clip* c) { return c->placedBy_ == symbol_.get() ? c->placement_ : -1; };
    // Goes backwards because detach erases from the list, which would shift the children not yet
    // visited. Guests and children added by code have no placement here and stay.
    for (size_t i = children_.size(); i-- > 0;) {
        Clip* c = children_[i].get();
        int cp = placed(c);
        if (cp >= 0 && (size_t(cp) >= ps.size() || !ps[size_t(cp)].span.contains(frame))) detach(c);
    }
    for (size_t pi = 0; pi < ps.size(); ++pi) {
        const Placement& p = ps[pi];
        if (!p.span.contains(frame)) continue;
        Clip* existing = nullptr;
        // A new child goes just after the last child with a lower placement index. With children
        // 0, guest, 2, placement 1 goes in at position 1, which gives 0, 1, guest, 2.
        int pos = 0;
        for (size_t ci = 0; ci < children_.size(); ++ci) {
            int cp = placed(children_[ci].get());
            if (cp == int(pi)) existing = children_[ci].get();
            if (cp >= 0 && cp < int(pi)) pos = int(ci) + 1;
        }
        if (existing) {
            // A child whose span covers both frames is kept, not remade, so its state and the
            // values set by code last. Only the properties that have keys are written again.
            applyKeys(*existing, p, frame);
            // Made on a frame that a script abandoned: it still owes its first script.
            if (!existing->initialized_) made->push_back(Made{existing->weak_from_this(), existing->gen_});
            continue;
        }
        auto c = makePlaced(p, int(pi));
        if (!c) continue;
        applyKeys(*c, p, frame);
        made->push_back(Made{c, c->gen_});
        children_.insert(children_.begin() + pos, c);
        c->parent_ = this;
    }
}

std::shared_ptr<Clip> Clip::makePlaced(const Placement& p, int index) {
    std::shared_ptr<Clip> c;
    if (p.text) {
        auto t = std::make_shared<TextField>();
        // Copies just the TextSpec part of the field; the name, position and other clip properties
        // are filled in below.
        static_cast<TextSpec&>(*t) = *p.text;
        // Only input fields take the pointer; plain text leaves it to what is around or under it.
        t->mouseEnabled = t->input;
        t->module_ = module_;
        c = t;
    } else if (module_) {
        c = module_->instantiate(p.symbol);
    }
    if (!c) return nullptr;
    c->name = p.name;
    c->x = p.x;
    c->y = p.y;
    c->scaleX = p.scaleX;
    c->scaleY = p.scaleY;
    c->alpha = p.alpha;
    c->visible = p.visible;
    c->placement_ = index;
    // Recorded with the index because the number alone would match unrelated placements if the
    // clip were moved into a clip of another symbol.
    c->placedBy_ = symbol_.get();
    return c;
}

namespace {
std::optional<double> keyed(const std::vector<Keyframe>& keys, int frame, std::optional<double> Keyframe::*field) {
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (auto& k : keys) {
        // Each property has its own track: a key that does not set this one is passed over and
        // does not break the line between its neighbours.
        if (!(k.*field)) continue;
        if (k.frame <= frame) before = &k;
        if (k.frame >= frame && !after) after = &k;
    }
    if (!before && !after) return std::nullopt;
    if (!before) return *(after->*field);
    // Past the last key its value holds, as the first key's value does before it. Equal frames
    // mean the clip is exactly on a key, and returning here also avoids dividing by zero.
    if (!after || after->frame == before->frame) return *(before->*field);
    // With x 0 at frame 1 and x 100 at frame 11, frame 6 gives t 0.5 and x 50.
    double t = double(frame - before->frame) / double(after->frame - before->frame);
    return *(before->*field) + (*(after->*field) - *(before->*field)) * t;
}
}  // namespace

void Clip::applyKeys(Clip& c, const Placement& p, int frame) {
    if (p.keys.empty()) return;
    if (auto v = keyed(p.keys, frame, &Keyframe::x)) c.x = *v;
    if (auto v = keyed(p.keys, frame, &Keyframe::y)) c.y = *v;
    if (auto v = keyed(p.keys, frame, &Keyframe::scale)) c.scaleX = c.scaleY = *v;
    if (auto v = keyed(p.keys, frame, &Keyframe::alpha)) c.alpha = std::clamp(*v, 0.0, 1.0);
}

// ---- properties ----

const Value* Clip::prop(const std::string& key) const {
    auto it = props_.find(key);
    return it == props_.end() ? nullptr : &it->second;
}
bool Clip::propBool(const std::string& key, bool fallback) const {
    auto* v = prop(key);
    // The stored type must match exactly: a number or a text under this key gives the fallback and
    // is not converted. The two getters below work the same way.
    if (v && std::holds_alternative<bool>(*v)) return std::get<bool>(*v);
    return fallback;
}
double Clip::propNumber(const std::string& key, double fallback) const {
    auto* v = prop(key);
    if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
    return fallback;
}
std::string Clip::propText(const std::string& key, std::string fallback) const {
    auto* v = prop(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return fallback;
}

// ---- events ----

void Clip::addHandler(Ev type, HandlerKey key, Clip* owner, Handler fn) {
    for (auto& l : listeners_)
        if (l.type == type && l.key == key) return;  // registering twice changes nothing
    // One counter serves all clips, so a serial is not used again, and dispatchHere can tell
    // whether the very same registration is still there.
    static std::uint64_t serial = 0;
    Listener l;
    l.type = type;
    l.key = std::move(key);
    if (owner) {
        l.owner = owner->weak_from_this();
        // Inside a constructor no shared pointer owns the clip yet, so the weak pointer is empty
        // from the start and dispatch would treat the owner as gone.
        if (l.owner.expired()) logLine("handler registered by a clip not yet made; it will not run");
        l.module = owner->module() ? owner->module()->id() : 0;
    }
    l.ownerIsClip = owner != nullptr;
    l.fn = std::move(fn);
    l.serial = ++serial;
    listeners_.push_back(std::move(l));
}

void Clip::removeHandler(Ev type, const HandlerKey& key) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->type == type && it->key == key) {
            listeners_.erase(it);
            return;
        }
}

bool Clip::hasHandler(Ev type, const HandlerKey& key) const {
    for (auto& l : listeners_)
        if (l.type == type && l.key == key) return true;
    return false;
}

bool Clip::hasAnyHandler(Ev type) const {
    for (auto& l : listeners_)
        if (l.type == type) return true;
    return false;
}

void Clip::removeHandlersOfModule(ModuleId m) {
    // Id 0 stands for handlers without a module, and these must not be swept away together.
    if (m == 0) return;
    std::erase_if(listeners_, [m](const Listener& l) { return l.module == m; });
}

void Clip::dispatchHere(Event& e) {
    if (listeners_.empty()) return;
    auto self = shared_from_this();
    struct Call {
        std::uint64_t serial;
        std::weak_ptr<Clip> owner;
        bool ownerIsClip;
        Handler fn;
    };
    std::vector<Call> calls;  // copied first: a handler may remove itself or its clip
    for (auto& l : listeners_)
        if (l.type == e.type) calls.push_back({l.serial, l.owner, l.ownerIsClip, l.fn});
    for (auto& c : calls) {
        bool still = false;
        // Checks the live list again before each call, so a handler removed by an earlier one does
        // not run. One added during dispatch is not in the copy and waits for the next event.
        for (auto& l : listeners_)
            if (l.serial == c.serial) {
                still = true;
                break;
            }
        if (!still) continue;
        std::shared_ptr<Clip> owner;
        if (c.ownerIsClip) {
            // The lock keeps the owner alive for the whole call, even if the handler removes that
            // clip.
            owner = c.owner.lock();
            if (!owner) continue;
        }
        e.currentTarget = this;
        c.fn(e);
    }
}

// ---- geometry ----

Transform Clip::globalTransform() const {
    Transform t = transform();
    // Works outwards from the clip's own transform through each parent, and the order matters
    // because the parent's scale also applies to the child's offset.
    for (const Clip* p = parent_; p; p = p->parent_) t = t.then(p->transform());
    return t;
}

Point Clip::localToGlobal(Point p) const { return globalTransform().apply(p); }
Point Clip::globalToLocal(Point p) const { return globalTransform().invert(p); }

void Clip::forEachArt(const std::function<void(const Shape&)>& fn) const {
    if (symbol_)
        for (auto& layer : symbol_->art)
            if (layer.span.contains(frame_))
                for (auto& s : layer.shapes) fn(s);
    for (auto& s : art) fn(s);
}

bool Clip::usesDefaultLook() const {
    if (!symbol_ || isText() || !art.empty() || !children_.empty()) return false;
    if (symbol_->w <= 0 || symbol_->h <= 0) return false;
    // Looks at the layers of all frames, so a clip with art on just one frame does not fall back
    // to the default box on the others.
    for (auto& layer : symbol_->art)
        if (!layer.shapes.empty()) return false;
    return true;
}

Rect Clip::ownArtBounds() const {
    Rect r;
    if (isText()) {
        auto* t = static_cast<const TextField*>(this);
        return Rect{0, 0, t->w, t->h};
    }
    forEachArt([&](const Shape& s) { r = r.united(s.bounds()); });
    if (usesDefaultLook()) r = r.united(Rect{0, 0, symbol_->w, symbol_->h});
    return r;
}

Rect Clip::localBounds() const {
    Rect r = ownArtBounds();
    // Hidden children do not count towards the size, but the clip's own visible flag is not looked
    // at.
    for (auto& c : children_)
        if (c->visible) r = r.united(c->transform().apply(c->localBounds()));
    return r;
}

Rect Clip::stageBounds() const { return globalTransform().apply(localBounds()); }

Rect Clip::boundsIn(const Clip* space) const {
    Rect g = stageBounds();
    if (!space) return g;
    Transform t = space->globalTransform();
    Point a = t.invert({g.x, g.y}), b = t.invert({g.right(), g.bottom()});
    // A mirrored space swaps the corners, hence the minimum and the absolute value. With a scale
    // of -1, edges 10 and 30 become -10 and -30, which gives x -30 and width 20.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

double Clip::width() const { return localBounds().w * std::abs(scaleX); }
double Clip::height() const { return localBounds().h * std::abs(scaleY); }
void Clip::setWidth(double w) {
    double lw = localBounds().w;
    // Content 50 wide set to 100 gets scale 2. A clip with no content has no width to scale, so it
    // keeps its scale.
    if (lw > 0) scaleX = w / lw;
}
void Clip::setHeight(double h) {
    double lh = localBounds().h;
    if (lh > 0) scaleY = h / lh;
}

bool Clip::hitTestObject(const Clip* other) const {
    return other && stageBounds().intersects(other->stageBounds());
}

bool Clip::hitOwnArt(Point stagePoint) const {
    Transform g = globalTransform();
    if (g.sx == 0 || g.sy == 0) return false;  // no area (and no inverse): drawn nowhere
    Point p = g.invert(stagePoint);
    if (isText()) {
        auto* t = static_cast<const TextField*>(this);
        return Rect{0, 0, t->w, t->h}.contains(p.x, p.y);
    }
    bool hit = false;
    forEachArt([&](const Shape& s) {
        // The bounding box decides, not the outline, so a triangle is also hit in the empty
        // corners of its box.
        if (!hit && s.bounds().contains(p.x, p.y)) hit = true;
    });
    if (!hit && usesDefaultLook()) hit = Rect{0, 0, symbol_->w, symbol_->h}.contains(p.x, p.y);
    return hit;
}

// ---- timers ----

ModuleId Clip::moduleId() const { return module_ ? module_->id() : 0; }

TimerId Clip::startTimer(TimeMs ms, std::function<void()> fn, bool repeat) {
    Runtime* rt = runtime();
    if (!rt) {
        logLine("timer started by a clip outside any runtime; ignored");
        return {};
    }
    // Held weakly, so a repeating timer does not keep its clip alive. The callback checks that the
    // clip still exists, and the owner test also asks that it is on the stage.
    std::weak_ptr<Clip> w = weak_from_this();
    auto call = [w, fn = std::move(fn)] {
        if (auto s = w.lock()) fn();
    };
    TimerOwner owner{moduleId(), [w] {
                         auto s = w.lock();
                         return s && s->onStage();
                     }};
    return repeat ? rt->scheduler().every(ms, std::move(call), std::move(owner))
                  : rt->scheduler().once(ms, std::move(call), std::move(owner));
}

TimerId Clip::delay(TimeMs ms, std::function<void()> fn) { return startTimer(ms, std::move(fn), false); }
TimerId Clip::interval(TimeMs ms, std::function<void()> fn) { return startTimer(ms, std::move(fn), true); }
void Clip::clearTimer(TimerId id) {
    if (Runtime* rt = runtime()) rt->scheduler().cancel(id);
}

}  // namespace ql
