// The runtime probe module: a tiny escape room that uses every timeline and
// event rule the levels rely on. Driven by tests/walkthroughs/probe.replay.
#include <map>
#include <string>

#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"

namespace {

// Runs the room as three labelled frames: "start" leads to "room" through the go button, a
// successful drop of the key on the lock leads to "end", and the again button returns to "start".
// Flags and counters live here rather than in the frames, so they last across these jumps until
// onAgain resets them.
class Probe : public ql::Clip {
public:
    Probe() {
        addFrameScript("start", [this] {
            stop();
            setStatus("frame 1, spins " + std::to_string(spins));
            child("go_btn")->on(ql::Ev::Click, this, &Probe::onGo);
        });
        addFrameScript("room", [this] {
            stop();
            // Children of this frame exist before its script runs.
            setStatus(child("dial") && child("key") ? "room ready" : "room missing children");
            child("dial")->on(ql::Ev::Click, this, &Probe::onDial);
            auto* key = child("key");
            key->on(ql::Ev::Press, this, &Probe::onKeyPress);
            key->on(ql::Ev::RollOver, this, &Probe::onKeyOver);
            key->on(ql::Ev::RollOut, this, &Probe::onKeyOut);
            // Listens on this clip, not the key, so onRelease also runs when no drag is under way
            // and has to check for that.
            on(ql::Ev::Release, this, &Probe::onRelease);
            homeX = key->x;
            homeY = key->y;
        });
        addFrameScript("end", [this] {
            stop();
            setStatus("unlocked after " + std::to_string(dialTurns) + " turns");
            child("again_btn")->on(ql::Ev::Click, this, &Probe::onAgain);
        });
    }

    // An unknown name gives nullopt, which a caller can tell apart from a flag that is false.
    std::optional<bool> queryFlag(const std::string& name) const override {
        auto it = flags.find(name);
        if (it == flags.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, bool> flags{{"dial_set", false}, {"unlocked", false}};
    // Raised by Spinner through root(); onAgain leaves it alone, so it keeps counting across
    // replays.
    int spins = 0;
    int dialTurns = 0;

private:
    void setStatus(const std::string& s) {
        if (auto* t = childAs<ql::TextField>("status")) t->text = s;
        ql::logDebug("probe: " + s);  // what the window test reads from the log file
    }
    void onGo(ql::Event&) { gotoAndStop("room"); }
    void onDial(ql::Event& e) {
        // The dial holds on its last frame.
        e.currentTarget->nextFrame();
        ++dialTurns;
        // Worked out afresh on each press: from frame 1, the first press gives frame 2 and false,
        // the second frame 3 and true.
        flags["dial_set"] = e.currentTarget->currentFrame() == 3;
    }
    void onKeyPress(ql::Event& e) {
        dragging = e.currentTarget;
        runtime()->startDrag(dragging, true);
    }
    void onKeyOver(ql::Event&) {
        if (auto* t = childAs<ql::TextField>("hover")) t->text = "Brass key";
    }
    void onKeyOut(ql::Event&) {
        if (auto* t = childAs<ql::TextField>("hover")) t->text = "";
    }
    void onRelease(ql::Event&) {
        if (!dragging || !dragging->onStage()) {
            dragging = nullptr;
            return;
        }
        runtime()->stopDrag();
        auto* lock = child("lock");
        // Must be tested before the key goes home, or the test would use the home position instead
        // of the drop point.
        bool hit = dragging->hitTestObject(lock);
        dragging->x = homeX;
        dragging->y = homeY;
        dragging = nullptr;
        if (hit && flags["dial_set"]) {
            flags["unlocked"] = true;
            lock->gotoAndStop(2);
            // "unlocked" is already true during this delay, while the lock shows its frame 2.
            delay(500, [this] { gotoAndStop("end"); });
        }
    }
    void onAgain(ql::Event&) {
        // Clears the values but keeps the names, so queryFlag still answers false rather than
        // nullopt.
        for (auto& [k, v] : flags) v = false;
        dialTurns = 0;
        gotoAndStop("start");
    }

    ql::Clip* dragging = nullptr;
    double homeX = 0, homeY = 0;
};

class Spinner : public ql::Clip {
public:
    Spinner() {
        // Runs on every wrap of the loop.
        addFrameScript(1, [this] {
            // Under a root that is not a Probe the cast gives null and nothing is counted.
            if (auto* p = dynamic_cast<Probe*>(root())) ++p->spins;
        });
    }
};

// Devices that rest on a frame until touched.
class Still : public ql::Clip {
public:
    Still() {
        addFrameScript(1, [this] { stop(); });
    }
};

}  // namespace

void registerProbe(ql::ModuleRegistry& reg) {
    ql::ModuleDef def;
    def.name = "Probe";
    def.cls<Probe>("Probe");
    def.cls<Spinner>("Spinner");
    def.cls<Still>("Dial");
    def.cls<Still>("Lock");
    reg.add(std::move(def));
}
