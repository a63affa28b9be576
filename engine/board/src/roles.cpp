// Clip classes of board levels: board, hotspot, pause panels and the roles
// that rooms place (pickup, targets, opener, dial lock, finale).
//
// Sections, in order: role base; board, hotspot, pause; pickup; targets, opener, lock; finale; what
// the data names in the scene.
#include "board/roles.hpp"

#include <algorithm>

#include "ql/log.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"

namespace board {

namespace {
void log(const std::string& text) { ql::logLine("board: " + ql::escapeForLog(text)); }

// The log entry is a side effect only: a null level is still returned, so each caller has to test
// the result before using it.
BoardLevel* levelOrLog(const ql::Clip& c) {
    BoardLevel* lvl = levelOf(c);
    if (!lvl) log("clip '" + c.name + "' is not inside a board level");
    return lvl;
}
}  // namespace

// Marks as shared every class already in def.classes when it finishes, not just those it adds. A
// level therefore has to register its own classes after this call, or they are marked shared too.
void registerSharedClasses(ql::ModuleDef& def) {
    // A level's scene need not hold these, so they describe nothing.
    const size_t described = def.sceneRefs.size();
    def.cls<btn1_34>("btn1_34");
    def.cls<Symbol130_27>("Symbol130_27");
    def.cls<Symbol130_29>("Symbol130_29");
    constexpr std::pair<const char*, const char*> kPickups[] = {
        {"Symbol10copy5_35", "p1"}, {"Symbol10copy7_48", "p2"}, {"Symbol28copy3_3", "lens"},
        {"Symbol3copy3_69", "s1"},  {"Symbol3copy4_93", "s2"},  {"Symbol3copy5_94", "s3"},
        {"Symbol7copy_56", "l1"},   {"Symbol7copy2_55", "l2"},  {"Symbol8copy2_86", "n1"},
        {"Symbol9_58", "hammer"},   {"Symbol19_78", "stick"},   {"Symbol40_229", "b1"},
        {"Symbol1copy2_54", "b2"},  {"Symbol49_89", "s4"},
    };
    for (auto [cls, item] : kPickups) def.cls<Pickup>(cls, item);
    // Cuts the scene references back to the length noted on entry, which drops what the
    // registrations above appended and keeps what the caller had recorded before.
    def.sceneRefs.resize(described);
    for (auto& [cls, make] : def.classes) def.shared.insert(cls);
}

// Wraps the onCreate hook found in the definition. A hook set beforehand still runs, while one
// assigned after this call replaces the wrapper, and the two sounds are then not added.
void registerLevel(ql::ModuleDef& def, LevelSounds sounds) {
    registerSharedClasses(def);
    auto before = std::move(def.onCreate);
    // The sounds and the earlier hook are captured by value because this runs later, when the
    // module is created. The sounds go into the library first, so the earlier hook can already
    // count on them.
    def.onCreate = [sounds, before](ql::Module& m) {
        auto& lib = m.ext<ql::SoundLibrary>();
        lib.add("soundBg", ql::SoundRecipe::music(sounds.musicSeed));
        lib.add("ShootingSound", ql::SoundRecipe::click(sounds.clickPitch));
        if (before) before(m);
    };
}

// Shows an item inside its holder and arms it for one click, unless the level's flag says it was
// taken before. The flag is item plus "_taken", so "lens" is looked up as "lens_taken". Since that
// flag lives in the level, offering again after the holder is rebuilt does not bring a taken item
// back.
void offer(ql::Clip& holder, const std::string& item, const std::string& handler) {
    BoardLevel* lvl = levelOrLog(holder);
    ql::Clip* offered = holder.child(item);
    if (!lvl || !offered) {
        // A missing level has already been logged by levelOrLog, so just the missing item is
        // reported here.
        if (!offered) log("'" + holder.name + "' has no offered item '" + item + "'");
        return;
    }
    if (lvl->flag(item + "_taken")) {
        offered->visible = false;
        return;
    }
    offered->visible = true;
    offered->buttonMode = true;
    // The key names the handler so that the click can remove it again. Without a given handler,
    // item "s1" gets the key "s1_fun".
    std::string key = handler.empty() ? item + "_fun" : handler;
    offered->on(ql::Ev::Click, offered, key, [item, key](ql::Event& e) {
        ql::Clip* c = e.currentTarget;
        // The handler goes before takeItem runs, so one offered item is taken once, even if the
        // clip stays on the stage.
        c->off(ql::Ev::Click, c, key);
        c->visible = false;
        c->buttonMode = false;
        if (BoardLevel* l = levelOf(*c)) l->takeItem(item);
    });
}

// ---- role base ----

RoleClip::RoleClip(EndState end, bool hasEnd) : end_(std::move(end)) {
    // Roles without a common end state stop here. PlayedSocket, for one, passes false and puts its
    // own script on "end".
    if (!hasEnd) return;
    addFrameScript("end", [this] { reachEnd(); });
    if (const LaterState& later = end_.end1; !later.after.empty())
        goOnAfter(later.after, EndState{.flags = later.flags, .offer = later.offer});
}

void RoleClip::reachEnd() { reach(end_); }

// Carries out an end state in a fixed order: halt, set flags, show offers, then leave for the end
// screen. The clip halts even outside a level, so it does not play past its end when the rest is
// skipped.
void RoleClip::reach(const EndState& state) {
    stop();
    BoardLevel* lvl = levelOrLog(*this);
    if (!lvl) return;
    for (auto& f : state.flags) lvl->setFlag(f);
    if (!state.offer.empty()) offer(*this, state.offer);
    for (auto& o : state.offers) offer(*this, o.item, o.handler);
    // Last: the end screen abandons the frame this clip was made on, and
    // this clip with it.
    if (state.endsLevel) lvl->gotoAndStop(lvl->spec().endScreen);
}

// Adds a second resting place behind "end". When the script on "end" runs with the flag set, the
// clip moves on to "end1" and the later state is carried out there. Setting the flag while the
// clip already stands on "end" does not move it through this script.
void RoleClip::goOnAfter(std::string flag, EndState end1) {
    // Copied before end1 is moved into the script below, because onFrameEntered needs these flags
    // as well.
    end1Flags_ = end1.flags;
    addFrameScript("end", [this, flag = std::move(flag)] {
        if (BoardLevel* lvl = level(); lvl && lvl->flag(flag)) gotoAndStop("end1");
    });
    addFrameScript("end1", [this, end1 = std::move(end1)] { reach(end1); });
}

// Marks clues as seen as soon as the clip leaves its first frame, without waiting for "end". If
// the end state lists "clue3_seen" and "box_done", entering frame 2 sets the first, while the
// second waits for reach. A player who leaves in mid-animation so keeps the clue.
void RoleClip::onFrameEntered() {
    int at = currentFrame();
    if (at <= 1) return;
    BoardLevel* lvl = level();
    if (!lvl) return;
    auto seen = [lvl](const std::vector<std::string>& flags) {
        // Flags already set are passed over, so playing through many frames calls setFlag once for
        // each clue, not once per frame.
        for (auto& f : flags)
            if (f.starts_with("clue") && f.ends_with("_seen") && !lvl->flag(f)) lvl->setFlag(f);
    };
    seen(end_.flags);
    // Clues of the later state count only beyond "end". With "end" on frame 20, frame 20 marks
    // nothing from this list and frame 21 does.
    if (int end = frameOfLabel("end"); !end1Flags_.empty() && end > 0 && at > end) seen(end1Flags_);
}

// ---- board, hotspot, pause ----

BoardClip::BoardClip() {
    addFrameScript(1, [this] {
        BoardLevel* lvl = levelOrLog(*this);
        if (!lvl) return;
        int n = 0;
        for (auto& item : lvl->spec().items) {
            // A positive number is taken as it stands, and other items follow the one before.
            // Numbers 0, 0, 5, 0 give 1, 2, 5, 6. This comes before the clip lookup, so an item
            // missing from the board still uses up its number and the handler names of later items
            // do not shift.
            n = item.number > 0 ? item.number : n + 1;
            ql::Clip* c = child(item.name);
            if (!c) continue;
            c->buttonMode = true;
            std::string hover = item.hover;
            c->on(ql::Ev::RollOver, this, "fun_over" + std::to_string(n), [this, hover](ql::Event&) {
                if (BoardLevel* l = levelOf(*this)) l->setText("disptxt", hover);
            });
            c->on(ql::Ev::RollOut, this, "fun_out" + std::to_string(n), [this](ql::Event&) {
                if (BoardLevel* l = levelOf(*this)) l->setText("disptxt", "");
            });
        }
    });
}

btn1_34::btn1_34() {
    addFrameScript(1, [this] {
        BoardLevel* lvl = levelOrLog(*this);
        if (!lvl) return;
        // The level is the listener here, not the button, so what a click does is decided in
        // BoardLevel.
        on(ql::Ev::Click, lvl, &BoardLevel::btn_click_fun);
        buttonMode = true;
    });
}

// Frame 1 is the resting frame and frame 2 the open panel. The button is armed each time frame 2
// runs, and resetpause disarms it, so opening and closing stay paired.
PausePanel::PausePanel(bool restoresMusic) : restores_(restoresMusic) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        if (ql::Clip* mc = child("MC")) mc->on(ql::Ev::Click, this, &PausePanel::resetpause);
        else log("pause panel '" + name + "' has no button 'MC'");
    });
}

