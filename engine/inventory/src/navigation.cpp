// GameMc: navigation by the names of things touched, view frames, inner
// views, drag and drop with the level's drop rules.
#include <algorithm>
#include <charconv>

#include "inventory/game.hpp"
#include "inventory/panels.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace inventory {

namespace {

bool startsWith(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// Accepts "main" and "main1" to "main6"; names such as "main7" or "main12" are not rooms.
bool isRoomHotspot(const std::string& n) {
    return n == "main" || (n.size() == 5 && startsWith(n, "main") && n[4] >= '1' && n[4] <= '6');
}

// An empty state means that the target waits on frame 1; otherwise the state is the label it must
// be showing.
bool stateMatches(const ql::Clip& target, const std::string& state) {
    return state.empty() ? target.currentFrame() == 1 : target.currentLabel() == state;
}

// The frame after a waiting state: frame 2 after frame 1; after "sK" the
// label "s(K+1)" when the clip has it, else the frame after "sK".
int nextStateFrame(const ql::Clip& target, const std::string& state) {
    // For "s2" this gives the frame of "s3", or the frame after "s2" when there is no "s3". A name
    // such as "s2b" is not taken as a number and gets the frame after its own label.
    if (state.empty()) return 2;
    int k = 0;
    if (state.size() > 1 && state[0] == 's') {
        auto [p, ec] = std::from_chars(state.data() + 1, state.data() + state.size(), k);
        if (ec != std::errc() || p != state.data() + state.size()) k = 0;
    }
    if (k > 0)
        if (int f = target.frameOfLabel("s" + std::to_string(k + 1)); f > 0) return f;
    int w = target.frameOfLabel(state);
    return w > 0 ? w + 1 : target.currentFrame() + 1;
}

// A target already at its last frame stays there, and the log says so. With play set the clip runs
// on from the new frame, else it stops on it.
void moveOn(ql::Clip& target, const std::string& state, bool play) {
    int f = nextStateFrame(target, state);
    if (f > target.totalFrames()) {
        ql::logLine("drop: '" + ql::escapeForLog(target.name) + "' has no state after '" + ql::escapeForLog(state) + "'");
        return;
    }
    if (play) target.gotoAndPlay(f);
    else target.gotoAndStop(f);
}

}  // namespace

// An empty or unknown label leaves the present view in place and returns false, which lets callers
// skip the sound.
bool GameMc::goToView(const std::string& label) {
    if (label.empty() || !hasLabel(label)) {
        ql::logLine("GameMc: no view '" + ql::escapeForLog(label) + "'; ignored");
        return false;
    }
    gotoAndStop(label);
    return true;
}

// ---- view frames ----

void GameMc::installViewScripts() {
    // The start screen calls this at each visit; adding the scripts again would be repeated work.
    // Each script keeps a reference into the level's view list, so that list must stay unchanged
    // while the controller lives.
    if (viewScriptsInstalled_) return;
    viewScriptsInstalled_ = true;
    for (const View& v : level().views)
        if (hasLabel(v.label)) addFrameScript(v.label, [this, &v] { viewScript(v); });
}

void GameMc::viewScript(const View& v) {
    // Inner views are not recorded, so currentlabel goes on naming the room or zoom behind them.
    bool recording = level().viewFrames == ViewFrames::Recording && v.kind != ViewKind::Inner && v.script;
    if (recording) {
        data().currentlabel = v.label;
        sharedobj.setText("labelname", v.label);
        ql::logDebug("currentLabel " + v.label);
        if (v.saved) sharedobj.markSaved();
    }
    // A room with a back label sets it too; one without leaves the last one.
    if (v.kind == ViewKind::Zoom || (v.script && !v.back.empty())) backFrame = v.back;
    // These flags go to Data alone; unlike setRecordedFlag, this does not write them to the saved
    // record.
    for (auto& f : v.sets) data().setFlag(f);
    viewShown(v.label);
}

// ---- navigation ----

void GameMc::zoomFun(ql::Event& e) {
    std::string name = e.targetName();
    ql::logDebug(name);
    // The level gets the first say; when it reports the name as handled, the general rules below
    // are skipped.
    if (navigateLevel(name)) return;
    if (name == "downbtn") {
        if (goToView(backFrame)) playsound("arrowsnd");
    } else if (name == "closeBtn") {
        // lastobj is the name of a slot, such as "i3", so the number read from it is a slot number
        // here and not an item.
        int n = itemOfId(lastobj);
        if (n >= 1 && n <= kSlots && placed[size_t(n)]) showSlot(n, true);
        playsound("arrowsnd");
        // Runs after the opened item is shown again and before leaving the inner view, because it
        // still needs lastobj to find that item.
        applySpentRules();
        ql::logDebug("lastFrame " + lastFrame);
        goToView(lastFrame);
    } else if (isRoomHotspot(name)) {
        if (goToView(name)) playsound("arrowsnd");
    } else if (name.find("zoom") != std::string::npos) {
        if (goToView(name)) playsound("arrowsnd");
    }
}

// Removes items that are used up once a flag is set, looking at the item that was just open in an
// inner view.
void GameMc::applySpentRules() {
    containermc* s = slot(itemOfId(lastobj));
    if (!s) return;
    // A removal compacts the inventory and may move another item into this slot.
    const std::string opened = s->strName;
    // Suppose the slot held i5 and a rule removes it, so that i6 moves in. With EachRule the later
    // rules compare with i6; otherwise all of them compare with i5.
    bool reread = level().spentReading == SpentReading::EachRule;
    for (const SpentRule& r : level().spentRules)
        if ((reread ? s->strName : opened) == itemId(r.item) && data().flag(r.flag)) visiblefalse(r.removes);
}

// True when the flags prefix1 up to prefix plus count are all set. A count below 1 gives false, so
// a lock without sockets does not count as solved.
bool GameMc::checkvariables(int count, const std::string& prefix) const {
    if (count < 1) return false;
    for (int k = 1; k <= count; ++k)
        if (!data().flag(prefix + std::to_string(k))) return false;
    return true;
}

// ---- press, drag, release ----

ql::Clip* GameMc::dragLayer() {
    // One layer is made on first use and then kept as the last child, so that a dragged item is
    // drawn above the view.
    if (!dragLayer_) {
        dragLayer_ = std::make_shared<ql::Clip>();
        dragLayer_->name = "dragLayer";
    }
    if (dragLayer_->parent() != this) addChild(dragLayer_);
    else setChildIndex(dragLayer_.get(), numChildren() - 1);
    return dragLayer_.get();
}

// A press on an item either opens its inner view or starts a drag. clicked is set in both cases
// and blocks further presses until a release clears it.
void GameMc::downFun(ql::Event& e) {
    if (clicked) return;
    auto* s = dynamic_cast<containermc*>(e.currentTarget);
    if (!s) return;
    globalMc = s->weak_from_this();
    clicked = true;
    if (ql::Clip* p = s->parent()) p->setChildIndex(s, p->numChildren() - 1);
    ql::logDebug("sweet " + s->strName);
    auto inner = level().innerViews.find(itemOfId(s->strName));
    if (inner != level().innerViews.end()) {
        // From within an inner view no other one opens; otherwise lastFrame would name an inner
        // view and the close button could not lead back to the room.
        if (startsWith(currentLabel(), "iner")) return;
        lastFrame = currentLabel();
        // Only hidden: the item keeps its slot while it is being looked at, and the close button
        // shows it again.
        s->visible = false;
        markHiddenSlots();
        lastobj = s->name;
        goToView(inner->second);
        return;
    }
    // Dragged above the scene, out of the slot window.
    ql::Clip* layer = dragLayer();
    if (s->parent() != layer) {
        // Position and scale are taken before addChild, since both depend on the parent the slot
        // has now.
        ql::Point g = s->localToGlobal({0, 0});
        ql::Transform from = s->parent() ? s->parent()->globalTransform() : ql::Transform{};
        ql::Transform to = layer->globalTransform();
        layer->addChild(s->shared_from_this());
        ql::Point l = layer->globalToLocal(g);
        s->x = l.x;
        s->y = l.y;
        if (to.sx != 0 && to.sy != 0) {
            // Keeps the size on screen: a slot at scale 1 in a parent at 0.5 becomes 0.5 in a
            // layer at 1. The check above avoids a division by zero.
            s->scaleX *= from.sx / to.sx;
            s->scaleY *= from.sy / to.sy;
        }
    }
    if (runtime()) runtime()->startDrag(s, false);
}

// Stops the drag if it is the given clip's, which may be null, and then sends home any slot
// outside the container, not just that one.
void GameMc::endDragOf(ql::Clip* c) {
    ql::Runtime* rt = runtime();
    if (c && rt && rt->dragged() == c) rt->stopDrag();
    clicked = false;
    for (int n = 1; n <= kSlots; ++n)
        if (auto* s = slot(n); s && s->parent() != container()) sendHome(n);
}

void GameMc::sendHome(int n) {
    containermc* s = slot(n);
    ql::Clip* box = container();
    if (!s) return;
    if (!box) {  // the panel has gone (win screen): nothing may stay in the drag layer
        if (s->parent() == dragLayer_.get()) s->removeFromParent();
        return;
    }
    if (s->parent() != box) {
        box->addChild(s->shared_from_this());
        // Undoes the scale that downFun set for the drag layer. A slot still in the container
        // keeps its scale, as it may be growing after a pickup.
        s->scaleX = s->scaleY = 1;
    }
    if (size_t(n) < posXarray.size()) {
        s->x = posXarray[size_t(n)];
        s->y = posYarray[size_t(n)];
    }
}

void GameMc::upFun(ql::Event&) {
    if (!clicked) return;
    // Holds the slot for the whole release, whatever the drop does to the scene.
    auto keep = globalMc.lock();
    auto* s = dynamic_cast<containermc*>(keep.get());
    ql::Runtime* rt = runtime();
    if (rt && s && rt->dragged() == s) rt->stopDrag();
    clicked = false;
    if (!s || s->removed()) return;
    // Finds the slot number by identity; a clip that is not among the collected slots is ignored.
    int n = 0;
    for (int k = 1; k <= kSlots && !n; ++k)
        if (slot(k) == s) n = k;
    if (!n) return;
    int item = itemOfId(s->strName);
    // The rules from the level data come first, and dropLevel is asked only when none of them took
    // the item. Both need the slot where it was dropped, so it goes home afterwards.
    if (item > 0 && !applyDrops(item, *s)) dropLevel(item, *s);
    sendHome(n);
}

// When the pointer leaves the stage, the drag ends without trying a drop. The slot stays in the
// drag layer, where it can be pressed again; a later release or endDragOf brings it home.
void GameMc::upFun1(ql::Event&) {
    if (!clicked) return;
    ql::Runtime* rt = runtime();
    if (rt && rt->dragged() == globalMc.lock().get()) rt->stopDrag();
    clicked = false;
}

// ---- drop rules ----

bool GameMc::applyDrops(int item, ql::Clip& dragged) {
    // The first rule that takes the item ends the search, so the order of the level's list decides
    // between rules that overlap.
    for (const DropRule& r : level().drops)
        if (applyRule(r, item, dragged)) return true;
    return false;
}

// Returns true when the rule used the item. View, item and needed flags are checked before
// anything changes, so a false result leaves the inventory and the flags as they were.
bool GameMc::applyRule(const DropRule& r, int item, ql::Clip& dragged) {
    if (r.view != currentLabel() || r.targets.empty()) return false;
    if (std::find(r.items.begin(), r.items.end(), item) == r.items.end()) return false;
    for (const std::string& f : r.needs)
        if (!data().flag(f)) return false;
    int n = 0;
    for (int k = 1; k <= kSlots && !n; ++k)
        if (slot(k) == &dragged) n = k;
    // A hit area, when given, stands in for the target in the overlap test. A path that leads to
    // the controller itself does not count as a hit.
    auto overlaps = [&](ql::Clip& target) {
        ql::Clip* area = r.hitArea.empty() ? &target : find(r.hitArea);
        return area && area != this && area->hitTestObject(&dragged);
    };
    auto clipAt = [&](const std::string& path) { return path.empty() ? nullptr : find(path); };

    if (r.shape == DropShape::Socket) {
        ql::Clip* box = clipAt(r.targets[0].path);
        if (!box || !stateMatches(*box, r.state) || !overlaps(*box)) return false;
        const Sockets& so = r.sockets;
        // Takes the lowest empty socket that accepts the item. With sockets for items 4, 7 and 4
        // and the first one filled, item 4 goes to socket 3.
        int socket = 0;
        for (int k = 1; k <= so.count && !socket; ++k) {
            bool forThisItem = so.itemPerSocket.empty() ||
                               (size_t(k) <= so.itemPerSocket.size() && so.itemPerSocket[size_t(k - 1)] == item);
            if (forThisItem && !data().flag(so.flagPrefix + std::to_string(k))) socket = k;
        }
        if (!socket) return false;
        // The overlap has to be tested before this, because freeSlot can send the dragged slot
        // home, away from where it was dropped.
        freeSlot(n);
        setRecordedFlag(so.flagPrefix + std::to_string(socket));
        if (ql::Clip* c = box->child(so.childPrefix + std::to_string(socket))) c->visible = true;
        else ql::logLine("drop: socket '" + so.childPrefix + std::to_string(socket) + "' missing in '" + box->name + "'");
        socketFilled(*box, socket, item);
        // Tested after the new socket's flag is set, so the item that fills the last socket also
        // solves the lock.
        if (checkvariables(so.count, so.flagPrefix)) {
            setRecordedFlag(so.solvedFlag);
            // Bound to this box while it is shown in the rule's view; a box
            // made anew later takes its solved state from the flags.
            std::weak_ptr<ql::Clip> self = weak_from_this(), wbox = box->weak_from_this();
            box->delay(so.delayMs, [self, wbox, view = r.view, state = r.state, play = so.playOn] {
                auto me = self.lock();
                auto b = wbox.lock();
                // If the view has changed by the time the delay ends, the box is left alone; the
                // solved flag is already set.
                if (!me || !b || me->currentLabel() != view) return;
                moveOn(*b, state, play);
            });
        }
        // Compaction waits until the drop is recorded, because it reuses the freed slot for the
        // next item.
        rearrange();
        return true;
    }

    for (const DropTarget& t : r.targets) {
        ql::Clip* target = clipAt(t.path);
        // A target that was already hit, or is in another state, is passed over so that a later
        // one in the list can still take the item.
        if (!target || data().flag(t.hitFlag) || !stateMatches(*target, r.state) || !overlaps(*target)) continue;
        if (r.shape == DropShape::HideOnly) {
            // The item is hidden but keeps its slot, so visibletrue can bring it back later.
            showSlot(n, false);
            setRecordedFlag(t.hitFlag);
            moveOn(*target, r.state, true);
            if (r.compact) rearrange();
            return true;
        }
        freeSlot(n);
        setRecordedFlag(t.hitFlag);
        // A Plain target plays on from its next state; the other shapes that get here stop on it.
        moveOn(*target, r.state, r.shape == DropShape::Plain);
        rearrange();
        return true;
    }
    return false;
}

}  // namespace inventory
