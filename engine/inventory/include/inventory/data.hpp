#pragma once
// Data: the state of one loaded inventory level that outlives its views:
// the common settings and the level's flags by name. One object per loaded
// module (Module::ext), so a reloaded level starts fresh.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ql/sound.hpp"

namespace ql {
class Clip;
class Module;
}  // namespace ql

namespace inventory {

class Data {
public:
    Data();

    // The Data of the module that owns the clip (nullptr for a clip of no module).
    static Data* of(const ql::Clip& anyClipOfTheLevel);
    static Data& of(ql::Module& module);

    // Declares the level's flags (all false), in the list's order; a name
    // declared before (puzzlesolved1, open1) moves to its place in the list;
    // a repeat within the list is ignored.
    void declare(const std::vector<std::string>& levelFlags);

    // ---- common settings ----
    std::weak_ptr<ql::Clip> stageIns;  // the controller: what enablefalse/enabletrue switch
    bool gsound = false;               // the music exists (made 200 ms into a play)
    ql::Channel sound;                 // the music loop
    double effectsVolume = 1;                // effects volume, 0 to 1
    bool bgsoundon = false;            // music on
    bool effectsOn = false;           // effects on
    std::int32_t timeCount = 0;        // seconds counted
    std::int32_t langvar = 1;          // language index (caption frame)
    std::string currentlabel = "main1";  // where play begins
    // puzzlesolved1 and open1 are flags (declared for every level).
    bool puzzlesolved1() const { return flag("puzzlesolved1"); }
    bool open1() const { return flag("open1"); }

    // ---- flags ----
    bool declared(std::string_view name) const;
    // An undeclared name is logged and reads false; it is never created.
    bool flag(std::string_view name) const;
    // False (logged) when the name is undeclared.
    bool setFlag(std::string_view name, bool value = true);
    // No log: nullopt for an undeclared name (test queries).
    std::optional<bool> query(std::string_view name) const;
    std::vector<std::string> flagNames() const;  // declaration order

    // Every setting and flag back to its first value, except stageIns,
    // gsound, sound and the flags named by keepOnResets.
    void resets();
    void keepOnResets(const std::vector<std::string>& flagNames);

    // Pointer input of the controller and everything in it: a plain switch.
    // `by` is the clip that turned it off; if that clip goes before turning
    // it on again, the controller turns it back on (restoreInputIfOrphaned).
    void enablefalse(const ql::Clip* by = nullptr);
    void enabletrue();
    bool inputOn() const { return inputOn_; }
    // Called by the controller on every screen change.
    void restoreInputIfOrphaned();

private:
    std::vector<std::string> order_;
    std::map<std::string, bool, std::less<>> flags_;
    std::vector<std::string> kept_;  // flags that resets leaves alone
    bool inputOn_ = true;
    bool offByClip_ = false;
    std::weak_ptr<const ql::Clip> offBy_;
};

}  // namespace inventory