void PausePanel::resetpause(ql::Event& e) {
    if (e.currentTarget) e.currentTarget->off(ql::Ev::Click, this, &PausePanel::resetpause);
    gotoAndStop(1);
    // A panel made with restoresMusic switches the level's music on when it closes. The other kind
    // leaves the music as it is.
    if (!restores_) return;
    if (BoardLevel* lvl = levelOrLog(*this)) lvl->setMusic(true);
}

// ---- pickup ----

Pickup::Pickup(std::string item) : item_(std::move(item)) {
    addFrameScript(1, [this] {
        BoardLevel* lvl = levelOrLog(*this);
        if (!lvl) return;
        // The flag outlives the clip. A pickup made anew when its room is shown again finds it set
        // and hides without being armed.
        if (lvl->flag(item_ + "_taken")) {
            visible = false;
            return;
        }
        buttonMode = true;
        on(ql::Ev::Click, this, "fun_" + item_, [this](ql::Event&) {
            // Disarmed and hidden before the level is told, so the same pickup cannot be taken
            // twice.
            off(ql::Ev::Click, this, "fun_" + item_);
            visible = false;
            if (BoardLevel* l = levelOf(*this)) l->takeItem(item_);
        });
    });
}

// ---- targets, opener, lock ----

PlayedTarget::PlayedTarget(std::vector<std::string> doneWhen, EndState end) : RoleClip(std::move(end)) {
    addFrameScript(1, [this, doneWhen = std::move(doneWhen)] {
        stop();
        BoardLevel* lvl = levelOrLog(*this);
        // An empty list means that no flags finish this target early, so it is ruled out before
        // allSet is asked. The jump to "end" runs the end script again, which brings back the
        // offers of a rebuilt clip.
        if (lvl && !doneWhen.empty() && lvl->allSet(doneWhen)) gotoAndStop("end");
    });
}

