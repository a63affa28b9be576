// The main timeline of a board level: screens, rooms, board, drag and drop,
// overlay views, timer, music, pause and win.
//
// Sections, in order: flags and fields; data checks; frame scripts; title, help, set-up; rooms
// and zoom views; board, drag and drop; timer, music, pause, win.
#include "board/level.hpp"

#include <algorithm>
#include <set>

#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace board {

namespace {

using Method = void (BoardLevel::*)(ql::Event&);

bool listed(const std::vector<std::string>& v, std::string_view s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Only a one-character result is padded, so 7 gives "07" while 125 stays "125" and is not cut to
// two digits.
std::string twoDigits(long long n) {
    std::string s = std::to_string(n);
    return s.size() == 1 ? "0" + s : s;
}

void log(const std::string& text) { ql::logLine("board: " + ql::escapeForLog(text)); }

}  // namespace

// There is no hours field: 75 seconds gives "01:15" and 6000 seconds gives "100:00".
std::string timerText(long long seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

// Both ends are included: head "s", 1 to 3 and tail "_hitted" give s1_hitted, s2_hitted,
// s3_hitted. When last is below first the list is empty.
std::vector<std::string> numbered(const std::string& head, int first, int last, const std::string& tail) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(head + std::to_string(i) + tail);
    return out;
}

// Null when the clip's root is not a BoardLevel, so callers must test the result.
BoardLevel* levelOf(const ql::Clip& c) { return dynamic_cast<BoardLevel*>(c.root()); }

DropRule played(std::string view, std::string item, std::string target, int targetFrame, int fromFrame) {
    // The effects are built before the return statement because they need the item's name, which
    // is moved into the rule there.
    std::vector<Effect> effects = {setFlag(item + "_hitted"), hideItem(), playTarget(fromFrame)};
    return {std::move(view), {std::move(item)}, std::move(target), targetFrame, std::move(effects)};
}

DropRule sockets(std::string view, const std::string& head, int count, std::string target,
                 std::vector<Effect> onComplete) {
    // The accepted items and the completion flags are spelled out from the count, while the
    // effects name their flag and socket by the dropped item's suffix. The two must meet: with
    // head "s" and count 3, dropping s2 has suffix "2", and completion waits for s1_hitted,
    // s2_hitted and s3_hitted.
    return {std::move(view), numbered(head, 1, count), std::move(target), 1,
            {setFlag(suffixed(head, "_hitted")), hideItem(), showSocket(head)}, numbered(head, 1, count, "_hitted"),
            std::move(onComplete)};
}

// For "s12" the last-character form gives "2" and the other form gives "12". They also differ on a
// one-character name: "k" gives "k" in the first form and an empty suffix in the second. An empty
// name gives an empty suffix in both.
std::string itemSuffix(Suffix form, const std::string& itemName) {
    if (form == Suffix::LastCharacter) return itemName.empty() ? std::string() : itemName.substr(itemName.size() - 1);
    return itemName.size() > 1 ? itemName.substr(1) : std::string();
}

// Collects the flag names that the items and drop rules can write, whether they write true or
// false. Names may repeat. Flags set inside a rule's departure function cannot be seen here,
// because that is code and not data.
std::vector<std::string> flagsSetBy(const BoardSpec& spec) {
    std::vector<std::string> out;
    for (auto& item : spec.items) {
        out.push_back(item.name + "_taken");
        for (auto& [f, v] : item.flagsOnTake) out.push_back(f);
    }
    // A flag name can depend on the suffix of the dropped item, so each effect is resolved once
    // per accepted item: a rule for three items can yield three names from one effect.
    for (auto& r : spec.rules)
        for (auto& i : r.items)
            for (auto* list : {&r.effects, &r.onComplete})
                for (auto& e : *list)
                    if (e.kind == Effect::Kind::SetFlag) out.push_back(e.flag.resolve(itemSuffix(spec.forms.suffix, i)));
    return out;
}

BoardLevel::BoardLevel(BoardSpec spec) : spec_(std::move(spec)) {
    // Close guards must be in their map before the derived flags are added below, because that
    // step asks closeGuard() which names to leave out.
    for (auto& v : spec_.views) {
        if (!v.savedFrame.empty()) savedFrames_[v.savedFrame] = 1;
        if (v.kind == ViewKind::GuardedMulti && !v.guard.empty()) closeGuards_[v.guard] = false;
    }
    for (auto& f : spec_.flags) flags_[f] = false;
    // A name that is already a close guard is not entered a second time as a plain flag. The
    // lookups try the guards first, so a second entry would never be read.
    for (auto& f : flagsSetBy(spec_))
        if (!closeGuard(f)) flags_[f] = false;
    // The checks look names up in the flag and guard maps, so they run after both are filled.
    validateSpec();
    registerFrameScripts();
}

BoardLevel::~BoardLevel() = default;

// ---- flags and fields ----

bool* BoardLevel::closeGuard(std::string_view name) {
    auto it = closeGuards_.find(name);
    return it == closeGuards_.end() ? nullptr : &it->second;
}

const bool* BoardLevel::closeGuard(std::string_view name) const {
    // The cast only lets both overloads share one lookup. The non-const version does not modify
    // the map, and the result is handed out as a pointer to const.
    return const_cast<BoardLevel*>(this)->closeGuard(name);
}

// An unknown name gives frame 1, the same value a saved frame holds before its view has been
// opened.
int BoardLevel::savedFrame(std::string_view name) const {
    auto it = savedFrames_.find(name);
    return it == savedFrames_.end() ? 1 : it->second;
}

// Close guards take precedence over plain flags of the same name. An undeclared name reads as
// false and leaves a log line; queryFlag does the same lookup silently and tells "undeclared"
// apart from "false".
bool BoardLevel::flag(std::string_view name) const {
    if (const bool* f = closeGuard(name)) return *f;
    auto it = flags_.find(name);
    if (it != flags_.end()) return it->second;
    log("unknown flag '" + std::string(name) + "' read as false");
    return false;
}

void BoardLevel::setFlag(std::string_view name, bool value) {
    if (bool* f = closeGuard(name)) {
        *f = value;
        return;
    }
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        log("flag '" + std::string(name) + "' is not declared by the level");
        // The undeclared flag is added with its value, so later reads find it and the message is
        // not repeated for it. From then on resetState clears it like a declared one.
        flags_.emplace(std::string(name), value);
        return;
    }
    it->second = value;
}

