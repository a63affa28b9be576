#pragma once
// Clip classes of board levels. Scripted clips keep no state of their own:
// each frame-1 script rebuilds the clip from the level's flags. A level's
// class derives from one of these and passes its data:
//
//     def.cls<board::DialLock>("Symbol9copy9_37",
//                              board::DialLockSpec{{3, 1, 4, 2}, {"clue1_seen", "clue2_seen"},
//                                                  {"clue1_apply", "clue2_apply"}, "r1"});
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board/level.hpp"
#include "ql/clip.hpp"
#include "ql/module.hpp"

namespace board {

// Registers the classes that several board levels name, under their symbol
// names: btn1_34, Symbol130_27, Symbol130_29 and the shared pickups (p1, p2,
// lens, s1..s4, l1, l2, n1, b1, b2, hammer, stick).
void registerSharedClasses(ql::ModuleDef& def);

// The sounds every board level has: its own music and the drop click.
struct LevelSounds {
    std::uint32_t musicSeed = 0;  // key, tempo and tune of "soundBg"
    double clickPitch = 1.0;      // "ShootingSound"
};
// What a board level's register function calls first: the shared classes
// and the level's sounds. The level then binds its own symbols with
// def.cls<Role>(symbol, data...) (a class of its own only for real code).
void registerLevel(ql::ModuleDef& def, LevelSounds sounds);

// Offers the child `item` of `holder` (an end frame's yield): hidden when
// the item is taken, otherwise clickable; the click takes it (takeItem).
// The click handler is named `handler`, by default item + "_fun".
void offer(ql::Clip& holder, const std::string& item, const std::string& handler = {});

// An item an end frame offers, with its click handler's name (empty: the
// item's name + "_fun").
struct Offered {
    std::string item;
    std::string handler = {};
};

// A second stored state after "end": once `after` is set, "end" goes on to
// "end1", which sets `flags` and offers `offer` (see RoleClip::goOnAfter).
struct LaterState {
    std::string after = {};
    std::vector<std::string> flags = {};
    std::string offer = {};
};

// What an end frame ("end") does: stop, set flags, offer an item, offer
// further items at once (each with its own handler), or end the level; and
// the state it may go on to.
struct EndState {
    std::vector<std::string> flags = {};
    std::string offer = {};
    std::vector<Offered> offers = {};
    // The state ends the level: the main timeline goes to its end screen.
    bool endsLevel = false;
    LaterState end1 = {};
};

// Base of the role clips: the level, and the "end" frame script.
class RoleClip : public ql::Clip {
public:
    explicit RoleClip(EndState end = {}, bool hasEnd = true);
    // The end state's label and offers (for a level's own role classes).
    static void describe(ql::SceneRefs& r, const std::string& symbol, const EndState& end, bool hasEnd = true);
    BoardLevel* level() const { return levelOf(*this); }

protected:
    void reachEnd();  // the end frame's work
    void reach(const EndState& state);  // stop, set its flags, offer its items
    // A second stored state: once `flag` is set, "end" goes on to "end1",
    // which does `end1`'s work. Shown again later, the clip reaches "end",
    // finds the flag and stands on "end1" again.
    void goOnAfter(std::string flag, EndState end1);
    // A clue flag (clue..._seen) of a state counts as seen as soon as the
    // clip is on its way there: past frame 1 for the end state, past "end"
    // for the state after it. The code shows long before the state's frame,
    // and the clip stands on that state again when it is shown again.
    void onFrameEntered() override;
    EndState end_;

private:
    std::vector<std::string> end1Flags_;
};

// The board: hand cursor and hover names (fun_overN / fun_outN) on each item.
class BoardClip : public ql::Clip {
public:
    BoardClip();
    // Its items are the level's (BoardLevel::describe names them).
    static void describe(ql::SceneRefs&, const std::string&) {}
};

// Hotspot btnN: its click runs the level's btn_click_fun.
class btn1_34 : public ql::Clip {
public:
    btn1_34();
};

// Pause panel: frame 1 idle, frame 2 the pause screen with its button MC.
class PausePanel : public ql::Clip {
public:
    explicit PausePanel(bool restoresMusic);
    void resetpause(ql::Event&);

private:
    bool restores_;
};
class Symbol130_27 : public PausePanel {  // restoring (timed form)
public:
    Symbol130_27() : PausePanel(true) {}
};
class Symbol130_29 : public PausePanel {  // plain (untimed form)
public:
    Symbol130_29() : PausePanel(false) {}
};

// Pickup: a click collects the item (handler fun_<item>).
class Pickup : public ql::Clip {
public:
    explicit Pickup(std::string item);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::string& item);
    const std::string& item() const { return item_; }

private:
    std::string item_;
};

// Played target: a drop rule plays it from frame 2; shown again with every
// doneWhen flag set, it goes straight to its end state.
class PlayedTarget : public RoleClip {
public:
    PlayedTarget(std::vector<std::string> doneWhen, EndState end);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::string>& doneWhen,
                         const EndState& end);
};

// Socket target: one child socket per item, shown once <item>_hitted is set.
// With an end state it stops on frame 1 and goes to "end" when all are in;
// without one (a door the last rule moves on from) it only hides sockets.
class SocketTarget : public RoleClip {
public:
    SocketTarget(std::vector<std::string> sockets, EndState end, bool hasEnd = true);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::string>& sockets,
                         const EndState& end, bool hasEnd = true);
    void hideEmptySockets();
    // With played sockets (finishWhenPlayed): each done socket stands at its
    // "end"; with all of them done the level goes to its final page. Runs on
    // frame 1 and whenever a PlayedSocket inside reaches its end.
    void testPlayed();