SocketTarget::SocketTarget(std::vector<std::string> sockets, EndState end, bool hasEnd)
    : RoleClip(std::move(end), hasEnd), sockets_(std::move(sockets)) {
    // Without an end of its own the clip is not stopped here and just has its empty sockets
    // hidden. With one, sockets "p1" and "p2" need both "p1_hitted" and "p2_hitted" before it goes
    // to "end".
    addFrameScript(1, [this, hasEnd] {
        if (hasEnd) stop();
        hideEmptySockets();
        // Looked up without a log entry, since hideEmptySockets has just reported a missing level.
        BoardLevel* lvl = levelOf(*this);
        if (!hasEnd || !lvl) return;
        bool all = std::all_of(sockets_.begin(), sockets_.end(),
                               [lvl](const std::string& s) { return lvl->flag(s + "_hitted"); });
        // all_of is true for an empty list, so a target without sockets would count as finished if
        // the size were not tested too.
        if (all && !sockets_.empty()) gotoAndStop("end");
    });
}

// This hides but does not show: a filled socket keeps the visibility it has in the scene.
void SocketTarget::hideEmptySockets() {
    BoardLevel* lvl = levelOrLog(*this);
    if (!lvl) return;
    for (auto& s : sockets_) {
        ql::Clip* socket = child(s);
        if (!socket) log("'" + name + "' has no socket '" + s + "'");
        else if (!lvl->flag(s + "_hitted")) socket->visible = false;
    }
}

