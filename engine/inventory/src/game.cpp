// GameMc: screens, play, timer, pause, music and effects, win and play again.
#include "inventory/game.hpp"

#include <climits>
#include <cmath>

#include "inventory/panels.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"

namespace inventory {

namespace {
// Loop count handed to playSound for the background music, so high that the loop does not run out
// during play.
constexpr int kLoopForever = INT_MAX;

// Pads values below ten with one zero and leaves longer ones whole, so 100 minutes stays "100"
// rather than being cut to two digits.
std::string twoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

ql::TextField* textField(const ql::Clip& c, const char* name) { return c.childAs<ql::TextField>(name); }
}  // namespace

// Zero or a negative time gives "0:0", not "00:00"; 125 seconds gives "02:05". Minutes are not
// folded into hours, so 6000 seconds gives "100:00".
std::string timerText(std::int32_t seconds) {
    if (seconds <= 0) return "0:0";
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// Divides one million by the seconds and rounds to the nearest whole number: adding t before
// dividing by 2 * t adds the half. For 6 seconds, 2000006 / 12 gives 166667. Times below 1 count
// as 1, which avoids a division by zero and caps the score at 1000000. The 64-bit type keeps 2 * t
// from overflowing for large times.
long long scoreOf(std::int32_t seconds) {
    long long t = seconds < 1 ? 1 : seconds;
    return (2000000LL + t) / (2 * t);
}

GameMc::GameMc() {
    addFrameScript("start", [this] { startFrame(); });
    addFrameScript("inst", [this] { instFrame(); });
    addFrameScript("game", [this] { gameFrame(); });
    addFrameScript("cong", [this] { congFrame(); });
}

GameMc::~GameMc() {
    // Unloading sweeps the module's stage listeners; a controller that goes
    // earlier (play again remakes it) takes its own.
    if (module() && module()->loaded() && runtime()) registerPlayListeners(false);
}

// Finds the controller from a clip by way of its root's child "gameMc"; null when there is no root
// or that child is missing or of another type.
GameMc* GameMc::of(const ql::Clip& c) {
    ql::Clip* r = c.root();
    return r ? r->childAs<GameMc>("gameMc") : nullptr;
}

// Callers get a reference without a null check: the module's Data when there is one, else a
// private one made on first use and kept for the life of this controller.
Data& GameMc::data() const {
    if (Data* d = Data::of(*this)) return *d;
    if (!detached_) detached_ = std::make_unique<Data>();  // a controller made outside any module
    return *detached_;
}

// Without level data this returns one shared empty definition, so loops over views, drops or names
// simply find nothing to do.
const LevelDef& GameMc::level() const {
    if (module())
        if (const LevelDef* l = levelOf(*module())) return *l;
    static const LevelDef none;
    return none;
}

void GameMc::onFrameEntered() { data().restoreInputIfOrphaned(); }

// ---- screens ----

void GameMc::startFrame() {
    // The start screen can be entered again after a play, so this step has to bear repeating;
    // installViewScripts does its work on the first call alone.
    installViewScripts();
    Data& d = data();
    d.stageIns = weak_from_this();
    d.enabletrue();
    Dummy = 1;
    // Play state goes back to nothing here: no slot is occupied, and no back label, return label
    // or opened slot is left from an earlier play.
    playing_ = false;
    clicked = false;
    pausevar = false;
    placed.fill(false);
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    if (!sharedobj.isOpen() && runtime()) sharedobj.open(*runtime());
    stop();
    auto dummy = sharedobj.peek("Dummy");
    ql::logDebug(" sharedobj.data.Dummy" + (dummy ? " " + ql::encodeStoreValue(*dummy) : std::string()));
    // Progress left in the record is dropped, not resumed. The debug line above reads the record
    // first, before this clear.
    if (sharedobj.hasSaved()) sharedobj.clear();
    if (!module() || !levelOf(*module())) ql::logLine("GameMc: no level data installed (registerLevel)");
    if (auto* b = child("playbtn")) b->on(ql::Ev::Click, this, &GameMc::playfn);
    if (auto* b = child("instbtn")) b->on(ql::Ev::Click, this, &GameMc::instfn);
}

void GameMc::playfn(ql::Event&) {
    data().langvar = Dummy;
    sharedobj.setNumber("langvar", Dummy);
    gotoAndStop("game");
}

void GameMc::instfn(ql::Event&) { gotoAndStop("inst"); }
void GameMc::backfn(ql::Event&) { gotoAndStop("start"); }

void GameMc::instFrame() {
    stop();
    ql::logDebug("Data.langvar " + std::to_string(data().langvar));
    if (auto* b = child("backbtn")) b->on(ql::Ev::Click, this, &GameMc::backfn);
}

void GameMc::gameFrame() {
    stop();
    // Index 0 holds an empty name so that item n has its name at index n. Slots show item n on
    // frame n, and mouseOver uses the frame number as the index.
    strInventoryObject.assign(1, "");
    for (auto& n : level().itemNames) strInventoryObject.push_back(n);
    nums = 0;
    bindScrollbar();
    pausevar = false;
    // Index 0 is a filler here too, since slots count from 1. hideInventory fills in the home
    // positions; until then the size checks in update and markHiddenSlots skip each slot.
    posXarray.assign(1, 0);
    posYarray.assign(1, 0);
    ql::logDebug("gamepage " + currentLabel());
    // startgame ends by moving to another frame, so it runs from a delay and not inside this
    // frame's own script.
    delay(5, [this] { startgame(); });
}

// Brings up one play in order: state, music, timer and buttons, then the slots, and last the first
// view. The slots have to be collected before the player can reach a view with items.
void GameMc::startgame() {
    // Numbers the plays so that the delayed callback in startMusicLater can tell that it belongs
    // to an earlier one.
    ++play_;
    playing_ = true;
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    Data& d = data();
    d.bgsoundon = true;
    d.effectsOn = true;
    startMusicLater();
    inventoryItemCount = kSlots;
    interaction();
    hideInventory();
    // hideInventory has already registered the release listeners; the click listener is added
    // here, and registerPlayListeners(false) takes off both kinds.
    listenerHost()->on(ql::Ev::Click, this, &GameMc::zoomFun);
    inerwindowfun();
    goToView(d.currentlabel);
}

void GameMc::startMusicLater() {
    // The play number is copied at scheduling time. If the play has ended by then, or another has
    // begun, the callback leaves sound and button alone.
    delay(200, [this, play = play_] {
        if (play != play_ || !playing_) return;
        Data& d = data();
        // From here on soundActions may start the music itself; before this point it only flips
        // bgsoundon and the button.
        d.gsound = true;
        ql::Clip* mute = child("btnMute");
        if (d.bgsoundon) {
            // Paused meanwhile: the resume starts the music.
            if (!pausevar) startMusic();
            if (mute) mute->gotoAndStop(1);
        } else {
            if (mute) mute->gotoAndStop(2);
            if (runtime()) ql::stopAllSounds(*runtime());
        }
    });
}

void GameMc::interaction() {
    if (id) clearTimer(id);  // one timer a play, however play was reached
    id = interval(1000, [this] { timerfun(); });
    // Shows "0:0" until the first tick, after which timerfun writes padded text such as "00:01".
    if (auto* t = textField(*this, "timeText")) t->text = timerText(0);
    if (auto* m = child("btnMute")) {
        m->gotoAndStop(1);  // music on; a two-frame button would play its frames otherwise
        m->buttonMode = true;
        m->on(ql::Ev::Click, this, &GameMc::soundActions);
    }
    if (auto* p = child("pausebut")) p->on(ql::Ev::Press, this, &GameMc::pauseGame);
}

void GameMc::timerfun() {
    // The interval keeps firing during a pause; the ticks just do not count.
    if (pausevar) return;
    Data& d = data();
    // Stops at the largest value instead of overflowing.
    if (d.timeCount < INT32_MAX) ++d.timeCount;
    // Each counted second is stored and marks the record as saved, which startFrame later checks
    // through hasSaved.
    sharedobj.setNumber("timeCount", d.timeCount);
    sharedobj.markSaved();
    sec = twoDigits(d.timeCount % 60);
    min = twoDigits(d.timeCount / 60);
    if (auto* t = textField(*this, "timeText")) t->text = min + ":" + sec;
}

// ---- pause and sound ----

void GameMc::pauseGame(ql::Event&) {
    ql::logDebug("pause");
    pausevar = true;
    if (auto* p = child("pauseMc")) p->gotoAndStop(2);
    if (runtime()) ql::stopAllSounds(*runtime());
}

// Ends a pause. Clearing bgsoundon first makes soundActions take its switching-on branch, so the
// music setting is on afterwards, whatever it was before the pause.
void GameMc::soundreset() {
    pausevar = false;
    data().bgsoundon = false;
    soundActions();
}

void GameMc::soundActions(ql::Event&) { soundActions(); }

// Toggles the music by bgsoundon and keeps the button in step: frame 1 for on, frame 2 for off.
// Switching off stops all sounds, so an effect playing at that moment is cut too.
void GameMc::soundActions() {
    Data& d = data();
    ql::Clip* mute = child("btnMute");
    if (d.bgsoundon) {
        if (runtime()) ql::stopAllSounds(*runtime());
        if (mute) mute->gotoAndStop(2);
        d.bgsoundon = false;
        return;
    }
    if (mute) mute->gotoAndStop(1);
    d.bgsoundon = true;
    // Before the delay in startMusicLater has passed, gsound can still be unset; then only the
    // setting changes and the delayed callback starts the music.
    if (d.gsound) startMusic();
}

void GameMc::startMusic() {
    Data& d = data();
    if (d.sound.isPlaying()) return;  // one voice for the loop
    d.sound = ql::playSound(*this, "soundBg", 0, kLoopForever);
}

// Follows effectsOn, which the music button does not touch, so effects are still heard with the
// music off.
void GameMc::playsound(std::string_view soundClass) {
    const Data& d = data();
    if (d.effectsOn) ql::playSound(*this, soundClass, 0, 1, d.effectsVolume);
}

// ---- end of play ----

void GameMc::removeAll() {
    if (runtime()) ql::stopAllSounds(*runtime());
    // The id is emptied after clearing so that interaction does not clear the same timer again at
    // the next play.
    if (id) clearTimer(id);
    id = {};
    for (int n = 1; n <= kSlots; ++n)
        if (auto* s = slot(n)) s->off(ql::Ev::Press, this, &GameMc::downFun);
    if (auto* m = child("btnMute")) m->off(ql::Ev::Click, this, &GameMc::soundActions);
    if (auto* p = child("pausebut")) p->off(ql::Ev::Press, this, &GameMc::pauseGame);
    registerPlayListeners(false);
    endDragOf(globalMc.lock().get());
    // Makes a music start that is still waiting in startMusicLater do nothing.
    playing_ = false;
}

// The two directions are not mirror images: switching on adds the release and pointer-leave
// listeners, while switching off also removes the click listener that startgame added.
void GameMc::registerPlayListeners(bool on) {
    ql::Clip* host = listenerHost();
    ql::Clip* stage = runtime() ? &runtime()->stage() : nullptr;
    if (on) {
        host->on(ql::Ev::Release, this, &GameMc::upFun);
        if (stage) {
            // A drag hears its release also while the controller takes no
            // input (a lock animating); upFun ignores a second hearing.
            stage->on(ql::Ev::Release, this, &GameMc::upFun);
            stage->on(ql::Ev::PointerLeave, this, &GameMc::upFun1);
        }
        return;
    }
    host->off(ql::Ev::Click, this, &GameMc::zoomFun);
    host->off(ql::Ev::Release, this, &GameMc::upFun);
    if (stage) {
        stage->off(ql::Ev::Release, this, &GameMc::upFun);
        stage->off(ql::Ev::PointerLeave, this, &GameMc::upFun1);
    }
}

// Never null: the stage when the level asks for it and a runtime exists, else the controller.
// Adding and removing listeners must get the same answer, or a listener stays behind.
ql::Clip* GameMc::listenerHost() {
    if (level().listeners == ListenerForm::Stage && runtime()) return &runtime()->stage();
    return this;
}

void GameMc::congFrame() {
    stop();
    Data& d = data();
    d.enabletrue();
    endDragOf(globalMc.lock().get());
    // The time is read before resets() runs on the same Data further down.
    long long score = scoreOf(d.timeCount);
    if (auto* t = textField(*this, "score")) t->text = std::to_string(score);
    ql::logDebug(std::to_string(score));
    if (runtime()) ql::stopAllSounds(*runtime());
    d.resets();
    sharedobj.clear();
    if (auto* b = child("playagnbtn")) b->on(ql::Ev::Click, this, &GameMc::playagnfn);
}

void GameMc::playagnfn(ql::Event&) {
    data().resets();
    sharedobj.clear();
    // Moving the root to another frame can remove this controller from the scene; the extra
    // reference keeps it alive until the method returns.
    auto keep = shared_from_this();
    ql::Clip* r = root();
    if (level().restart == RestartForm::Root && r && r != this) {
        if (r->totalFrames() >= 2) r->gotoAndStop(2);
        else ql::logLine("play again: the level root has no frame 2; restarting the controller");
    }
    // Whatever the root shows now, play again ends on a fresh start screen.
    GameMc* g = r ? GameMc::of(*r) : nullptr;
    // When the root offers no controller, this one goes back to its own start screen.
    if (!g) g = this;
    if (g->currentLabel() != "start") g->gotoAndStop("start");
}

}  // namespace inventory

namespace inventory {

LevelRoot::LevelRoot() {
    // Holds the root on frame 1, so that it does not play on by itself to frame 2, which playagnfn
    // uses for a restart.
    addFrameScript(1, [this] { stop(); });
}

// Empty when the clip has no Data, which differs from a flag that is false.
std::optional<bool> LevelRoot::queryFlag(const std::string& name) const {
    const Data* d = Data::of(*this);
    return d ? d->query(name) : std::nullopt;
}

// Resolves paths such as "slot:i7" to the slot that holds item 7 now. Another prefix, a malformed
// id or an item not in the inventory gives null; in the last case slotOfItem returns 0, which
// slot() turns into null.
ql::Clip* LevelRoot::resolveSpecialPath(std::string_view path) const {
    constexpr std::string_view kSlot = "slot:";
    if (path.substr(0, kSlot.size()) != kSlot) return nullptr;
    GameMc* g = GameMc::of(*this);
    int item = itemOfId(std::string(path.substr(kSlot.size())));
    return g && item > 0 ? g->slot(g->slotOfItem(item)) : nullptr;
}

}  // namespace inventory
