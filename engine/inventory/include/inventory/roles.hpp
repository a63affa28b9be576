#pragma once
// The scripted clip roles of inventory levels. Each is made anew when its
// view is shown and rebuilds its look from the Data flags on its first frame.
// A level binds its symbols to them with their data,
//     def.cls<inventory::PickupClip>("Symbol2_64", inventory::Offer{1, "stone_taken1"});
// and derives from a role class only for a real departure (adding frame
// scripts in its constructor). The data structs are aggregates, so a row
// whose values could be swapped unnoticed names them:
//     TargetSpec{.stages = {{"", {"axe_hit1"}}}, .inputOff = {2}, .inputOn = {44}}
#include <string>
#include <utility>
#include <vector>

#include "ql/clip.hpp"
#include "ql/module.hpp"

namespace inventory {

// An item offered by a clip: its child `child` is clicked to take it.
struct Offer {
    int item = 0;
    std::string takenFlag = {};
    std::string child = "ob";
    // A second picture of the same item ("ob1"): shown while the item is on
    // offer, hidden with `child` when it is taken.
    std::string companion = {};
};
// Arms (or hides, once taken) the offered child of `owner`.
void offerPickup(ql::Clip& owner, const Offer& offer);

// What a finished clip does on its last frame.
struct Ending {
    Ending(std::vector<Offer> offers = {}, std::string sendController = {}, std::vector<std::string> setFlags = {})
        : offers(std::move(offers)), sendController(std::move(sendController)), setFlags(std::move(setFlags)) {}
    std::vector<Offer> offers;          // one or two items
    std::string sendController;         // a controller label ("main2")
    std::vector<std::string> setFlags;  // clue flags (not recorded), set once the clip plays on to its end
};

// Pickup clip: frame 1 stops and offers its item through `ob`.
class PickupClip : public ql::Clip {
public:
    explicit PickupClip(Offer offer);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const Offer& offer);
    const Offer& offer() const { return offer_; }

private:
    Offer offer_;
};

// The pickup of item 5 "Stick" (stick_taken1), shared by several levels.
class Symbol39_41 : public PickupClip {
public:
    Symbol39_41();
};

// One waiting state of a target: on arrival, if every `done` flag is set the
// clip goes on to the next waiting state (after the last: its last frame).
// With sockets, the waiting clip shows socket k when its flag is set.
struct Stage {
    std::string wait = {};               // "" : frame 1; else a label ("s3")
    std::vector<std::string> done = {};  // hit flag(s) of the stage, or a solved flag
    std::string socketFlagPrefix = {};   // "" : no sockets
    std::string socketChildPrefix = "i";
    int socketCount = 0;
};

struct TargetSpec {
    std::vector<Stage> stages = {};
    std::vector<int> inputOff = {};  // frames that turn input off
    std::vector<int> inputOn = {};   // frames that turn it back on
    Ending ending = {};              // last frame
    // Input turned off by this clip stays off after the clip has gone, until
    // another clip turns it on: a door that sends the controller to the room
    // whose finale ends the level.
    bool inputHeld = false;
};

// Target clip (plain, in stages, socket box): drop rules start it; it turns
// input off and on at its frames and ends with its Ending.
class TargetClip : public ql::Clip {
public:
    explicit TargetClip(TargetSpec spec);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const TargetSpec& spec);
    const TargetSpec& spec() const { return spec_; }

protected:
    void onFrameEntered() override;

private:
    void arrive(size_t stage);
    TargetSpec spec_;
};

struct DialSpec {
    std::vector<int> targetFaces = {};       // dial <prefix>k must show face targetFaces[k-1]
    std::vector<std::string> clues = {};     // all must be set when the last dial turns
    std::string solvedFlag = {};
    int inputOnFrame = 0;               // input goes off on frame 2; 0: a lock that does not animate
    Ending ending = {};
    int waitMs = 400;
    std::string dialPrefix = "L";       // the dials' names: L1, L2... (or N1, N2...)
};

// Dial lock: dials L1..Ln advance a face per touch; solved, it plays on
// from frame 2 after a wait (only this clip, only while it is shown).
class DialLock : public ql::Clip {
public:
    explicit DialLock(DialSpec spec);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const DialSpec& spec);
    void clickFun7(ql::Event&);
    void clickFun71();
    const DialSpec& spec() const { return spec_; }

protected:
    void onFrameEntered() override;

private:
    ql::Clip* dial(size_t k) const;
    DialSpec spec_;
};