// Pairs done flags with sockets by position: the first flag tells that the first socket has
// played. A difference in length is logged but not refused. testPlayed then walks the shorter
// length for the sockets, yet still needs every done flag before it leaves for the final page.
void SocketTarget::finishWhenPlayed(std::vector<std::string> done) {
    if (done.size() != sockets_.size()) log("'" + name + "': " + std::to_string(done.size()) + " done flags for " +
                                            std::to_string(sockets_.size()) + " sockets");
    done_ = std::move(done);
    // Running on frame 1 as well restores the played sockets when the clip is shown again.
    // Otherwise testPlayed is called by a PlayedSocket that has just finished.
    addFrameScript(1, [this] { testPlayed(); });
}

void SocketTarget::testPlayed() {
    BoardLevel* lvl = levelOrLog(*this);
    if (!lvl || done_.empty()) return;
    auto keep = shared_from_this();  // going to the final page removes this clip
    // Sets the played sockets on their last picture. This can run a socket's own "end" script,
    // which returns early because its flag is already set, so the two do not call each other
    // without end.
    for (size_t i = 0; i < sockets_.size() && i < done_.size(); ++i)
        if (ql::Clip* socket = child(sockets_[i]); socket && lvl->flag(done_[i])) socket->gotoAndStop("end");
    if (lvl->allSet(done_)) {
        if (lvl->spec().finalPage.empty()) log("'" + name + "': all sockets played, but the level has no final page");
        else lvl->gotoAndStop(lvl->spec().finalPage);
    }
}

// The base gets no end state because the script on "end" below does that work itself: it records
// the flag and tells the holder.
PlayedSocket::PlayedSocket(std::string doneFlag) : RoleClip({}, false) {
    addFrameScript(1, [this] {
        stop();
        buttonMode = true;
        on(ql::Ev::Click, this, "fun_" + name, [this](ql::Event&) {
            // Removed at the first click, so further clicks during the animation do not start it
            // over.
            off(ql::Ev::Click, this, "fun_" + name);
            gotoAndPlay(2);
        });
    });
    addFrameScript("end", [this, doneFlag = std::move(doneFlag)] {
        stop();
        // Needed although the click removes the handler too: testPlayed can send a socket from
        // frame 1 straight to "end" with the handler still armed.
        off(ql::Ev::Click, this, "fun_" + name);  // done: it cannot play again
        buttonMode = false;
        BoardLevel* lvl = levelOrLog(*this);
        // An already set flag means the socket was placed here by a restore, not played just now.
        // Returning breaks the circle with testPlayed.
        if (!lvl || lvl->flag(doneFlag)) return;
        // Set before the holder is asked, so that testPlayed counts this socket among the finished
        // ones.
        lvl->setFlag(doneFlag);
        // Under a parent of another type the flag is still recorded, but nothing is tested.
        if (auto* holder = dynamic_cast<SocketTarget*>(parent())) holder->testPlayed();
    });
}

ClickOpener::ClickOpener(EndState end, OpenerForm form) : RoleClip(std::move(end)) {
    addFrameScript(1, [this, form = std::move(form)] {
        stop();
        BoardLevel* lvl = levelOrLog(*this);
        if (!lvl) return;
        // Worked out when the frame runs, from the clip's name at that moment. A clip named "box"
        // with no openFlag uses "box_open".
        const std::string opened = form.openFlag.empty() ? name + "_open" : form.openFlag;
        if (lvl->flag(opened)) {
            gotoAndStop("end");
            return;
        }
        // Without a named button the whole clip takes the click.
        ql::Clip* clicked = form.button.empty() ? this : child(form.button);
        if (!clicked) {
            log("opener '" + name + "' has no button '" + form.button + "'");
            return;
        }
        const std::string handler = "fun_" + (form.button.empty() ? name : form.button);
        clicked->buttonMode = true;
        clicked->on(ql::Ev::Click, this, handler, [this, form, opened, handler](ql::Event& e) {
            BoardLevel* l = levelOf(*this);
            if (!l) return;
            if (!form.gate.empty() && !l->flag(form.gate)) return;  // still shut: the handler stays
            ql::Clip* c = e.currentTarget ? e.currentTarget : this;
            c->off(ql::Ev::Click, this, handler);
            if (form.handOffOnClick) c->buttonMode = false;
            // Set at the click and not at the end of the animation. A player who leaves while it
            // plays finds the clip standing on "end" on return.
            l->setFlag(opened);
            for (auto& f : form.alsoSets) l->setFlag(f);
            if (form.toEndAtOnce) gotoAndStop("end");
            else gotoAndPlay(2);
        });
    });
}

