// The inventory clip roles.
#include "inventory/roles.hpp"

#include <algorithm>

#include "inventory/data.hpp"
#include "inventory/game.hpp"
#include "ql/log.hpp"

namespace inventory {

namespace {

void inputOn(const ql::Clip& c) {
    if (Data* d = Data::of(c)) d->enabletrue();
}

// An empty list counts as all set, so optional conditions pass when none are given. Without Data
// the answer is false, even for an empty list.
bool allSet(const ql::Clip& c, const std::vector<std::string>& flags) {
    Data* d = Data::of(c);
    if (!d) return false;
    for (auto& f : flags)
        if (!d->flag(f)) return false;
    return true;
}

// Input switches at the given frames. Held: the off switch names no clip, so
// input is not turned back on when this one goes.
void addInputFrames(ql::Clip& c, const std::vector<int>& off, const std::vector<int>& on, bool held = false) {
    for (int f : off)
        c.addFrameScript(f, [&c, held] {
            if (Data* d = Data::of(c)) d->enablefalse(held ? nullptr : &c);
        });
    for (int f : on) c.addFrameScript(f, [&c] { inputOn(c); });
}

// Shared ending of targets, dial locks and openers. The flags are set before the change of view,
// so the next view is entered with them already in place.
void finish(ql::Clip& c, const Ending& end) {
    c.stop();
    for (auto& o : end.offers) offerPickup(c, o);
    if (Data* d = Data::of(c))
        for (auto& f : end.setFlags) d->setFlag(f);
    if (!end.sendController.empty())
        if (GameMc* g = GameMc::of(c)) g->goToView(end.sendController);
}

// The last frame is known once the clip is bound; frame 1 runs first.
void onLastFrame(ql::Clip& c, std::function<void()> fn) {
    c.addFrameScript(1, [&c, fn = std::move(fn), added = false]() mutable {
        // Frame 1 can be entered again; the marker keeps the ending script from being added a
        // second time.
        if (added) return;
        added = true;
        c.addFrameScript(c.totalFrames(), fn);
    });
}

// The clue an ending shows counts as seen as soon as the clip has left its
// last waiting frame: the code can be read long before the last frame, and
// the clip goes straight to its end when it is shown again.
void revealBegun(const ql::Clip& c, const Ending& end, int lastWaitFrame) {
    // With a last waiting frame of 1, the flags are set from frame 2 on. Callers run this on every
    // frame entered, hence the test below that skips flags already set.
    if (c.currentFrame() <= lastWaitFrame || end.setFlags.empty()) return;
    if (Data* d = Data::of(c))
        for (auto& f : end.setFlags)
            if (!d->flag(f)) d->setFlag(f);
}

void gotoWait(ql::Clip& c, const std::string& wait) {
    if (wait.empty()) c.gotoAndStop(1);
    else c.gotoAndStop(wait);
}

}  // namespace

// Makes a child clip collectable, or hides it if it was collected before. It can run again
// whenever the owner's frame is shown, and takenFlag decides which of the two happens. If the
// child or Data is absent, nothing is offered and a line is logged.
void offerPickup(ql::Clip& owner, const Offer& offer) {
    owner.stop();
    ql::Clip* ob = owner.child(offer.child);
    Data* d = Data::of(owner);
    if (!ob || !d) {
        ql::logLine("pickup: no '" + ql::escapeForLog(offer.child) + "' to offer in '" + ql::escapeForLog(owner.path()) + "'");
        return;
    }
    ql::Clip* companion = offer.companion.empty() ? nullptr : owner.child(offer.companion);
    if (d->flag(offer.takenFlag)) {
        ob->visible = false;
        if (companion) companion->visible = false;
        return;
    }
    ob->buttonMode = true;
    // The listener is a lambda, so it is known by owner and key, and off() below needs the same
    // pair to remove it. Putting the child's name in the key keeps two offers on one owner apart.
    std::string key = "takeFun1:" + offer.child;
    ql::Clip* o = &owner;
    // The offer and key are captured by copy because the listener outlives this call. The
    // companion is looked up again at the click, so no pointer to it is kept from the time of the
    // offer.
    ob->on(ql::Ev::Click, o, key, [o, offer, key](ql::Event& e) {
        ql::Clip* taken = e.currentTarget;
        if (GameMc* g = GameMc::of(*o)) {
            g->playsound("itemcollect");
            g->clickFunction(offer.item, offer.takenFlag);
        }
        if (taken) {
            taken->visible = false;
            taken->off(ql::Ev::Click, o, key);
        }
        if (!offer.companion.empty())
            if (ql::Clip* c = o->child(offer.companion)) c->visible = false;
    });
}

PickupClip::PickupClip(Offer offer) : offer_(std::move(offer)) {
    addFrameScript(1, [this] { offerPickup(*this, offer_); });
}

Symbol39_41::Symbol39_41() : PickupClip({5, "stick_taken1"}) {}

// ---- targets ----

TargetClip::TargetClip(TargetSpec spec) : spec_(std::move(spec)) {
    // Has to come before the stage scripts. They may share frame 1 with it, and arrive() can jump
    // from there straight to the last frame, whose ending script must already be registered.
    onLastFrame(*this, [this] { finish(*this, spec_.ending); });
    for (size_t i = 0; i < spec_.stages.size(); ++i) {
        auto script = [this, i] {
            stop();
            arrive(i);
        };
        // A stage without a label waits on frame 1.
        if (spec_.stages[i].wait.empty()) addFrameScript(1, script);
        else addFrameScript(spec_.stages[i].wait, script);
    }
    addInputFrames(*this, spec_.inputOff, spec_.inputOn, spec_.inputHeld);
}

// The flags of the ending are held back until the clip is past the waiting frame of its last
// stage. If that label stands on frame 10, frames 1 to 10 set nothing and frame 11 does. The floor
// of 1 keeps frame 1 a waiting frame whatever the label lookup gives.
void TargetClip::onFrameEntered() {
    int lastWait = 1;
    if (!spec_.stages.empty() && !spec_.stages.back().wait.empty())
        lastWait = std::max(1, frameOfLabel(spec_.stages.back().wait));
    revealBegun(*this, spec_.ending, lastWait);
}

// Skips a stage that is already done by jumping to the waiting frame of the next, whose own script
// calls arrive() in turn. With three stages and the first two done, the clip passes through both
// and rests at the third. When the last one is done it goes to the final frame, where finish()
// runs. A stage with no done flags is not skipped.
void TargetClip::arrive(size_t i) {
    const Stage& st = spec_.stages[i];
    if (!st.done.empty() && allSet(*this, st.done)) {
        if (i + 1 < spec_.stages.size()) gotoWait(*this, spec_.stages[i + 1].wait);
        else gotoAndStop(totalFrames());
        return;
    }
    showSockets(*this, st);
}

void showSockets(ql::Clip& box, const Stage& st) {
    Data* d = Data::of(box);
    if (st.socketFlagPrefix.empty() || !d) return;
    // Children and flags share a number that starts at 1: with the child prefix "c" and a count of
    // 3, c1 to c3 are shown or hidden by the flags ending in 1 to 3. Sockets absent from the
    // current frame are passed over.
    for (int k = 1; k <= st.socketCount; ++k)
        if (auto* s = box.child(st.socketChildPrefix + std::to_string(k)))
            s->visible = d->flag(st.socketFlagPrefix + std::to_string(k));
}

// ---- dial lock ----

DialLock::DialLock(DialSpec spec) : spec_(std::move(spec)) {
    // As in TargetClip, the ending is registered first, because a solved lock jumps to the last
    // frame from its frame 1 script.
    onLastFrame(*this, [this] { finish(*this, spec_.ending); });
    addFrameScript(1, [this] {
        stop();
        if (allSet(*this, {spec_.solvedFlag})) {
            gotoAndStop(totalFrames());
            return;
        }
        for (size_t k = 0; k < spec_.targetFaces.size(); ++k)
            if (ql::Clip* d = dial(k)) {
                d->stop();
                d->buttonMode = true;
                d->on(ql::Ev::Click, this, &DialLock::clickFun7);
            }
    });
    // Frame 2 is where clickFun71 starts the opening, so input goes off as the opening begins and
    // comes back at inputOnFrame.
    if (spec_.inputOnFrame > 0) addInputFrames(*this, {2}, {spec_.inputOnFrame});
}

void DialLock::onFrameEntered() {
    revealBegun(*this, spec_.ending, 1);
    // Solved, its dials show the code on every frame that holds them (they
    // are made anew with the frame, on their first face).
    if (spec_.solvedFlag.empty() || !allSet(*this, {spec_.solvedFlag})) return;
    // Uses child() and not dial(), since dial() logs a missing clip and this runs on frames that
    // may hold no dials.
    for (size_t k = 0; k < spec_.targetFaces.size(); ++k)
        if (ql::Clip* d = child(spec_.dialPrefix + std::to_string(k + 1))) d->gotoAndStop(spec_.targetFaces[k]);
}

// The index counts from 0 but the clip names count from 1, so index 0 is the dial whose name ends
// in 1. Callers must handle null.
ql::Clip* DialLock::dial(size_t k) const {
    std::string name = spec_.dialPrefix + std::to_string(k + 1);
    ql::Clip* d = child(name);
    if (!d) ql::logLine("dial lock '" + ql::escapeForLog(path()) + "' has no dial " + ql::escapeForLog(name));
    return d;
}

void DialLock::clickFun7(ql::Event& e) {
    if (e.currentTarget) e.currentTarget->nextFrame();
    clickFun71();
}

// Checks the whole combination after each turn. For targetFaces {3, 1} the first dial must stand
// on frame 3 and the second on frame 1; a missing dial counts as wrong.
void DialLock::clickFun71() {
    for (size_t k = 0; k < spec_.targetFaces.size(); ++k) {
        ql::Clip* d = dial(k);
        if (!d || d->currentFrame() != spec_.targetFaces[k]) return;
    }
    // The right faces alone do not open the lock: until all the clue flags are set, the dials stay
    // live and nothing else happens.
    if (!allSet(*this, spec_.clues)) return;
    if (GameMc* g = GameMc::of(*this)) g->setRecordedFlag(spec_.solvedFlag);
    else if (Data* d = Data::of(*this)) d->setFlag(spec_.solvedFlag);
    // The dials go dead before the wait, so a further click can neither spoil the shown code nor
    // start a second delay.
    for (size_t k = 0; k < spec_.targetFaces.size(); ++k)
        if (ql::Clip* d = dial(k)) d->off(ql::Ev::Click, this, &DialLock::clickFun7);
    // Bound to this lock while it is shown; one made anew shows solved from its flag.
    delay(spec_.waitMs, [this] { gotoAndPlay(2); });
}

// ---- finale ----

FinaleClip::FinaleClip(FinaleSpec spec) : spec_(std::move(spec)) {
    onLastFrame(*this, [this] {
        stop();
        // The flag is set before the delay. If the clip is shown again with it set, frame 1 jumps
        // back here and the wait starts over.
        if (!spec_.doneFlag.empty()) {
            if (GameMc* g = GameMc::of(*this)) g->setRecordedFlag(spec_.doneFlag);
        }
        delay(spec_.delayMs, [this] {
            // The animation may have turned input off at inputOffFrame, so it is restored before
            // the closing view comes up.
            inputOn(*this);
            GameMc* g = GameMc::of(*this);
            if (!g) return;
            g->removeAll();
            g->sharedobj.clear();
            g->goToView("cong");
        });
    });
    addFrameScript(1, [this] {
        stop();
        showSockets(*this, spec_.sockets);
        // Tested before the start conditions, so a finale that has already run goes to its last
        // frame without playing again.
        if (!spec_.doneFlag.empty() && allSet(*this, {spec_.doneFlag})) {
            gotoAndStop(totalFrames());
            return;
        }
        // Both the start flag and the extra ones are required; an empty alsoNeeds adds no
        // condition.
        if (!allSet(*this, {spec_.startFlag}) || !allSet(*this, spec_.alsoNeeds)) return;
        if (spec_.playFrom.empty()) gotoAndPlay(2);
        else gotoAndPlay(spec_.playFrom);
    });
    if (spec_.inputOffFrame > 0) addInputFrames(*this, {spec_.inputOffFrame}, {});
}

// ---- click opener ----

ClickOpener::ClickOpener(OpenerSpec spec) : spec_(std::move(spec)) {
    onLastFrame(*this, [this] { finish(*this, spec_.ending); });
    addFrameScript(1, [this] {
        stop();
        if (allSet(*this, {spec_.openFlag})) {
            gotoAndStop(totalFrames());
            return;
        }
        ql::Clip* mv = child(spec_.child);
        if (!mv) {
            ql::logLine("opener '" + ql::escapeForLog(path()) + "' has no '" + ql::escapeForLog(spec_.child) + "'");
            return;
        }
        // Arming is decided when frame 1 is entered. An empty armedWhen arms the opener at once;
        // unarmed, it shows no button cursor and has no click listener.
        bool armed = allSet(*this, spec_.armedWhen);
        mv->buttonMode = armed;
        if (armed) mv->on(ql::Ev::Click, this, &ClickOpener::mvfunc);
    });
    addInputFrames(*this, {spec_.inputOffFrame}, spec_.inputOnFrame > 0 ? std::vector<int>{spec_.inputOnFrame} : std::vector<int>{});
}

void ClickOpener::onFrameEntered() { revealBegun(*this, spec_.ending, 1); }

void ClickOpener::mvfunc(ql::Event& e) {
    if (Data* d = Data::of(*this)) d->setFlag(spec_.openFlag);  // not recorded
    if (e.currentTarget) {
        // The listener goes before the animation starts, so a second click cannot send it back to
        // frame 2.
        e.currentTarget->off(ql::Ev::Click, this, &ClickOpener::mvfunc);
        e.currentTarget->buttonMode = false;
    }
    gotoAndPlay(2);
}

// ---- marks ----

HandCursorClip::HandCursorClip() { buttonMode = true; }

CaptionClip::CaptionClip() {
    addFrameScript(1, [this] {
        stop();
        buttonMode = true;
        Data* d = Data::of(*this);
        // The language number is also the frame number: a langvar of 2 shows frame 2. Without Data
        // the first frame is used, and a number beyond the last frame is logged and leaves the
        // clip on frame 1.
        int f = d ? d->langvar : 1;
        if (f >= 1 && f <= totalFrames()) gotoAndStop(f);
        else ql::logLine("caption: no frame for language " + std::to_string(f));
    });
}

StateCaption::StateCaption(CaptionSpec spec) : spec_(std::move(spec)) {
    addFrameScript(1, [this] {
        stop();
        mouseEnabled = false;
        mouseChildren = false;
        // Polls the followed clip on each frame; the direct call below sets the caption at once
        // instead of a frame later.
        on(ql::Ev::EnterFrame, this, &StateCaption::follow);
        follow();
    });
}

void StateCaption::follow(ql::Event&) { follow(); }

void StateCaption::follow() {
    ql::Clip* target = parent() ? parent()->child(spec_.follows) : nullptr;
    // Logged once per caption, because this runs on every frame.
    if (!target && parent() && !missingLogged_) {
        missingLogged_ = true;
        ql::logLine("caption " + name + ": no clip " + spec_.follows + " beside it; hidden");
    }
    Data* d = Data::of(*this);
    const CaptionLine* shown = nullptr;
    if (target && d)
        for (auto& line : spec_.lines)
            if (target->currentFrame() >= line.from &&
                std::all_of(line.when.begin(), line.when.end(), [d](const std::string& f) { return d->flag(f); }))
                shown = &line;
    visible = shown != nullptr;
    if (shown && currentFrame() != shown->frame) gotoAndStop(shown->frame);
}

// Neither the clip nor its children take the pointer, so clicks reach what lies below.
PassThroughClip::PassThroughClip() {
    addFrameScript(1, [this] {
        stop();
        mouseEnabled = false;
        mouseChildren = false;
    });
}

// One stage that waits on frame 1 for hitFlag. Input goes off at frame 2 and back on at inputOn,
// and the product is offered on the last frame.
TargetSpec plainTarget(const std::string& hitFlag, int inputOn, Offer product) {
    return {{{"", {hitFlag}}}, {2}, {inputOn}, {{std::move(product)}}};
}

// One stage on frame 1 that shows the children c1 up to the count as their flags are set, and is
// done when solvedFlag is.
TargetSpec socketTarget(SocketTarget b) {
    return {.stages = {{.done = {std::move(b.solvedFlag)},
                        .socketFlagPrefix = std::move(b.flagPrefix),
                        .socketChildPrefix = "c",
                        .socketCount = b.count}},
            .inputOff = {2},
            .inputOn = {b.inputOn},
            .ending = std::move(b.ending)};
}

// ---- what the data names in the scene, and the flags it sets ----

namespace {
// The counterpart of finish(): offers are looked for on the last frame because that is where
// finish() makes them. A change in one needs the same change in the other.
void describeEnding(ql::SceneRefs& r, const std::string& symbol, const Ending& e, const std::string& what) {
    for (auto& o : e.offers) {
        r.childOn(symbol, o.child, ql::SceneRefs::kLastFrame, what + " offers item " + std::to_string(o.item));
        r.sets(o.takenFlag);
    }
    for (auto& f : e.setFlags) r.sets(f);
}
void describeFrames(ql::SceneRefs& r, const std::string& symbol, const std::vector<int>& frames,
                    const std::string& what) {
    for (int f : frames) r.frame(symbol, f, "", what);
}
}  // namespace

void PickupClip::describe(ql::SceneRefs& r, const std::string& symbol, const Offer& offer) {
    r.childOn(symbol, offer.child, 1, "pickup " + symbol);
    r.sets(offer.takenFlag);
}

void TargetClip::describe(ql::SceneRefs& r, const std::string& symbol, const TargetSpec& spec) {
    const std::string what = "target " + symbol;
    for (auto& st : spec.stages) {
        if (!st.wait.empty()) r.label(symbol, st.wait, what + " stage");
        for (auto& f : st.done) r.reads(f);
        for (int k = 1; k <= st.socketCount; ++k) {
            const std::string socket = st.socketChildPrefix + std::to_string(k);
            // A socket is checked on the frame where its stage waits, since showSockets() looks
            // for it there.
            if (st.wait.empty()) r.childOn(symbol, socket, 1, what + " socket");
            else r.child(symbol, socket, st.wait, what + " socket");
            r.sets(st.socketFlagPrefix + std::to_string(k));
        }
    }
    describeFrames(r, symbol, spec.inputOff, what + " input-off frame");
    describeFrames(r, symbol, spec.inputOn, what + " input-on frame");
    describeEnding(r, symbol, spec.ending, what);
}

void DialLock::describe(ql::SceneRefs& r, const std::string& symbol, const DialSpec& spec) {
    const std::string what = "dial lock " + symbol;
    for (size_t k = 0; k < spec.targetFaces.size(); ++k) {
        const std::string dial = spec.dialPrefix + std::to_string(k + 1);
        r.childOn(symbol, dial, 1, what);
        r.childFrame(symbol, dial, spec.targetFaces[k], what + " target face");
    }
    if (spec.inputOnFrame > 0) r.frame(symbol, spec.inputOnFrame, "", what + " input-on frame");
    for (auto& c : spec.clues) r.reads(c);
    r.sets(spec.solvedFlag);
    describeEnding(r, symbol, spec.ending, what);
}

void StateCaption::describe(ql::SceneRefs& r, const std::string& symbol, const CaptionSpec& spec) {
    for (auto& line : spec.lines) {
        r.frame(symbol, line.frame, "", "caption " + symbol);
        for (auto& f : line.when) r.reads(f);
    }
}

void ClickOpener::describe(ql::SceneRefs& r, const std::string& symbol, const OpenerSpec& spec) {
    const std::string what = "opener " + symbol;
    r.childOn(symbol, spec.child, 1, what);
    for (auto& f : spec.armedWhen) r.reads(f);
    r.sets(spec.openFlag);
    describeFrames(r, symbol, {spec.inputOffFrame}, what + " input-off frame");
    if (spec.inputOnFrame > 0) r.frame(symbol, spec.inputOnFrame, "", what + " input-on frame");
    describeEnding(r, symbol, spec.ending, what);
}

// The first language's caption at least.
void CaptionClip::describe(ql::SceneRefs& r, const std::string& symbol) { r.frame(symbol, 1, "", "caption " + symbol); }

void FinaleClip::describe(ql::SceneRefs& r, const std::string& symbol, const FinaleSpec& spec) {
    const std::string what = "finale " + symbol;
    // Without a label the clip plays from frame 2, so there is no name to check.
    if (!spec.playFrom.empty()) r.label(symbol, spec.playFrom, what);
    if (spec.inputOffFrame > 0) r.frame(symbol, spec.inputOffFrame, "", what + " input-off frame");
    r.reads(spec.startFlag);
    for (auto& f : spec.alsoNeeds) r.reads(f);
    r.sets(spec.doneFlag);
}

}  // namespace inventory