// An empty list counts as all set. Callers for whom "no flags" must mean "no" test for emptiness
// first, as closeView does with spentWhen and fun_drop with completeWhen.
bool BoardLevel::allSet(const std::vector<std::string>& names) const {
    return std::all_of(names.begin(), names.end(), [this](const std::string& n) { return flag(n); });
}

std::optional<bool> BoardLevel::queryFlag(const std::string& name) const {
    if (const bool* f = closeGuard(name)) return *f;
    auto it = flags_.find(name);
    if (it == flags_.end()) return std::nullopt;
    return it->second;
}

// ---- data checks: one line per fault, at load ----

void BoardLevel::validateSpec() const {
    // Tests the maps directly rather than through flag(), which would add its own log line for an
    // unknown name. The checks here only log, so a level with a reported entry still loads and
    // runs.
    auto known = [this](const std::string& f) { return flags_.count(f) || closeGuard(f); };
    auto onBoard = [this](const std::string& item) {
        return std::any_of(spec_.items.begin(), spec_.items.end(), [&](const BoardItem& b) { return b.name == item; });
    };
    auto checkFlag = [&](const std::string& f, const std::string& where) {
        if (!known(f)) log(where + ": flag '" + f + "' is not declared");
    };
    auto checkItem = [&](const std::string& item, const std::string& where) {
        if (!onBoard(item)) log(where + ": '" + item + "' is not a board item");
    };
    for (auto& item : spec_.items)
        for (auto& s : item.spendsOnTake) checkItem(s, "taking " + item.name);
    // One list of what the data sets: the engine's.
    const std::vector<std::string> derived = flagsSetBy(spec_);
    for (auto& f : spec_.flags)
        if (listed(derived, f)) log("flag '" + f + "' is listed, but the level's data sets it");
    for (auto& [label, fl] : spec_.frameFlags)
        for (auto& f : fl) checkFlag(f, "frame " + label);
    for (auto& v : spec_.views) {
        std::string where = "view " + v.label;
        if (v.savedFrame.empty()) log(where + ": saves the frame it was opened from under no name");
        if (v.items.empty()) log(where + ": opened by no board item");
        for (auto& i : v.items) checkItem(i, where);
        for (auto& c : v.closeShows) {
            checkItem(c.item, where);
            for (auto& f : c.spentWhen) checkFlag(f, where);
            for (auto& f : c.onlyIf) checkFlag(f, where);
        }
        // Opening or closing a view that is not Single reads <item>_hitted for its items, so those
        // flags have to exist. A Single view works from its closeShows list instead.
        if (v.kind != ViewKind::Single)
            for (auto& i : v.items) checkFlag(i + "_hitted", where);
        if (v.kind == ViewKind::GuardedMulti) {
            if (v.guard.empty()) log(where + ": a guarded view with no close guard");
            checkFlag(v.rewardTaken, where);
        }
    }
    int n = 0;
    for (auto& r : spec_.rules) {
        std::string where = "drop rule " + std::to_string(++n);
        if (r.items.empty()) log(where + ": accepts no item");
        for (auto& i : r.items) checkItem(i, where);
        for (auto& f : r.completeWhen) checkFlag(f, where);
        for (auto* list : {&r.effects, &r.onComplete})
            for (auto& e : *list)
                if (e.kind == Effect::Kind::GoToFinalPage && spec_.finalPage.empty())
                    log(where + ": goes to the final page, but the level has none");
    }
}

