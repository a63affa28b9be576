/*
 * Two small level modules for the host tests, made of clips whose frame scripts stop the timeline
 * and wire buttons to jump between frames. Entering page1 of the plain level starts music, an
 * interval and a stage listener, and lets the key be dragged, so a test can quit with all of them
 * active. The counts go into one probe that outlives the clips, to be compared before and after a
 * level goes. registerHostTestLevels adds both modules to the caller's registry.
 */
#include "test_levels.hpp"

#include "ql/runtime.hpp"
#include "ql/sound.hpp"

namespace {

// A button the scene lacks is skipped without an error. The handler keeps its own copy of fn.
void onClick(ql::Clip* owner, const char* button, std::function<void()> fn) {
    if (ql::Clip* b = owner->child(button)) b->on(ql::Ev::Click, owner, button, [fn](ql::Event&) { fn(); });
}

class HostLevelPlain : public ql::Clip {
public:
    HostLevelPlain() {
        addFrameScript("start", [this] {
            stop();
            ++testLevelProbe().starts;
            onClick(this, "play_btn", [this] { gotoAndStop("page1"); });
            onClick(this, "help_btn", [this] { gotoAndStop("help"); });
        });
        addFrameScript("help", [this] {
            stop();
            onClick(this, "back_btn", [this] { gotoAndStop("start"); });
        });
        addFrameScript("page1", [this] {
            stop();
            ql::playSound(*this, "soundBg", 0, 1000);
            interval(1000, [] { ++testLevelProbe().ticks; });
            runtime()->stage().on(ql::Ev::PointerMove, this, "stageMove", [](ql::Event&) { ++testLevelProbe().stageMoves; });
            // Click to pick the key up, click again to put it down.
            ql::Clip* key = child("key");
            key->on(ql::Ev::Click, this, "key", [this, key](ql::Event&) {
                // The choice depends on whether the runtime is dragging anything at all, not on
                // this key.
                if (runtime()->dragged()) runtime()->stopDrag();
                else runtime()->startDrag(key, true);
            });
            onClick(this, "next_btn", [this] { gotoAndStop(4); });
        });
        // This script does not stop the timeline itself; it relies on being reached through
        // gotoAndStop(4) from page1.
        addFrameScript(4, [this] { onClick(this, "win_btn", [this] { gotoAndStop("cong"); }); });
        addFrameScript("cong", [this] { stop(); });
    }
};

class HostLevelGame : public ql::Clip {
public:
    HostLevelGame() {
        addFrameScript("main", [this] {
            stop();
            onClick(this, "help_btn", [this] { gotoAndStop("help"); });
        });
        addFrameScript("help", [this] {
            stop();
            onClick(this, "back_btn", [this] { gotoAndStop("main"); });
        });
    }
};

class HostGameMc : public ql::Clip {
public:
    HostGameMc() {
        addFrameScript(1, [this] {
            stop();
            ++testLevelProbe().starts;
            onClick(this, "next_btn", [this] { nextFrame(); });
        });
    }
};

}  // namespace

TestLevelProbe& testLevelProbe() {
    // Built on the first call and shared by the whole process. Nothing here resets it, so counts
    // add up until a caller clears them.
    static TestLevelProbe probe;
    return probe;
}

void registerHostTestLevels(ql::ModuleRegistry& reg) {
    ql::ModuleDef plain;
    plain.name = "HostLevelPlain";
    plain.cls<HostLevelPlain>("HostLevelPlain");
    plain.onCreate = [](ql::Module& m) { m.ext<ql::SoundLibrary>().add("soundBg", ql::SoundRecipe::music(11)); };
    reg.add(std::move(plain));

    ql::ModuleDef game;
    game.name = "HostLevelGame";
    game.cls<HostLevelGame>("HostLevelGame");
    game.cls<HostGameMc>("HostGameMc");
    reg.add(std::move(game));
}
