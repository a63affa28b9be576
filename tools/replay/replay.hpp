#pragma once
// The replay driver: plays a script of player actions through the real
// input path on virtual time, and checks what the game shows.
//
//   click PATH | press PATH | release | move PATH | drag PATH onto PATH
//   click X Y  | press X Y  | move X Y            (stage coordinates)
//   type "TEXT" | key NAME | wait MS | screenshot FILE.png
//   expect label PATH LABEL | expect frame PATH N | expect visible PATH
//   expect hidden PATH | expect text PATH "TEXT" | expect flag NAME [true|false]
//   expect sound CLASS [COUNT] | expect log "TEXT"
//
// A script line that logs an engine fault fails, as a failed expectation
// does (ql-replay also fails a run, a monkey run too, on a fault logged at
// the load): a level whose data and scene disagree plays on, so only the
// log shows it.
//
// PATH is a dotted list of instance names from the root of the module under
// test ("root" or "." is the root itself); in app mode it starts with `menu`
// or `level`. The root may answer special paths such as `slot:i5`.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ql/geometry.hpp"
#include "ql/log.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"

namespace ql::replay {

// Time a player needs between two actions; deferred work of a few
// milliseconds runs in it.
constexpr TimeMs kActionGapMs = 50;
// The longest `wait` a script may ask for.
constexpr TimeMs kMaxWaitMs = 3600 * 1000;

class Driver {
public:
    explicit Driver(Runtime& rt);

    // Module-alone mode: paths start at this root.
    void setRoot(std::shared_ptr<Clip> root) { root_ = std::move(root); }
    // App mode: `menu` and `level` name the menu's and the level's roots.
    void setAppMode(bool on) { app_ = on; }
    void setScreenshotDir(std::string dir) { shotDir_ = std::move(dir); }
    void setEcho(bool on) { echo_ = on; }

    // Runs one line; false with a message on a failed expectation or a bad
    // line (an engine fault it logs is runScript's to judge).
    bool runLine(const std::string& line, std::string& error);
    // Runs a whole script; stops at the first failure ("name:N: line" + why).
    bool runScript(const std::string& text, const std::string& name, std::string& error);
    // Seeded random input: clicks, presses, releases, moves and waits.
    void monkey(std::uint64_t seed, int events);
    // Engine faults logged since the driver was made.
    std::vector<std::string> faults() const;

    Clip* resolve(const std::string& path, std::string& why) const;
    // A stage point where the clip itself (or a clip inside it) takes the pointer.
    bool pointOn(Clip* c, Point& out, std::string& why) const;
    Runtime& runtime() { return rt_; }

private:
    Clip* appRoot(const std::string& which) const;
    // Whether the module's scene places a clip at this path on any frame
    // (false with why: a typo, not a clip that is merely not shown now).
    bool sceneNames(const std::string& path, std::string& why) const;
    void gap();
    // The first engine fault among the log lines from index `logged` on, if any.
    bool faultSince(size_t logged, std::string& why) const;
    bool act(const std::vector<std::string>& w, std::string& error);
    bool expect(const std::vector<std::string>& w, std::string& error);
    Runtime& rt_;
    std::shared_ptr<Clip> root_;
    bool app_ = false;
    bool echo_ = false;
    std::string shotDir_ = ".";
    std::unique_ptr<Renderer> shooter_;  // made at the first screenshot
    LogCapture log_;
};

// Whether a log line reports an engine fault: what the loader and the
// engines log when a level's data and scene disagree.
bool isEngineFault(std::string_view line);

// Splits a script line into words; "quoted text" is one word.
std::vector<std::string> splitWords(const std::string& line);
// Effectively shown: it and every ancestor visible, and on the stage.
bool shown(const Clip& c);

}  // namespace ql::replay