// ---- frame scripts ----

namespace {
// A missing button is logged and skipped, so the rest of the calling frame script still runs.
void arm(BoardLevel& lvl, std::string_view button, Method m) {
    ql::Clip* b = lvl.child(button);
    if (!b) {
        log("no button '" + std::string(button) + "' on frame " + std::to_string(lvl.currentFrame()));
        return;
    }
    b->buttonMode = true;
    b->on(ql::Ev::Click, &lvl, m);
}
}  // namespace

void BoardLevel::registerFrameScripts() {
    addFrameScript("start", [this] {
        stop();
        arm(*this, "play_btn", &BoardLevel::fun_play);
        arm(*this, "help_btn", &BoardLevel::fun_help);
    });
    addFrameScript("help", [this] {
        stop();
        arm(*this, "back_btn", &BoardLevel::back_fun);
    });
    addFrameScript("main", [this] { setUp(); });
    const int pages = spec_.roomPages;
    // Page 1 hides "prev" and the last page hides "nex"; with a single room page both are hidden.
    // The values are captured per page when the scripts are registered.
    for (int k = 1; k <= pages; ++k)
        addFrameScript("page" + std::to_string(k), [this, k, pages] { showArrows(k > 1, k < pages, false); });
    if (!spec_.finalPage.empty()) addFrameScript(spec_.finalPage, [this] { showArrows(false, false, false); });
    for (int k = spec_.firstZoomView; k <= spec_.zoomViews; ++k)
        addFrameScript("z" + std::to_string(k), [this] { showArrows(false, false, true); });
    // The script captures the view's index and looks the view up in spec_ when it runs.
    for (size_t v = 0; v < spec_.views.size(); ++v) addFrameScript(spec_.views[v].label, [this, v] { wireOverlayView(v); });
    for (auto& [label, fl] : spec_.frameFlags)
        addFrameScript(label, [this, fl] {
            for (auto& f : fl) setFlag(f);
        });
    for (auto& [label, items] : spec_.roomPickups)
        addFrameScript(label, [this, items] {
            for (auto& item : items) wireRoomPickup(item);
        });
    addFrameScript(spec_.endScreen, [this] {
        // However the end screen was reached (a finale, a target's end state), the clock stops.
        clearTimer(timerInt);
        // The handle is emptied after the clear so that it no longer names a stopped timer.
        timerInt = {};
        cancelDrag();  // a drag live when the finale ends goes home
        arm(*this, "playagnbtn", &BoardLevel::fun_ply);
    });
}