// The base is initialised before lock_, so spec.offer is read while spec is still whole and is
// moved from afterwards.
DialLock::DialLock(DialLockSpec spec) : RoleClip(EndState{{}, spec.offer}), lock_(std::move(spec)) {
    addFrameScript(1, [this] {
        stop();
        BoardLevel* lvl = levelOrLog(*this);
        if (!lvl) return;
        if (!lock_.solved.empty() && lvl->allSet(lock_.solved)) {
            gotoAndStop("end");
            return;
        }
        // Dials are numbered from 1 in the scene. With the dial name "d" and three targets, the
        // clips are "d1", "d2" and "d3".
        for (size_t i = 1; i <= lock_.targets.size(); ++i) {
            ql::Clip* dial = child(lock_.dial + std::to_string(i));
            if (!dial) {
                // The other dials are still armed, but onTargets is false while one is missing, so
                // the lock cannot be solved by hand.
                log("dial lock '" + name + "' has no dial '" + lock_.dial + std::to_string(i) + "'");
                continue;
            }
            dial->stop();  // a dial shows one face until pressed
            dial->on(ql::Ev::Click, this, &DialLock::fun_click1);
        }
        buttonMode = true;
    });
}

void DialLock::onFrameEntered() {
    RoleClip::onFrameEntered();
    // Solved, its dials show the code on every frame that holds them (they
    // are made anew with the frame, on their first face).
    BoardLevel* lvl = level();
    if (!lvl || lock_.solved.empty() || !lvl->allSet(lock_.solved)) return;
    // targets counts from 0 and the dial names from 1, so targets[0] is the face of the first
    // dial.
    for (size_t i = 0; i < lock_.targets.size(); ++i)
        if (ql::Clip* dial = child(lock_.dial + std::to_string(i + 1))) dial->gotoAndStop(lock_.targets[i]);
}

// Compares frame numbers: targets 3 and 7 need the first dial on frame 3 and the second on frame
// 7. A missing dial counts as wrong.
bool DialLock::onTargets() const {
    for (size_t i = 0; i < lock_.targets.size(); ++i) {
        ql::Clip* dial = child(lock_.dial + std::to_string(i + 1));
        if (!dial || dial->currentFrame() != lock_.targets[i]) return false;
    }
    return true;
}

// The pressed dial turns first and the lock is tested afterwards, so the press that completes the
// code also opens it. Right faces are not enough: until the clue flags are set the dials turn but
// nothing opens.
void DialLock::fun_click1(ql::Event& e) {
    if (e.currentTarget) e.currentTarget->nextFrame();
    BoardLevel* lvl = levelOrLog(*this);
    if (!lvl || !lvl->allSet(lock_.clues) || !onTargets()) return;
    // Set before the playing starts, because onFrameEntered reads these flags on the following
    // frames to put rebuilt dials back on the code.
    for (auto& f : lock_.solved) lvl->setFlag(f);
    gotoAndPlay(2);
}

// Stage k lives on frame k, and a full stage passes the clip on to the next frame, whose script
// tests its own sockets. With stages {a} and {b, c}, laying a leads to frame 2, and laying b and c
// there leads to the level's final page.
StagedTarget::StagedTarget(std::vector<std::vector<std::string>> stages) : RoleClip({}, false) {
    const int last = static_cast<int>(stages.size());
    for (int k = 1; k <= last; ++k)
        addFrameScript(k, [this, k, last, sockets = stages[k - 1]] {
            stop();
            BoardLevel* lvl = levelOrLog(*this);
            if (!lvl) return;
            bool full = true;
            for (auto& item : sockets) {
                const bool laid = lvl->flag(item + "_hitted");
                // The loop does not break off at the first empty socket, because each one still
                // needs its visibility set below.
                full = full && laid;
                if (ql::Clip* socket = child(item)) socket->visible = laid;
                else log("staged target '" + name + "' has no socket '" + item + "'");
            }
            if (!full) return;
            // Without a final page, a full last stage simply stays where it is.
            if (k < last) gotoAndStop(k + 1);
            else if (!lvl->spec().finalPage.empty()) lvl->gotoAndStop(lvl->spec().finalPage);
        });
}