struct FinaleSpec {
    std::string startFlag = {};      // set: frame 1 plays on
    std::string playFrom = "";  // "" : frame 2; else a label ("s2")
    int inputOffFrame = 0;
    int delayMs = 500;
    std::vector<std::string> alsoNeeds = {};  // further flags that must be set to start
    // Set (and recorded) on the last frame; a finale made with it set goes
    // straight to its last frame.
    std::string doneFlag = {};
    // A finale that items are placed on: frame 1 shows socket k while its
    // flag is set (only the socket fields are read).
    Stage sockets = {};
};

// Finale clip: its last frame leads, after a delay, to input on, removeAll,
// the record cleared and the controller on "cong".
class FinaleClip : public ql::Clip {
public:
    explicit FinaleClip(FinaleSpec spec);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const FinaleSpec& spec);

private:
    FinaleSpec spec_;
};

struct OpenerSpec {
    std::string openFlag = {};                // set (not recorded) at the click; set on frame 1: straight to the last frame
    std::vector<std::string> armedWhen = {};  // flags a showing needs before `child` listens
    int inputOffFrame = 2;
    int inputOnFrame = 0;                // 0: input stays as it is
    Ending ending = {};
    std::string child = "mv";            // the part that is clicked
};

// Click opener: a click on its child sets its flag and plays it open from
// frame 2; once open it shows its last frame (offering what is still there).
class ClickOpener : public ql::Clip {
public:
    explicit ClickOpener(OpenerSpec spec);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const OpenerSpec& spec);
    void mvfunc(ql::Event&);
    const OpenerSpec& spec() const { return spec_; }

protected:
    void onFrameEntered() override;

private:
    OpenerSpec spec_;
};

// Shows socket k of `box` exactly while flag prefix + k is set.
void showSockets(ql::Clip& box, const Stage& sockets);

// Marks a touchable area with the hand cursor.
class HandCursorClip : public ql::Clip {
public:
    HandCursorClip();
    static void describe(ql::SceneRefs&, const std::string&) {}  // names nothing
};

// Shows the frame of the language index (Data::langvar).
class CaptionClip : public ql::Clip {
public:
    CaptionClip();
    static void describe(ql::SceneRefs& r, const std::string& symbol);
};

// One line of a caption that follows a clip of its view: shown from the
// clip's frame `from` on, once every flag of `when` is set.
struct CaptionLine {
    CaptionLine(int from = 1, int frame = 1, std::vector<std::string> when = {})
        : from(from), frame(frame), when(std::move(when)) {}
    int from = 1;
    int frame = 1;  // the caption's frame that holds the line
    std::vector<std::string> when;
};

struct CaptionSpec {
    CaptionSpec(std::string follows = {}, std::vector<CaptionLine> lines = {})
        : follows(std::move(follows)), lines(std::move(lines)) {}
    std::string follows;             // instance name of a sibling clip
    std::vector<CaptionLine> lines;  // the last that holds is shown; none: hidden
};

// A view's caption that says what state its clip is in, frame by frame, so
// that a change (a snake that rises, a lock that opens) is told as it happens.
// It takes no input. Kept in the view, not in the clip, so a room's small copy
// of the clip carries no text.
class StateCaption : public ql::Clip {
public:
    explicit StateCaption(CaptionSpec spec);
    static void describe(ql::SceneRefs& r, const std::string& symbol, const CaptionSpec& spec);

private:
    void follow(ql::Event&);
    void follow();
    CaptionSpec spec_;
    bool missingLogged_ = false;
};

// Stops on frame 1 and takes no input, so touches reach what lies under it.
class PassThroughClip : public ql::Clip {
public:
    PassThroughClip();
    static void describe(ql::SceneRefs&, const std::string&) {}  // names nothing
};

// The usual one-stage target: the hit flag plays it on from frame 2 with
// input off, input comes back on `inputOn`, and its last frame offers `product`.
TargetSpec plainTarget(const std::string& hitFlag, int inputOn, Offer product);

// The usual socket box: children c1..c<count> show as flags flagPrefix1.. are
// set; once solvedFlag is set it plays on from frame 2 with input off, input
// comes back on `inputOn`, and its last frame ends with `ending`,
//     socketTarget({.flagPrefix = "ball_hit", .count = 3, .solvedFlag = "ballhitsolved", .inputOn = 15})
struct SocketTarget {
    std::string flagPrefix = {};
    int count = 0;
    std::string solvedFlag = {};
    int inputOn = 0;
    Ending ending = {};
};
TargetSpec socketTarget(SocketTarget box);

}  // namespace inventory