void BoardLevel::wireRoomPickup(const std::string& item) {
    ql::Clip* c = child(item);
    if (!c) {
        log("room page " + currentLabel() + " has no pickup '" + item + "'");
        return;
    }
    // The room page can be entered again after the pickup was collected, so the flag decides on
    // each entry whether it is still there.
    if (flag(item + "_taken")) {
        c->visible = false;
        return;
    }
    c->buttonMode = true;
    const std::string handler = "fun_" + item;
    c->on(ql::Ev::Click, this, handler, [this, item, handler](ql::Event& e) {
        ql::Clip* room = e.currentTarget;
        room->off(ql::Ev::Click, this, handler);
        room->visible = false;
        takeItem(item);
    });
}

void BoardLevel::showArrows(bool prev, bool nex, bool down) {
    if (ql::Clip* c = child("prev")) c->visible = prev;
    if (ql::Clip* c = child("nex")) c->visible = nex;
    // In the ArrowOnly form "down" is neither shown nor hidden here, and Main does not arm it
    // either.
    if (spec_.forms.hotspots == HotspotTest::ArrowOnly) return;
    if (ql::Clip* c = child("down")) c->visible = down;
}

void BoardLevel::wireOverlayView(size_t view) {
    const OverlayView& v = spec_.views[view];
    stop();
    showArrows(false, false, false);
    ql::Clip* btn = child(v.closeButton);
    if (!btn) {
        log("view " + v.label + " has no close button '" + v.closeButton + "'");
        return;
    }
    btn->buttonMode = true;
    btn->on(ql::Ev::Click, this, v.closeHandler, [this, view](ql::Event&) { closeView(view); });
}

// ---- title, help, set-up ----

void BoardLevel::fun_play(ql::Event&) { gotoAndStop("main"); }
void BoardLevel::fun_help(ql::Event&) { gotoAndStop("help"); }
void BoardLevel::back_fun(ql::Event&) { gotoAndStop("start"); }
void BoardLevel::fun_ply(ql::Event&) { gotoAndStop("start"); }

// Handlers are added and removed through this one function, so that removeAllFun takes the release
// handler off the same clip Main put it on. Without a runtime even the Stage form falls back to
// the level itself.
ql::Clip& BoardLevel::listenerTarget() {
    ql::Runtime* rt = runtime();
    if (spec_.forms.listeners == Listeners::Stage && rt) return rt->stage();
    return *this;
}

// Values are reset but the map entries stay, so the names declared by the constructor, and those
// setFlag added later, remain known in the next game.
void BoardLevel::resetState() {
    timerCount = 0;
    bg_frame = zoom_frame = 1;
    zoom_status = false;
    for (auto& [n, frame] : savedFrames_) frame = 1;
    for (auto& [n, held] : closeGuards_) held = false;
    for (auto& [n, v] : flags_) v = false;
    pausevar = false;
    openViews_.clear();
}

void BoardLevel::setUp() {
    // This has to come before Main, which records each item's current position as its home. An
    // item still hanging at the pointer would otherwise get that spot as its home for the whole
    // next game.
    cancelDrag();      // a drag live when the set-up runs goes home
    myChannel.stop();  // play again ends the previous loop before a new one
    resetState();
    objarr.clear();
    for (auto& item : spec_.items) {
        // The board items are held weakly, so this list does not keep a clip alive; Main skips
        // entries whose clip is gone.
        if (ql::Clip* c = boardItem(item.name)) objarr.push_back(c->weak_from_this());
        else log("the board has no item '" + item.name + "'");
    }
    Main();
    setMusic(true);
    myChannel = ql::playSound(*this, myMusic, 0, 1000);
    if (ql::Clip* mute = child("btnMute")) {
        mute->on(ql::Ev::Click, this, &BoardLevel::toggleSound);
        mute->buttonMode = true;
        mute->mouseChildren = false;
        // Frame 1 is the audible state and frame 2 the muted one, matching setMusic(true) above
        // and the frames toggleSound picks.
        mute->gotoAndStop(1);
    }
    if (ql::Clip* pause = child("pausebut")) pause->on(ql::Ev::Click, this, &BoardLevel::pauseGame);
    for (const char* arrow : {"prev", "nex"})
        if (ql::Clip* a = child(arrow)) a->on(ql::Ev::Click, this, &BoardLevel::playSound);
    listenerTarget().on(ql::Ev::Click, this, &BoardLevel::playSound);
    // Going to the first room comes last, so that its frame scripts see cleared flags and hidden
    // board items.
    gotoAndStop("page1");
}