namespace {
// The code screen shown: once solved the lock stands on `solvedLabel`;
// otherwise OK is armed. True when it is armed.
template <class Lock>
bool showCodeScreen(Lock& lock, const CodeLockSpec& spec, const char* solvedLabel, void (Lock::*ok)(ql::Event&)) {
    BoardLevel* lvl = levelOrLog(lock);
    if (!lvl) return false;
    // A lock whose spec names no solved flag is armed each time its screen is shown.
    if (!spec.solved.empty() && lvl->flag(spec.solved)) {
        lock.gotoAndStop(solvedLabel);
        return false;
    }
    ql::Clip* button = lock.child("ok_btn");
    if (!button) {
        log("code lock '" + lock.name + "' has no button 'ok_btn'");
        return false;
    }
    button->buttonMode = true;
    button->on(ql::Ev::Click, &lock, ok);
    return true;
}
}  // namespace

// ClickOpener brings the clip from its first frame to "end", which holds the code screen. A right
// code plays on from there to "end1", where a solved lock stands when it is shown again. The base
// end state is empty because nothing is offered at the code screen.
CodeLock::CodeLock(CodeLockSpec spec, OpenerForm form) : ClickOpener(EndState{}, std::move(form)), lock_(std::move(spec)) {
    addFrameScript("end", [this] {
        // False also covers the solved case, where the clip has already left for "end1". The focus
        // is therefore not moved to a field nobody needs.
        if (!showCodeScreen(*this, lock_, "end1", &CodeLock::fun_ok)) return;
        // The field takes the typing at once (on a phone its keyboard comes up).
        auto* field = childAs<ql::TextField>("boxone");
        if (ql::Runtime* rt = runtime(); rt && field && field->input) rt->setFocus(field);
    });
    // Played through or stood on when shown again: what follows the code stays seen.
    addFrameScript("end1", [this] {
        if (BoardLevel* lvl = level())
            for (auto& f : lock_.afterCode) lvl->setFlag(f);
    });
}

// Static, with the lock passed in, because CodeLock and KeypadLock share it although neither
// derives from the other. It decides and records, and leaves moving the clip to the caller.
bool CodeLock::takeCode(ql::Clip& lock, const CodeLockSpec& spec) {
    BoardLevel* lvl = levelOrLog(lock);
    if (!lvl) return false;
    auto* field = lock.childAs<ql::TextField>("boxone");
    if (!field) log("code lock '" + lock.name + "' has no field 'boxone'");
    // Compared as text, character by character, so "0412" and "412" are different codes. A right
    // code typed before the clue flags are set gets the same refusal as a wrong one.
    if (field && field->text == spec.code && lvl->allSet(spec.clues)) {
        if (!spec.solved.empty()) lvl->setFlag(spec.solved);
        // What the lock shows next can be read at once.
        for (auto& f : spec.afterCode) lvl->setFlag(f);
        // Items used up by the code are hidden on the board. Their flags are left untouched here.
        for (auto& item : spec.spendsOnCode)
            if (ql::Clip* b = lvl->boardItem(item)) b->visible = false;
        return true;
    }
    if (auto* message = lock.childAs<ql::TextField>("resultbox")) message->text = spec.refusal;
    else log("code lock '" + lock.name + "' has no field 'resultbox'");
    return false;
}

void CodeLock::fun_ok(ql::Event&) {
    if (takeCode(*this, lock_)) play();  // on from the code screen: its script does not run again
}

// Unlike CodeLock it shows the code screen on frame 1, with no opening click. A solved lock goes
// to "end", where the base role makes the offer.
KeypadLock::KeypadLock(CodeLockSpec spec) : RoleClip(EndState{{}, spec.offer}), lock_(std::move(spec)) {
    addFrameScript(1, [this] {
        stop();
        showCodeScreen(*this, lock_, "end", &KeypadLock::fun_ok);
    });
}

void KeypadLock::fun_ok(ql::Event&) {
    if (!CodeLock::takeCode(*this, lock_)) return;
    // The button may still be on the frames that play next, so it is disarmed before leaving frame
    // 1.
    if (ql::Clip* ok = child("ok_btn")) {
        ok->off(ql::Ev::Click, this, &KeypadLock::fun_ok);
        ok->buttonMode = false;
    }
    gotoAndPlay(2);
}

