#pragma once
// What an inventory level gives the engine: its items, views, navigation,
// drop rules and forms, as data. A level fills a LevelDef and calls
// registerLevel in its register<Name> function.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ql/module.hpp"

namespace inventory {

constexpr int kSlots = 49;          // inventory slots i1..i49
constexpr double kWindowH = 450;    // visible height of the slot panel
std::string itemId(int item);       // "i" + item number
int itemOfId(const std::string& id);  // 0 when not "i" + a number >= 1

// Where the navigation click and the drag release listen.
enum class ListenerForm { Stage, Controller };
// Play again: the level root to its frame 2, or the controller to "start".
// Either way play again ends on a fresh start screen.
enum class RestartForm { Root, Controller };
// Room and zoom frames: recording (currentlabel, "labelname", "saved") or plain.
enum class ViewFrames { Recording, Plain };

enum class ViewKind { Room, Zoom, Inner };
struct View {
    View(ViewKind kind = ViewKind::Room, std::string label = {}, std::string back = {},
         std::vector<std::string> sets = {}, bool script = true, std::optional<bool> saved = std::nullopt)
        : kind(kind), label(std::move(label)), back(std::move(back)), sets(std::move(sets)), script(script),
          saved(saved.value_or(kind == ViewKind::Zoom)) {}
    ViewKind kind = ViewKind::Room;
    std::string label;              // "main1", "zoom4", "iner1"
    std::string back;               // where downbtn leads (zoom views; rooms that set one)
    std::vector<std::string> sets;  // flags set each time the view is shown (clues)
    bool script = true;             // false: a room frame with no script (recording form)
    bool saved = false;             // recording form: also writes "saved" (zoom views unless told)
};

// Closing an inner view while the slot `lastobj` holds `item` and `flag` is
// set removes `removes` from the inventory.
struct SpentRule {
    int item = 0;
    std::string flag;
    int removes = 0;
};
// Once: every rule is tested against the item that opened the view, so several
// rules may spend several items. EachRule: every rule tests what the slot holds
// at that moment, so an item that a removal moves down into it meets the rules
// after it.
enum class SpentReading { Once, EachRule };

enum class DropShape {
    Plain,     // slot freed; flag; target plays on from its next state; compaction
    Step,      // as Plain, but the target goes to its next state and stops
    Socket,    // like items fill a box's sockets; full box moves on after a delay
    HideOnly,  // slot hidden, kept; flag; target plays on; the clip decides later
};

// One place a drop can land: the clip (dotted path below the controller)
// whose state is tested and that reacts, and the hit flag it sets.
struct DropTarget {
    std::string path;
    std::string hitFlag;  // unused for Socket rules
};

struct Sockets {
    std::string flagPrefix = {};   // socket k is filled when flagPrefix + k is set ("stone_hit")
    std::string childPrefix = "i";  // socket k is the box's child childPrefix + k
    int count = 0;
    // Empty: like items fill the first free socket. Otherwise socket k takes
    // only itemPerSocket[k-1].
    std::vector<int> itemPerSocket = {};
    std::string solvedFlag = {};   // set when every socket is filled
    bool playOn = true;       // full box: play on from its next state, or go there and stop
    int delayMs = 300;
};

struct DropRule {
    DropShape shape = DropShape::Plain;
    std::string view = {};          // label the controller shows
    std::vector<int> items = {};    // item numbers the rule takes
    // Tried in order; the first whose hit flag is false, whose state matches
    // and that the dropped slot overlaps takes the item.
    std::vector<DropTarget> targets = {};
    std::string state = {};         // "" : the target stands on frame 1; else its current label ("s3")
    // The overlap is tested against this clip (path below the controller)
    // instead of the target: a named child of the target, or the clip that
    // holds several targets (the tree of three nails).
    std::string hitArea = {};
    Sockets sockets = {};           // Socket rules: targets[0] is the box
    bool compact = false;           // HideOnly: the kept slot's rule still runs the compaction
    std::vector<std::string> needs = {};  // flags that must all be set before the rule applies
};

// The usual rule: one item dropped on one target, by name,
//     dropOn({.view = "zoom3", .item = 2, .target = "tree", .hitFlag = "hammer_hit1"})
struct OneDrop {
    std::string view;
    int item = 0;
    std::string target;
    std::string hitFlag;
    std::string state = {};  // see DropRule::state
    DropShape shape = DropShape::Plain;
    std::string hitArea = {};
    std::vector<std::string> needs = {};
};
DropRule dropOn(OneDrop d);

// The sounds every inventory level has.
struct LevelSounds {
    std::uint32_t musicSeed = 0;  // key, tempo and tune of "soundBg"
    double chimePitch = 1.0;      // "itemcollect"
    double whooshPitch = 1.0;     // "arrowsnd"
};

struct LevelDef {
    std::string rootSymbol;                  // the level root's symbol (answers test queries)
    std::string controllerSymbol = "GameMc"; // the symbol placed as gameMc
    ListenerForm listeners = ListenerForm::Stage;
    RestartForm restart = RestartForm::Root;
    ViewFrames viewFrames = ViewFrames::Recording;
    std::vector<std::string> itemNames;      // hover name of item k at [k-1]
    std::vector<View> views;
    std::map<int, std::string> innerViews;   // item number -> inner-view label
    std::vector<SpentRule> spentRules;       // tested in order on closeBtn
    SpentReading spentReading = SpentReading::Once;
    std::vector<DropRule> drops;             // tested in order; at most one applies
    // The flags that only the level's code sets or reads; what its data sets
    // (taken, hit and socket flags, solved flags, clues) is declared from it.
    std::vector<std::string> flags;
    std::vector<std::string> keptOnResets;   // flags that the win screen and play again leave alone
    LevelSounds sounds;
};

// Registers the engine's classes (shared clips, the controller unless the
// level registered its own subclass under controllerSymbol, the root) and
// installs the level's data, Data and sounds when the module is made (before any
// onCreate the level set, which still runs). Checks the data against the
// scene and logs each fault.
void registerLevel(ql::ModuleDef& def, LevelDef level);
// What the level data names in its scene (the controller's labels, drop
// targets, sockets) and the flags it sets.
void describe(ql::SceneRefs& r, const LevelDef& level);
// The clips every inventory level shares: containermc, soundMc,
// Symbol130_37 (pause panel) and Symbol39_41 (the Stick pickup).
void registerSharedClasses(ql::ModuleDef& def);

// The level data of a module (nullptr when it is not an inventory level).
const LevelDef* levelOf(ql::Module& m);

}  // namespace inventory
