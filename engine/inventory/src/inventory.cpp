// GameMc: the 49 slots, the pickup flight, compaction, scrolling and hover names.
#include <algorithm>
#include <cmath>
#include <limits>

#include "inventory/game.hpp"
#include "inventory/panels.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"
#include "ql/scrollbar.hpp"
#include "ql/tween.hpp"

namespace inventory {

namespace {
constexpr double kLanding = 70;  // the flight lands this far right of and below the slot
constexpr double kWide = 1e6;    // the slot window cuts only vertically
}  // namespace

// Turns a scrollbar fraction into the container's y, rounded to a whole number and zero or
// negative. With a container 301 higher than the window, p = 0.5 gives -151. A container that fits
// the window has no range and stays at 0.
double scrollOffset(double containerHeight, double p) {
    if (!(p >= 0)) p = 0;  // NaN too
    p = std::min(p, 1.0);
    double range = std::max(0.0, containerHeight - kWindowH);
    return -std::floor(range * p + 0.5);
}

ql::Clip* GameMc::content() const { return child("mcContent"); }

ql::Clip* GameMc::container() const {
    ql::Clip* c = content();
    return c ? c->child("mcContainer") : nullptr;
}

// Slots count from 1, and any other number gives null, so callers may pass on the 0 that the
// searches return for "none". The static cast holds because collectSlots stores a clip only after
// a dynamic_cast to containermc.
containermc* GameMc::slot(int n) const {
    if (n < 1 || n > kSlots) return nullptr;
    auto s = slots_[size_t(n)].lock();
    return s && !s->removed() ? static_cast<containermc*>(s.get()) : nullptr;
}

// Looks at occupied slots only, because a freed slot keeps its old strName.
int GameMc::slotOfItem(int item) const {
    for (int n = 1; n <= kSlots; ++n)
        if (placed[size_t(n)])
            if (auto* s = slot(n); s && s->strName == itemId(item)) return n;
    return 0;
}

void GameMc::collectSlots() {
    ql::Clip* box = container();
    if (!box) ql::logLine("GameMc: no mcContent.mcContainer; the inventory is empty");
    for (int n = 1; n <= kSlots; ++n) {
        // Emptied first, so a slot missing from the scene ends up null rather than pointing at a
        // clip of an earlier play.
        slots_[size_t(n)].reset();
        ql::Clip* c = box ? box->child("i" + std::to_string(n)) : nullptr;
        if (auto* s = dynamic_cast<containermc*>(c)) slots_[size_t(n)] = s->weak_from_this();
        else if (box) ql::logLine("GameMc: slot i" + std::to_string(n) + " is missing or not a containermc");
    }
}

// Prepares an empty inventory: collects the slots, notes their home positions, marks them free in
// memory and in the record, and attaches their listeners. Collecting must come first because
// slot() reads what it stores.
void GameMc::hideInventory() {
    collectSlots();
    if (ql::Clip* c = content()) c->clipRect = ql::Rect{-kWide / 2, 0, kWide, kWindowH};
    posXarray.assign(1, 0);
    posYarray.assign(1, 0);
    SaveRecord::Batch batch(sharedobj);
    for (int n = 1; n <= kSlots; ++n) {
        sharedobj.setSlotFree(n);
        placed[size_t(n)] = false;
        containermc* s = slot(n);
        // A missing slot still adds a 0, so that the index stays equal to the slot number.
        // sendHome, update and markHiddenSlots rely on these positions.
        posXarray.push_back(s ? s->x : 0);
        posYarray.push_back(s ? s->y : 0);
        if (!s) continue;
        s->visible = false;
        s->mouseChildren = false;
        s->buttonMode = true;
        s->on(ql::Ev::Press, this, &GameMc::downFun);
        s->on(ql::Ev::RollOver, this, &GameMc::mouseOver);
        s->on(ql::Ev::RollOut, this, &GameMc::mouseOut);
    }
    // The marker takes no pointer input, so it cannot catch a press meant for an item under it.
    if (ql::Clip* mark = child("moreBelow")) mark->mouseEnabled = mark->mouseChildren = false;
    markHiddenSlots();
    registerPlayListeners(true);
}

// The lowest free slot, or 0 when all are taken. Filling from the front keeps the occupied slots
// in one run.
int GameMc::checkEmptyPlace() const {
    for (int n = 1; n <= kSlots; ++n)
        if (!placed[size_t(n)]) return n;
    return 0;
}

// Picks an item up in three stages: a copy flies from the pointer to the free slot,
// OncompleteFunction fills the slot and lets it grow, and OncompleteFunction1 gives input back.
// The flag is set on landing, so a pickup refused here leaves it unset.
void GameMc::clickFunction(int item, const std::string& takenFlag) {
    ql::logDebug("++++++++++++++++++++++++++ " + takenFlag);
    // The item number serves as frame number and as index into the names, so one outside the list
    // is refused before anything changes.
    if (item < 1 || item > int(level().itemNames.size())) {
        ql::logLine("clickFunction: item " + std::to_string(item) + " is not an item of the level");
        return;
    }
    int s = checkEmptyPlace();
    containermc* target = slot(s);
    if (!target) {
        ql::logLine("clickFunction: no free slot for item " + std::to_string(item) + "; it stays on offer");
        return;
    }
    std::shared_ptr<ql::Clip> copy = module() ? module()->make("tweenMc") : nullptr;
    if (!copy) {  // no flying clip: the item arrives at once
        OncompleteFunction(s, item, nullptr, takenFlag);
        return;
    }
    // An item beyond the clip's last frame leaves the clip stopped on the frame it has.
    if (item <= copy->totalFrames()) copy->gotoAndStop(item);
    else copy->stop();
    ql::Point at = runtime() ? globalToLocal(runtime()->pointer()) : ql::Point{};
    copy->x = at.x;
    copy->y = at.y;
    addChild(copy);
    flying_ = copy;
    enablefalse(copy.get());
    ql::Clip* panel = content();
    ql::Clip* box = container();
    double endX = (panel ? panel->x : 0) + (box ? box->x : 0) + target->x + kLanding;
    // Uses nums, where the scroll will end, and not the container's present y, which may still be
    // moving towards it.
    double endY = (panel ? panel->y : 0) + nums + target->y + kLanding;
    // Weak references, so the tween does not keep the controller or the copy alive; if the
    // controller has gone, the landing is skipped.
    std::weak_ptr<ql::Clip> self = weak_from_this(), fly = copy;
    ql::TweenSpec flight;
    flight.x = endX;
    flight.y = endY;
    flight.scale = 0.5;
    flight.ms = 500;
    flight.ease = ql::Ease::QuadOut;
    flight.onComplete = [self, fly, s, item, takenFlag] {
        if (auto me = std::static_pointer_cast<GameMc>(self.lock())) me->OncompleteFunction(s, item, fly.lock().get(), takenFlag);
    };
    ql::tween(*copy, std::move(flight));
}

void GameMc::OncompleteFunction(int s, int item, ql::Clip* flying, const std::string& takenFlag) {
    if (flying) flying->removeFromParent();
    // Something may have changed the inventory during the flight: land in
    // the first free slot now, so occupied slots stay one run from slot 1.
    int n = checkEmptyPlace();
    if (n != s && n != 0)
        ql::logLine("pickup: slot " + std::to_string(s) + " was taken during the flight; landing in " + std::to_string(n));
    containermc* target = slot(n);
    // No growing tween follows on this path, so input has to be given back here.
    if (!target) {
        ql::logLine("pickup: no slot for item " + std::to_string(item) + " on arrival; not taken");
        enabletrue();
        return;
    }
    placed[size_t(n)] = true;
    target->gotoAndStop(item);
    target->visible = true;
    // Starts at zero size; the tween below brings the slot to full scale.
    target->scaleX = target->scaleY = 0;
    enablefalse(target);
    std::weak_ptr<ql::Clip> self = weak_from_this();
    ql::TweenSpec pop;
    pop.scale = 1;
    pop.ms = 200;
    pop.ease = ql::Ease::QuadOut;
    pop.onComplete = [self] {
        if (auto me = std::static_pointer_cast<GameMc>(self.lock())) me->OncompleteFunction1();
    };
    ql::tween(*target, std::move(pop));
    sharedobj.setSlot(n, item, itemId(item));
    setRecordedFlag(takenFlag);
    target->strName = itemId(item);
    sharedobj.markSaved();
    markHiddenSlots();
}

void GameMc::OncompleteFunction1() { enabletrue(); }

// Writes the flag to the saved record only when Data's setFlag returns true.
void GameMc::setRecordedFlag(const std::string& name) {
    if (data().setFlag(name)) sharedobj.setFlag(name);
}

// Compares the frame, not strName, and returns the lowest match or 0. A freed slot keeps its last
// frame, so without occupiedOnly a free slot can match as well.
int GameMc::searchSlotShowing(int item, bool occupiedOnly) const {
    for (int n = 1; n <= kSlots; ++n) {
        if (occupiedOnly && !placed[size_t(n)]) continue;
        if (auto* s = slot(n); s && s->currentFrame() == item) return n;
    }
    return 0;
}

// Takes an item out of the inventory for good: its slot is freed and the items behind it move up.
void GameMc::visiblefalse(int item) {
    int n = searchSlotShowing(item, false);
    if (n == 0) return;
    freeSlot(n);
    rearrange();
}

// Shows an item again that was hidden while still holding its slot.
void GameMc::visibletrue(int item) {
    int n = searchSlotShowing(item, true);
    if (n == 0) return;
    showSlot(n, true);
    rearrange();
}

// Changes visibility and leaves the occupied mark alone. A hidden item, such as one opened in an
// inner view, thus keeps its place until it is shown again or freed.
void GameMc::showSlot(int n, bool shown) {
    if (auto* s = slot(n)) s->visible = shown;
    markHiddenSlots();
}

void GameMc::freeSlot(int n) {
    showSlot(n, false);
    if (n >= 1 && n <= kSlots) placed[size_t(n)] = false;
    // A free slot waits at home (one left in the scene by a drag would
    // otherwise show its next item there).
    if (auto* s = slot(n); s && s->parent() != container() && runtime() && runtime()->dragged() != s) sendHome(n);
}

// Copies frame, name and visibility to the slot in front and frees the one behind. If either slot
// is missing, nothing changes.
void GameMc::moveSlotContent(int to, int from) {
    containermc* a = slot(to);
    containermc* b = slot(from);
    if (!a || !b) return;
    a->gotoAndStop(b->currentFrame());
    a->strName = b->strName;
    if (!b->visible) {
        a->visible = false;
        // The hidden item may be the one open in an inner view. lastobj has to follow it to its
        // new slot, or the close button would show the wrong one.
        lastobj = a->name;
    } else {
        a->visible = true;
    }
    b->visible = false;
    placed[size_t(from)] = false;
    placed[size_t(to)] = true;
}

// Closes one gap by moving each later item forward by one. With slots 1 to 4 occupied and 2 freed,
// 3 moves to 2 and 4 to 3, and the loop ends at 4 because 5 is free. Two free slots in a row also
// end it, so it counts on a single gap.
void GameMc::rearrange() {
    for (int n = 1; n < kSlots; ++n) {
        if (placed[size_t(n)]) continue;
        if (!placed[size_t(n + 1)]) break;
        moveSlotContent(n, n + 1);
    }
    restore();
}

// Rewrites the record for all slots from what they show now, since a compaction can change many of
// them at once.
void GameMc::restore() {
    SaveRecord::Batch batch(sharedobj);
    for (int n = 1; n <= kSlots; ++n) {
        containermc* s = slot(n);
        if (placed[size_t(n)] && s) {
            sharedobj.setSlot(n, s->currentFrame(), s->strName);
            ql::logDebug("sssssssssssssssssssss " +
                        ql::encodeStoreValue(ql::StoreList{true, true, std::int64_t(s->currentFrame()), s->strName}));
        } else {
            sharedobj.setSlotFree(n);
        }
    }
    markHiddenSlots();
}

// Scrolls to fraction p. The height comes from the noted home positions, so a slot that is being
// dragged does not change the range.
void GameMc::update(double p) {
    ql::Clip* box = container();
    if (!box) return;
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (int n = 1; n <= kSlots; ++n) {
        containermc* s = slot(n);
        if (!s || size_t(n) >= posYarray.size()) continue;
        ql::Rect b = s->localBounds();
        top = std::min(top, posYarray[size_t(n)] + b.y * s->scaleY);
        bottom = std::max(bottom, posYarray[size_t(n)] + b.bottom() * s->scaleY);
    }
    // Without any slot, bottom stays below top and the height is 0, which gives no scrolling.
    double height = bottom > top ? bottom - top : 0;
    // Set to the final offset at once while the tween still runs; clickFunction and
    // markHiddenSlots work with this value.
    nums = scrollOffset(height, p);
    ql::TweenSpec scroll;
    scroll.y = nums;
    scroll.ms = 500;
    scroll.ease = ql::Ease::ExpoOut;
    ql::tween(*box, std::move(scroll));
    markHiddenSlots();
}

// `moreBelow` shows while an item lies wholly or partly below the slot window as it is
// scrolled to: eight slots show, and a ninth item must not go unseen.
void GameMc::markHiddenSlots() {
    ql::Clip* mark = child("moreBelow");
    if (!mark) return;
    bool below = false;
    for (int n = 1; n <= kSlots && !below; ++n) {
        containermc* s = slot(n);
        // Free and hidden slots do not count, nor do slots without a noted home position, as when
        // the scrollbar reports before hideInventory has run.
        if (!placed[size_t(n)] || !s || !s->visible || size_t(n) >= posYarray.size()) continue;
        // The half unit absorbs the rounding in scrollOffset: a range of 100.4 scrolls by 100 at
        // most, and the 0.4 left over must not light the marker.
        below = posYarray[size_t(n)] + s->localBounds().bottom() + nums > kWindowH + 0.5;
    }
    mark->visible = below;
}

void GameMc::bindScrollbar() {
    // The old scrollbar goes first, also when the scene has no bar to bind.
    scroll_.reset();
    ql::Clip* bar = child("mcScrollbar");
    if (!bar) return;
    std::weak_ptr<ql::Clip> self = weak_from_this();
    ql::ScrollbarSpec spec;
    spec.wheelArea = content();
    spec.onChange = [self](double p) {
        if (auto me = std::static_pointer_cast<GameMc>(self.lock())) me->update(p);
    };
    // Uses the bar's own track and thumb when both are there, else builds a scrollbar in the bar's
    // area, or in a strip 20 wide when that area is empty.
    if (bar->child("track") && bar->child("thumb")) {
        scroll_ = ql::Scrollbar::bind(*bar, "track", "thumb", std::move(spec));
    } else {
        ql::Rect area = bar->localBounds();
        if (area.empty()) area = ql::Rect{0, 0, 20, kWindowH};
        scroll_ = ql::Scrollbar::make(*bar, area, std::move(spec));
    }
    if (scroll_) scroll_->setFraction(0);
}

void GameMc::mouseOver(ql::Event& e) {
    auto* s = dynamic_cast<containermc*>(e.currentTarget);
    auto* t = childAs<ql::TextField>("txtObject");
    if (!s || !t) return;
    int k = s->currentFrame();
    // The frame number picks the name; a frame beyond the list clears the text.
    t->text = k >= 0 && size_t(k) < strInventoryObject.size() ? strInventoryObject[size_t(k)] : "";
}

void GameMc::mouseOut(ql::Event&) {
    if (auto* t = childAs<ql::TextField>("txtObject")) t->text.clear();
}

}  // namespace inventory