// Frame 1 is the picture before the change and frame 2 the one after. The flags are tested when
// frame 1 runs, so a change made while the picture stands there does not show through this script.
RoomPicture::RoomPicture(std::vector<std::string> flags) {
    addFrameScript(1, [this, flags = std::move(flags)] {
        stop();
        if (BoardLevel* lvl = levelOrLog(*this); lvl && lvl->allSet(flags)) gotoAndStop(2);
    });
}

// ---- finale ----

Finale::Finale(int endFrame, bool waitsOnFirstFrame) {
    // Such a finale stands on its first frame until something else plays it. The others run on to
    // endFrame by themselves.
    if (waitsOnFirstFrame) addFrameScript(1, [this] { stop(); });
    addFrameScript(endFrame, [this] {
        stop();
        onEnd();
    });
}

void Finale::onEnd() {
    if (BoardLevel* lvl = levelOrLog(*this)) lvl->removeAllFun();
}

// ---- what the data names in the scene ----

namespace {
// Records the names that reach and goOnAfter look up in the scene, each with the label where it is
// needed. The two sides have to be changed together.
void describeEnd(ql::SceneRefs& r, const std::string& symbol, const EndState& end, const std::string& what) {
    r.label(symbol, "end", what);
    if (!end.offer.empty()) r.child(symbol, end.offer, "end", what + " offers");
    for (auto& o : end.offers) r.child(symbol, o.item, "end", what + " offers");
    if (const LaterState& later = end.end1; !later.after.empty()) {
        r.reads(later.after);
        r.label(symbol, "end1", what + " later state");
        if (!later.offer.empty()) r.child(symbol, later.offer, "end1", what + " later state offers");
    }
}
}  // namespace

// hasEnd has to match the value given to the constructor, or a label is asked for that the role
// does not use.
void RoleClip::describe(ql::SceneRefs& r, const std::string& symbol, const EndState& end, bool hasEnd) {
    if (hasEnd) describeEnd(r, symbol, end, "role " + symbol);
}

void PlayedTarget::describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::string>& doneWhen,
                            const EndState& end) {
    for (auto& f : doneWhen) r.reads(f);
    describeEnd(r, symbol, end, "played target " + symbol);
}

void SocketTarget::describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::string>& sockets,
                            const EndState& end, bool hasEnd) {
    const std::string what = "socket target " + symbol;
    for (auto& s : sockets) {
        r.child(symbol, s, "", what + " socket");
        r.reads(s + "_hitted");
    }
    if (hasEnd) describeEnd(r, symbol, end, what);
}

void ClickOpener::describe(ql::SceneRefs& r, const std::string& symbol, const EndState& end, const OpenerForm& form) {
    describeEnd(r, symbol, end, "opener " + symbol);
    // Tied to frame 1 because the constructor's script looks for the button there.
    if (!form.button.empty()) r.childOn(symbol, form.button, 1, "opener " + symbol + " button");
    r.reads(form.gate);
}

void DialLock::describe(ql::SceneRefs& r, const std::string& symbol, const DialLockSpec& spec) {
    const std::string what = "dial lock " + symbol;
    for (auto& f : spec.clues) r.reads(f);
    for (size_t k = 0; k < spec.targets.size(); ++k) {
        const std::string dial = spec.dial + std::to_string(k + 1);
        r.child(symbol, dial, "", what);
        // A target is a frame number inside the dial, so the dial itself must have that many
        // frames.
        r.childFrame(symbol, dial, spec.targets[k], what + " target face");
    }
    EndState end;
    end.offer = spec.offer;
    describeEnd(r, symbol, end, what);
}

void StagedTarget::describe(ql::SceneRefs& r, const std::string& symbol,
                            const std::vector<std::vector<std::string>>& stages) {
    const std::string what = "staged target " + symbol;
    for (size_t k = 0; k < stages.size(); ++k) {
        // Stages count from 0 in the data and from 1 as frames, as in the constructor.
        r.frame(symbol, static_cast<int>(k) + 1, "", what + " stage");
        for (auto& s : stages[k]) r.child(symbol, s, "", what + " socket");
    }
}

