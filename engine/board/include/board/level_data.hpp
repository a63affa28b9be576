#pragma once
// What a board level tells the engine: its forms, pages, board items, flags,
// drop rules and overlay views. A level builds one BoardSpec and hands it to
// BoardLevel's constructor; code goes only into the named departures.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ql {
class Clip;
}

namespace board {

class BoardLevel;

// Flag, item or instance names, as role data takes them.
using Names = std::vector<std::string>;

// ---- forms ----
enum class Listeners { Timeline, Stage };   // where fun_drop and the catch-all click sound listen
enum class TimerForm { Timed, Untimed };    // timed: timer, muting pause, removeAllFun
enum class WinStep { Keeping, Withdrawing };  // removeAllFun leaves or takes fun_drop off
enum class DragForm { Overlay, Plain };     // fun_drag opens overlay views or not
enum class Suffix { SecondCharacter, LastCharacter };  // "p12" -> "12" / "2"
enum class HotspotTest { SixPage, SevenPage, ArrowOnly };  // pages that set bg_frame; arrow-only: no hotspots

struct Forms {
    Listeners listeners = Listeners::Timeline;
    TimerForm timer = TimerForm::Timed;
    WinStep winStep = WinStep::Keeping;
    DragForm drag = DragForm::Overlay;
    Suffix suffix = Suffix::SecondCharacter;
    HotspotTest hotspots = HotspotTest::SixPage;
};

// ---- board ----
struct BoardItem {
    std::string name;   // the board child and the item's flag stem ("p1" -> "p1_taken")
    std::string hover;  // shown in disptxt while the pointer is over it
    // Taking the item also hides these board items (they are spent) ...
    std::vector<std::string> spendsOnTake = {};
    // ... and sets these flags or fields to the given value.
    std::vector<std::pair<std::string, bool>> flagsOnTake = {};
    // The number of its hover handlers (fun_overN, fun_outN); 0: one more
    // than the item before it. A level whose numbering skips gives the first
    // number after the gap.
    int number = 0;
};

// ---- drop rules ----
// A flag name, fixed ("lens_hitted") or composed with the dragged item's
// suffix: head + suffix + tail ("p" + "1" + "_hitted").
struct FlagName {
    std::string head;
    bool withSuffix = false;
    std::string tail;
    std::string resolve(const std::string& suffix) const { return withSuffix ? head + suffix + tail : head; }
};
inline FlagName fixed(std::string name) { return {std::move(name), false, {}}; }
inline FlagName suffixed(std::string head, std::string tail) { return {std::move(head), true, std::move(tail)}; }

struct Effect {
    enum class Kind {
        SetFlag,        // flag (or field such as close_ban) = value
        HideItem,       // hide the dragged board item
        PlayTarget,     // target plays on from `frame`
        StopTarget,     // target goes to `label` (or `frame`) and stops
        ShowSocket,     // target's child head + suffix (the item's own name when head is empty) shows
        GoToFinalPage,  // the level goes to its final page and stops
        GoTo,           // the level goes to `label` and stops
    };
    Kind kind = Kind::HideItem;
    FlagName flag = {};
    bool value = true;
    int frame = 2;
    std::string label = {};
    // Play, stop and socket effects act on this child of the target (a
    // drawing inside the board that was hit); empty: the target itself.
    std::string child = {};
};
inline Effect setFlag(FlagName f, bool value = true) { return {Effect::Kind::SetFlag, std::move(f), value}; }
inline Effect setFlag(std::string name, bool value = true) { return setFlag(fixed(std::move(name)), value); }
inline Effect hideItem() { return {Effect::Kind::HideItem}; }
inline Effect playTarget(int fromFrame = 2) { return {Effect::Kind::PlayTarget, {}, true, fromFrame}; }
inline Effect stopTarget(int frame) { return {Effect::Kind::StopTarget, {}, true, frame}; }
inline Effect stopTarget(std::string label) { return {Effect::Kind::StopTarget, {}, true, 0, std::move(label)}; }
inline Effect playChild(std::string child, int fromFrame = 2) {
    return {Effect::Kind::PlayTarget, {}, true, fromFrame, {}, std::move(child)};
}
inline Effect showSocket(std::string head = {}) { return {Effect::Kind::ShowSocket, fixed(std::move(head))}; }
inline Effect goToFinalPage() { return {Effect::Kind::GoToFinalPage}; }
inline Effect goTo(std::string label) { return {Effect::Kind::GoTo, {}, true, 0, std::move(label)}; }

// What a matching drop hands to a rule's departure.
struct Drop {
    ql::Clip& item;
    ql::Clip& target;
    const std::string& suffix;
};

struct DropRule {
    std::string view;                // label the level must show
    std::vector<std::string> items;  // accepted board items
    std::string target;              // instance (dotted path) on the main timeline
    int targetFrame = 1;             // the frame the target must stand on
    std::vector<Effect> effects = {};  // in order
    // Once every one of these flags is set, onComplete runs too.
    std::vector<std::string> completeWhen = {};
    std::vector<Effect> onComplete = {};
    // Rules with the same non-zero chain: only the first that matches applies.
    int chain = 0;
    // Code for what the data cannot say; runs after the effects.
    std::function<void(BoardLevel&, const Drop&)> departure = {};
};

// The usual rows. played: the item sets <item>_hitted, leaves the board and
// plays the target (standing on targetFrame) on from fromFrame.
DropRule played(std::string view, std::string item, std::string target, int targetFrame = 1, int fromFrame = 2);
// sockets: items <head>1 .. <head>N each set their _hitted flag, leave the
// board and show their socket in the target; with all in, onComplete runs.
DropRule sockets(std::string view, const std::string& head, int count, std::string target,
                 std::vector<Effect> onComplete);

// ---- overlay views ----
enum class ViewKind {
    Single,        // one board item; pressing hides it
    OpenMulti,     // any item of a set; nothing hidden
    GuardedMulti,  // any item of a set; placed items hidden; close held by a guard
};

// A board item that a close shows again: plainly, or unless it is spent
// (every spentWhen flag set: then hidden). With onlyIf, shown only once
// those flags are set (otherwise left as it is).
struct CloseItem {
    std::string item;
    std::vector<std::string> spentWhen = {};
    std::vector<std::string> onlyIf = {};
};
inline CloseItem plainClose(std::string item) { return {std::move(item)}; }
inline CloseItem spentClose(std::string item, std::vector<std::string> spentWhen,
                            std::vector<std::string> onlyIf = {}) {
    return {std::move(item), std::move(spentWhen), std::move(onlyIf)};
}

struct OverlayView {
    std::string label;               // "z20"
    ViewKind kind = ViewKind::Single;
    std::vector<std::string> items;  // the item, or the set in its order
    std::string savedFrame = {};     // the name its opening frame is saved under ("preFrame3"); views may share one
    std::string closeButton = {};    // "close_btn", "close_btn1", ...
    std::string closeHandler = {};   // "close_fun", "close_fun1", ...
    std::vector<CloseItem> closeShows = {};  // single-item views
    std::string guard = {};          // guarded view: the close guard's name ("close_ban"), a flag the data may set
    std::string rewardTaken = {};    // guarded view: flag set once the reward is taken
    // Multi-item views: the close writes each position of the set it tries
    // (1, 2, ...) to the debug log, then "find pos is :" and the one it shows;
    // with logsEmptySearch also the line alone when none is placed.
    bool logsSearch = false;
    bool logsEmptySearch = false;
};

// ---- the level ----
struct BoardSpec {
    Forms forms = {};
    int roomPages = 1;              // "page1" ... "pageN", stepped by the arrows
    std::string finalPage = {};     // "page5"; empty: none
    int zoomViews = 0;              // "z1" ... "zN" (hotspot btnK leads to "zK")
    int firstZoomView = 1;          // a level whose zoom views start at "z2" has no "z1" (and no btn1)
    std::vector<BoardItem> items = {};   // objarr, and the board's hover order
    // Flags the data does not set itself (see flagsSetBy); all false after set-up.
    std::vector<std::string> flags = {};
    // Flags that a frame sets each time it is shown, by frame label.
    std::map<std::string, std::vector<std::string>> frameFlags = {};
    std::vector<OverlayView> views = {};  // in the order fun_drag tests them
    std::vector<DropRule> rules = {};     // in the order fun_drop tests them
    // Room pickups: items lying in a room page as instances of the item's
    // name on the main timeline, wired by that page's frame script (click
    // handler fun_<item>), by page label.
    std::map<std::string, std::vector<std::string>> roomPickups = {};
    // The end screen's label: playagnbtn leads from it back to "start".
    std::string endScreen = "cong";
};

// The suffix of an item's name in a level of this form ("p12" -> "12" / "2").
std::string itemSuffix(Suffix form, const std::string& itemName);
// Every flag or field the data sets: each item's _taken and take flags, and
// what the drop rules set for each item they accept. The engine declares
// them, so a level lists only the flags its roles and code set.
std::vector<std::string> flagsSetBy(const BoardSpec& spec);

// "l", 1, 3, "_hitted" -> l1_hitted, l2_hitted, l3_hitted.
std::vector<std::string> numbered(const std::string& head, int first, int last, const std::string& tail = {});

}  // namespace board