void BoardLevel::Main() {
    for (auto& w : objarr) {
        auto item = w.lock();
        if (!item) continue;
        // posX and posY are the item's home; sendHome reads them back after a drop or a cancelled
        // drag.
        item->setProp("posX", item->x);
        item->setProp("posY", item->y);
        // The board starts empty to the eye: the clips exist from the start, and takeItem makes
        // one visible when it is collected.
        item->visible = false;
        item->on(ql::Ev::Press, this, &BoardLevel::fun_drag);
    }
    listenerTarget().on(ql::Ev::Release, this, &BoardLevel::fun_drop);
    arm(*this, "prev", &BoardLevel::fun_prev);
    arm(*this, "nex", &BoardLevel::fun_nex);
    if (spec_.forms.hotspots != HotspotTest::ArrowOnly) arm(*this, "down", &BoardLevel::fun_down);
    if (spec_.forms.timer == TimerForm::Timed) {
        setText("txt", "00:00");
        // Playing again passes through here with a timer possibly still running. Without the
        // clear, two intervals would each raise timerCount and the clock would run at double
        // speed.
        clearTimer(timerInt);
        timerInt = interval(1000, [this] { timer_fun(); });
    }
}

// ---- rooms and zoom views ----

int BoardLevel::roomPageNumber(const std::string& label) const {
    if (label.size() < 5 || label.compare(0, 4, "page") != 0) return 0;
    if (!std::all_of(label.begin() + 4, label.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    // At most four digits get past this line, which keeps std::stoi within the range of int.
    if (label.size() > 8) return 0;
    int k = std::stoi(label.substr(4));
    return k >= 1 && k <= spec_.roomPages && label == "page" + std::to_string(k) ? k : 0;
}

bool BoardLevel::isRoomPageForHotspots(const std::string& label) const {
    // This range is fixed by the hotspot form and does not follow roomPages. Under SevenPage,
    // page7 counts as a room here; under the other forms it does not.
    int last = spec_.forms.hotspots == HotspotTest::SevenPage ? 7 : 6;
    for (int k = 1; k <= last; ++k)
        if (label == "page" + std::to_string(k)) return true;
    return false;
}

void BoardLevel::fun_nex(ql::Event&) {
    int k = roomPageNumber(currentLabel());
    if (k >= 1 && k < spec_.roomPages) gotoAndStop("page" + std::to_string(k + 1));
}

void BoardLevel::fun_prev(ql::Event&) {
    int k = roomPageNumber(currentLabel());
    // Starting at 2 rules out both page 1 and the 0 that roomPageNumber returns outside the room
    // pages.
    if (k >= 2) gotoAndStop("page" + std::to_string(k - 1));
}

void BoardLevel::btn_click_fun(ql::Event& e) {
    ql::Clip* hotspot = e.currentTarget;
    if (!hotspot) return;
    // The first three characters of the instance name are dropped unread and the rest names the
    // view: "btn12" leads to "z12". A name of three characters or fewer leads nowhere and is
    // logged.
    std::string digits = hotspot->name.size() > 3 ? hotspot->name.substr(3) : std::string();
    std::string view = "z" + digits;
    if (digits.empty() || !hasLabel(view)) {
        log("hotspot '" + hotspot->name + "' leads to no view");
        return;
    }
    // Only a click on a room page updates bg_frame; a click inside a zoom view stores its frame in
    // zoom_frame. Open z3 from page2 and z5 from z3, and bg_frame still holds page2, which is
    // where fun_down goes in one step. The frame must be read before the jump below.
    if (isRoomPageForHotspots(currentLabel())) {
        zoom_status = true;
        bg_frame = currentFrame();
    } else {
        zoom_status = false;
        zoom_frame = currentFrame();
    }
    gotoAndStop(view);
}

void BoardLevel::fun_down(ql::Event&) {
    zoom_status = !zoom_status;
    gotoAndStop(bg_frame);
}

// ---- board, drag and drop ----

ql::Clip* BoardLevel::board() const { return child("board"); }

ql::Clip* BoardLevel::boardItem(std::string_view name) const {
    ql::Clip* b = board();
    return b ? b->child(name) : nullptr;
}

ql::Clip* BoardLevel::dragItem() const {
    auto c = objmc.lock();
    // A clip can outlive its place in the display tree while something still holds it, so being
    // alive is not enough: a removed or off-stage item counts as no drag.
    return c && !c->removed() && c->onStage() ? c.get() : nullptr;
}

std::string BoardLevel::suffixOf(const std::string& itemName) const { return itemSuffix(spec_.forms.suffix, itemName); }

void BoardLevel::setText(std::string_view field, const std::string& text) {
    auto* t = childAs<ql::TextField>(field);
    if (!t) return;
    t->text = text;
}

// Order matters here: the item is shown first and its spent items are hidden afterwards, then the
// further flags are written, so a flagsOnTake entry has the last word even over <item>_taken. An
// item with no entry in the spec just gets its flag.
void BoardLevel::takeItem(const std::string& item) {
    setFlag(item + "_taken");
    if (ql::Clip* b = boardItem(item)) b->visible = true;
    for (auto& spec : spec_.items) {
        if (spec.name != item) continue;
        for (auto& spent : spec.spendsOnTake)
            if (ql::Clip* b = boardItem(spent)) b->visible = false;
        for (auto& [f, v] : spec.flagsOnTake) setFlag(f, v);
    }
}

// An item with no recorded home stays where it is, since the fallback is its present position.
void BoardLevel::sendHome(ql::Clip& item) {
    item.x = item.propNumber("posX", item.x);
    item.y = item.propNumber("posY", item.y);
}

// Ends a drag without trying any drop rule, so no flag changes. It does nothing harmful when no
// drag is live, which lets setUp and the end screen call it unconditionally.
void BoardLevel::cancelDrag() {
    if (ql::Clip* item = dragItem()) {
        ql::Runtime* rt = runtime();
        if (rt && rt->dragged() == item) rt->stopDrag();
        sendHome(*item);
    }
    objmc.reset();
}

void BoardLevel::fun_drag(ql::Event& e) {
    // One drag at a time: a second press is ignored until fun_drop or cancelDrag has released the
    // first item, or that item has left the stage.
    if (dragItem()) return;
    ql::Clip* pressed = e.currentTarget;
    if (!pressed) return;
    // The strong reference keeps the pressed clip alive through openView, whose frame change can
    // run scripts or take clips off the stage. objmc itself holds no ownership.
    auto keep = pressed->shared_from_this();
    objmc = keep;
    if (spec_.forms.drag == DragForm::Overlay)
        for (size_t v = 0; v < spec_.views.size(); ++v)
            if (listed(spec_.views[v].items, pressed->name) && currentLabel() != spec_.views[v].label)
                openView(v, *pressed);
    // dragItem() is asked again because opening a view may have cancelled the drag or removed the
    // item; in that case no drag starts.
    if (ql::Runtime* rt = runtime(); rt && dragItem() == pressed) rt->startDrag(pressed, true);
}

void BoardLevel::openView(size_t view, ql::Clip& pressed) {
    const OverlayView& v = spec_.views[view];
    // The frame is taken before the jump, since it is what closeView will return to.
    int from = currentFrame();
    if (auto it = savedFrames_.find(v.savedFrame); it != savedFrames_.end()) it->second = from;
    // A view opened from a room or zoom view starts the stack afresh.
    std::string left = currentLabel();
    // When the frame being left is itself an overlay view, the new one is stacked on top of it.
    // Otherwise earlier entries are stale and are dropped.
    if (std::none_of(spec_.views.begin(), spec_.views.end(), [&](const OverlayView& o) { return o.label == left; }))
        openViews_.clear();
    openViews_.push_back({view, from});
    if (v.kind == ViewKind::GuardedMulti)
        for (auto& item : v.items)
            if (flag(item + "_hitted"))
                if (ql::Clip* b = boardItem(item)) b->visible = false;
    gotoAndStop(v.label);
    if (v.kind == ViewKind::Single) pressed.visible = false;
}

void BoardLevel::closeView(size_t view) {
    if (view >= spec_.views.size()) return;
    const OverlayView& v = spec_.views[view];
    // Shows just the first item in list order whose <item>_hitted flag is set. With items a, b, c
    // and only b and c placed, b appears and c is left as it was. Logged positions count from 1,
    // so b is position 2.
    auto showFirstPlaced = [&] {
        for (size_t i = 0; i < v.items.size(); ++i) {
            const std::string pos = std::to_string(i + 1);
            if (v.logsSearch) ql::logLine(pos);
            if (!flag(v.items[i] + "_hitted")) continue;
            if (v.logsSearch) ql::logLine("find pos is :" + pos);
            if (ql::Clip* b = boardItem(v.items[i])) b->visible = true;
            return;
        }
        if (v.logsSearch && v.logsEmptySearch) ql::logLine("find pos is :");
    };
    switch (v.kind) {
        case ViewKind::Single:
            for (auto& c : v.closeShows) {
                ql::Clip* b = boardItem(c.item);
                if (!b) continue;
                // Being spent wins over being shown. The emptiness test is needed because allSet
                // is true for an empty list: an entry without spentWhen would otherwise always be
                // hidden. An empty onlyIf does mean "show". If neither condition holds, the item's
                // visibility is left alone.
                if (!c.spentWhen.empty() && allSet(c.spentWhen)) b->visible = false;
                else if (allSet(c.onlyIf)) b->visible = true;
            }
            break;
        case ViewKind::OpenMulti:
            showFirstPlaced();
            break;
        case ViewKind::GuardedMulti:
            // While the guard is set the close click has no effect: this return skips the jump
            // back as well, so the view stays open and its stack entry is kept.
            if (flag(v.guard)) return;
            if (currentLabel() == v.label && !flag(v.rewardTaken)) showFirstPlaced();
            break;
    }
    // Back to where this view was last opened; views opened above it close too.
    int back = 1;
    if (auto it = savedFrames_.find(v.savedFrame); it != savedFrames_.end()) back = it->second;
    // The newest entry for this view is searched from the top and overrides the saved frame. With
    // A opened from frame 3 and B opened above it from frame 40, closing B returns to 40 and keeps
    // A, while closing A returns to 3 and drops both. The test before the decrement lets the
    // unsigned index stop cleanly at 0.
    for (size_t i = openViews_.size(); i-- > 0;)
        if (openViews_[i].view == view) {
            back = openViews_[i].from;
            openViews_.resize(i);
            break;
        }
    gotoAndStop(back);
}

// Runs on each release the listener hears, including those that end no drag. Rules are tried in
// spec order, and the item goes home whether or not one matched.
void BoardLevel::fun_drop(ql::Event&) {
    ql::Clip* item = dragItem();
    if (!item) {
        objmc.reset();
        return;
    }
    auto keep = item->shared_from_this();
    if (ql::Runtime* rt = runtime(); rt && rt->dragged() == item) rt->stopDrag();
    const std::string suffix = suffixOf(item->name);
    ql::logDebug(std::to_string(item->name.size()) + " " + suffix);
    std::set<int> chainsDone;
    for (auto& r : spec_.rules) {
        // Rules sharing a non-zero chain number exclude each other: after the first one that hits,
        // the rest are passed over. Rules with chain 0 are each tried on their own.
        if (r.chain != 0 && chainsDone.count(r.chain)) continue;
        // The label is read afresh for each rule, so if an earlier rule moved the timeline, later
        // rules are matched against the new view.
        if (currentLabel() != r.view || !listed(r.items, item->name)) continue;
        ql::Clip* target = find(r.target);
        if (!target) {
            log("drop rule on " + r.view + ": no target '" + r.target + "'");
            continue;
        }
        // Touching is not enough: the target must also stand on the rule's frame. An earlier rule
        // in the same drop may have moved it off that frame.
        if (!item->hitTestObject(target) || target->currentFrame() != r.targetFrame) continue;
        if (r.chain != 0) chainsDone.insert(r.chain);
        auto keepTarget = target->shared_from_this();
        applyEffects(r.effects, *item, *target, suffix);
        // The test follows the rule's own effects, so the flag this drop has just set counts. With
        // s1_hitted and s2_hitted already set, dropping s3 completes the rule at once. A rule
        // without completeWhen does not run onComplete.
        if (!r.completeWhen.empty() && allSet(r.completeWhen)) applyEffects(r.onComplete, *item, *target, suffix);
        if (r.departure) r.departure(*this, Drop{*item, *target, suffix});
    }
    sendHome(*item);
    objmc.reset();
}

void BoardLevel::applyEffects(const std::vector<Effect>& effects, ql::Clip& item, ql::Clip& target,
                              const std::string& suffix) {
    // Effects run in list order. One that names a child the target lacks is logged and skipped,
    // and the remaining ones still run.
    for (auto& e : effects) {
        ql::Clip* reacting = &target;
        if (!e.child.empty() && !(reacting = target.child(e.child))) {
            log("target '" + target.name + "' has no child '" + e.child + "'");
            continue;
        }
        switch (e.kind) {
            case Effect::Kind::SetFlag: setFlag(e.flag.resolve(suffix), e.value); break;
            case Effect::Kind::HideItem: item.visible = false; break;
            case Effect::Kind::PlayTarget: reacting->gotoAndPlay(e.frame); break;
            case Effect::Kind::StopTarget:
                if (e.label.empty()) reacting->gotoAndStop(e.frame);
                else reacting->gotoAndStop(e.label);
                break;
            case Effect::Kind::ShowSocket: {
                // Without a head the socket carries the item's full name; with head "s" and suffix
                // "3" it is "s3".
                std::string socket = e.flag.head.empty() ? item.name : e.flag.head + suffix;
                if (ql::Clip* s = reacting->child(socket)) s->visible = true;
                else log("target '" + reacting->name + "' has no socket '" + socket + "'");
                break;
            }
            case Effect::Kind::GoToFinalPage:
                if (!spec_.finalPage.empty()) gotoAndStop(spec_.finalPage);
                break;
            case Effect::Kind::GoTo: gotoAndStop(e.label); break;
        }
    }
}

// ---- timer, music, pause, win ----

void BoardLevel::timer_fun() {
    // Each tick counts as one second, as Main sets the interval to 1000 ms. At 75 ticks the field
    // shows "01:15".
    ++timerCount;
    secs = twoDigits(timerCount % 60);
    mins = twoDigits(timerCount / 60);
    setText("txt", mins + ":" + secs);
}

// Keeps the channel volume, myTransform and soundOn in step. Muting sets the volume to 0 and does
// not stop the channel, so the loop can be made audible again without a restart. The mute button's
// frame is left to the caller.
void BoardLevel::setMusic(bool audible) {
    myTransform = audible ? 1 : 0;
    myChannel.setVolume(myTransform);
    soundOn = audible;
}

void BoardLevel::toggleSound(ql::Event&) {
    bool audible = !soundOn;
    setMusic(audible);
    if (ql::Clip* mute = child("btnMute")) mute->gotoAndStop(audible ? 1 : 2);
}

void BoardLevel::playSound(ql::Event&) { ql::playSound(*this, shootingSound); }

void BoardLevel::pauseGame(ql::Event&) {
    ql::logDebug("pause");
    pausevar = true;
    if (ql::Clip* panel = child("pauseMc")) panel->gotoAndStop(2);
    if (spec_.forms.timer == TimerForm::Timed) setMusic(false);
}

void BoardLevel::removeAllFun() {
    clearTimer(timerInt);
    timerInt = {};
    // In the Withdrawing form drops stop working once the level is won; Main adds the handler
    // again when the level is replayed.
    if (spec_.forms.winStep == WinStep::Withdrawing) listenerTarget().off(ql::Ev::Release, this, &BoardLevel::fun_drop);
    setMusic(false);
    // The button is set to its muted frame to agree with soundOn, so the next click on it turns
    // the sound on.
    if (ql::Clip* mute = child("btnMute")) mute->gotoAndStop(2);
    gotoAndStop("cong");
}

}  // namespace board