// Names both labels directly instead of through describeEnd: "end" is the code screen here, not an
// end state with offers.
void CodeLock::describe(ql::SceneRefs& r, const std::string& symbol, const CodeLockSpec& spec, const OpenerForm& form) {
    const std::string what = "code lock " + symbol;
    if (!form.button.empty()) r.childOn(symbol, form.button, 1, what + " button");
    for (auto& f : spec.clues) r.reads(f);
    r.label(symbol, "end", what + " code screen");
    r.label(symbol, "end1", what);
    for (const char* c : {"boxone", "ok_btn", "resultbox"}) r.child(symbol, c, "end", what);
}

void KeypadLock::describe(ql::SceneRefs& r, const std::string& symbol, const CodeLockSpec& spec) {
    const std::string what = "keypad lock " + symbol;
    for (auto& f : spec.clues) r.reads(f);
    // The same three children as for CodeLock, but on frame 1, where the keypad shows its code
    // screen.
    for (const char* c : {"boxone", "ok_btn", "resultbox"}) r.childOn(symbol, c, 1, what);
    EndState end;
    end.offer = spec.offer;
    describeEnd(r, symbol, end, what);
}

void PlayedSocket::describe(ql::SceneRefs& r, const std::string& symbol, const std::string&) {
    r.label(symbol, "end", "played socket " + symbol);
}

void Pickup::describe(ql::SceneRefs& r, const std::string&, const std::string& item) { r.reads(item + "_taken"); }

void RoomPicture::describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::string>& flags) {
    r.frame(symbol, 2, "", "room picture " + symbol + " changed");
    for (auto& f : flags) r.reads(f);
}

void Finale::describe(ql::SceneRefs& r, const std::string& symbol, int endFrame, bool) {
    r.frame(symbol, endFrame, "", "finale " + symbol + " end frame");
}

void BoardLevel::describe(ql::SceneRefs& r, const std::string& root, const BoardSpec& spec) {
    for (auto& f : flagsSetBy(spec)) r.sets(f);
    const std::string what = "board level";
    for (const char* l : {"start", "help", "main"}) r.label(root, l, what);
    for (int k = 1; k <= spec.roomPages; ++k) r.label(root, "page" + std::to_string(k), what);
    if (!spec.finalPage.empty()) r.label(root, spec.finalPage, what + " final page");
    // zoomViews is the last number, not a count: firstZoomView 2 and zoomViews 4 ask for "z2",
    // "z3" and "z4".
    for (int k = spec.firstZoomView; k <= spec.zoomViews; ++k) r.label(root, "z" + std::to_string(k), what + " zoom view");
    for (auto& [label, flags] : spec.frameFlags) r.label(root, label, what + " frame flags");
    // The dot walks from a clip to its child, so this asks for the item inside the clip "board" on
    // the first room page.
    for (auto& item : spec.items) r.child(root, "board." + item.name, "page1", what + " board item");
    for (auto& v : spec.views) {
        r.label(root, v.label, "overlay view " + v.label);
        r.child(root, v.closeButton, v.label, "overlay view " + v.label + " close button");
    }
    int n = 0;
    for (auto& rule : spec.rules) {
        // Rules are counted from 1 in the messages, in the order of the data.
        const std::string where = "drop rule " + std::to_string(++n);
        r.label(root, rule.view, where);
        r.child(root, rule.target, rule.view, where + " target");
        r.childFrame(root, rule.target, rule.targetFrame, where + " target frame");
        for (auto* list : {&rule.effects, &rule.onComplete})
            for (auto& e : *list) {
                // The clip that reacts: the target, or its named child.
                const std::string reacting = e.child.empty() ? rule.target : rule.target + "." + e.child;
                // A StopTarget that has a label is left out, because its frame number is
                // considered only when the label is empty.
                if (e.kind == Effect::Kind::PlayTarget || (e.kind == Effect::Kind::StopTarget && e.label.empty()))
                    r.childFrame(root, reacting, e.frame, where + " target frame");
                if (e.kind == Effect::Kind::GoTo) r.label(root, e.label, where);
                if (e.kind != Effect::Kind::ShowSocket) continue;
                for (auto& item : rule.items) {
                    const std::string head = e.flag.head;
                    // Without a head the socket bears the item's own name, so item "p1" on target
                    // "box" is looked up as "box.p1". With a head, the name is the head followed
                    // by what itemSuffix returns for the item.
                    const std::string socket = head.empty() ? item : head + itemSuffix(spec.forms.suffix, item);
                    r.child(root, reacting + "." + socket, rule.view, where + " socket");
                }
            }
    }
}

}  // namespace board