protected:
    // The sockets are PlayedSockets; done[i] is the done flag of sockets[i].
    void finishWhenPlayed(std::vector<std::string> done);

private:
    std::vector<std::string> sockets_;
    std::vector<std::string> done_;
};

// A socket that is played in place: a click (handler fun_<instance>) plays it
// on from frame 2; at "end" it stops, takes no more clicks, sets its done flag
// and, when that flag is new, asks the SocketTarget holding it to test again.
// Its played state lasts only for the visit until the end is reached.
class PlayedSocket : public RoleClip {
public:
    explicit PlayedSocket(std::string doneFlag);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::string& doneFlag);
};

// Click opener: a click sets <instance>_open and plays it open (fun_<instance>).
// A gated opener ignores clicks (and keeps its handler) until its gate flag
// is set; the opening click may set further flags, and may take the hand
// cursor away at once (otherwise it stays until the view is left). A button
// (toEndAtOnce) does not play: the click sends it straight to "end".
struct OpenerForm {
    std::string gate = {};
    std::vector<std::string> alsoSets = {};
    bool handOffOnClick = false;
    bool toEndAtOnce = false;
    // The child that takes the click (handler fun_<button>); empty: the opener itself.
    std::string button = {};
    // The flag the click sets and frame 1 reads; empty: <instance>_open.
    std::string openFlag = {};
};
class ClickOpener : public RoleClip {
public:
    explicit ClickOpener(EndState end, OpenerForm form = {});
    static void describe(ql::SceneRefs& r, const std::string& symbol, const EndState& end, const OpenerForm& = {});
};

// Dial lock: dials c1..cN; each press moves a dial one face on (holding on
// its last); with every clue flag set and every dial on its target face it
// sets its solved flags and plays open.
struct DialLockSpec {
    std::vector<int> targets = {};        // target frame of c1, c2, ...
    std::vector<std::string> clues = {};  // all needed
    std::vector<std::string> solved = {};
    std::string offer = {};
    std::string dial = "c";  // the dials' instance names: dial + 1, dial + 2, ...
};
class DialLock : public RoleClip {
public:
    explicit DialLock(DialLockSpec spec);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const DialLockSpec& spec);
    void fun_click1(ql::Event&);
    bool onTargets() const;
    const DialLockSpec& spec() const { return lock_; }

protected:
    void onFrameEntered() override;

private:
    DialLockSpec lock_;
};

// Staged target: frame K holds stage K's sockets (one per item, shown once
// <item>_hitted is set). Each stage frame stops, hides its empty sockets and,
// once all are filled, moves on to the next frame; past the last stage the
// level goes to its final page. Shown again, it runs the stages as far as
// the flags allow.
class StagedTarget : public RoleClip {
public:
    explicit StagedTarget(std::vector<std::vector<std::string>> stages);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::vector<std::string>>& stages);
};

// Typed-code lock: a click opener whose "end" is its code screen, with the
// input field `boxone`, the button `ok_btn` and the message field
// `resultbox`. OK compares the whole typed text with the code, character for
// character (nothing trimmed); with every clue flag set too the lock plays on
// from the code screen and sets its solved flag, otherwise `resultbox` shows
// the refusal and the player may try again. Shown again once solved, the code
// screen goes on to "end1".
struct CodeLockSpec {
    std::string code;
    std::vector<std::string> clues = {};  // all needed
    std::string solved = {};
    std::string refusal = {};
    // Set once the code is taken (and again on "end1"), and board items hidden then.
    std::vector<std::string> afterCode = {};
    std::vector<std::string> spendsOnCode = {};
    std::string offer = {};  // KeypadLock: the item its "end" offers
};
class CodeLock : public ClickOpener {
public:
    explicit CodeLock(CodeLockSpec spec, OpenerForm form = {});
    static void describe(ql::SceneRefs& r, const std::string& symbol, const CodeLockSpec& spec,
                         const OpenerForm& form = {});
    void fun_ok(ql::Event&);
    const CodeLockSpec& spec() const { return lock_; }
    // The typed text of `lock`'s boxone opens it (the code and every clue):
    // then the solved and afterCode flags are set and spendsOnCode hidden;
    // otherwise resultbox shows the refusal.
    static bool takeCode(ql::Clip& lock, const CodeLockSpec& spec);

private:
    CodeLockSpec lock_;
};

// Keypad lock: a typed-code lock whose frame 1 is its code screen (OK armed);
// the code plays it open to "end", which offers spec.offer. Shown again once
// solved, it stands at "end".
class KeypadLock : public RoleClip {
public:
    explicit KeypadLock(CodeLockSpec spec);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const CodeLockSpec& spec);
    void fun_ok(ql::Event&);

private:
    CodeLockSpec lock_;
};

// A thing drawn in a room picture that its close-up changes: it stands on
// frame 1 until every one of its flags is set, then on frame 2, so that the
// room and the close-up agree.
class RoomPicture : public ql::Clip {
public:
    explicit RoomPicture(std::vector<std::string> flags);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::string>& flags);
};

// Finale: plays (or waits on frame 1 until a rule plays it); its end frame
// calls the level's removeAllFun. Untimed levels override onEnd.
class Finale : public ql::Clip {
public:
    explicit Finale(int endFrame, bool waitsOnFirstFrame = false);
    static void describe(ql::SceneRefs& r, const std::string& symbol, int endFrame, bool waitsOnFirstFrame = false);
    virtual void onEnd();
};

}  // namespace board
