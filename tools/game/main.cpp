// The game: the shell in a window, or, with no display, a headless
// demonstration that plays a replay script and writes screenshots.
//
//   quenlow [--fullscreen] [--module FILE] [--quit-after MS] [--screenshot FILE]
//           [--headless] [--shots DIR] [--root DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "registrars.hpp"
#include "session.hpp"
#ifdef QL_WITH_WINDOW
#include "audio_sdl.hpp"
#include "ql/sound.hpp"
#include "window.hpp"
#endif

namespace fs = std::filesystem;

namespace {

// The defaults serve a run without arguments. An empty module means the whole app. The
// demonstration reads root and shots; the other fields affect the windowed run, apart from
// headless, which picks between the two.
struct Options {
    std::string root = QL_SOURCE_DIR;
    std::string shots = (fs::path(QL_BUILD_DIR) / "demo-screenshots").string();
    std::string module;  // one module alone instead of the app
    std::string screenshot;
    long quitAfter = 0;
    bool fullscreen = false;
    bool headless = false;
};

int demo(const Options& o) {
    std::printf("No display found: playing a headless demonstration; screenshots go to %s\n", o.shots.c_str());
    // Shows the message before the run starts, even when stdout is a buffered pipe.
    std::fflush(stdout);
    std::string script = (fs::path(o.root) / "tools/game/demo.replay").string();
    std::string text, error;
    if (!ql::readFile(script, text)) {
        std::fprintf(stderr, "cannot read %s\n", script.c_str());
        return 1;
    }
    // The script's own first line picks the app or a module to start, so --module has no effect
    // here.
    auto target = ql::replay::scriptTarget(text);
    ql::replay::Session session(o.root, programRegistrar());
    bool ok = target && (target->app ? session.startApp(error) : session.startModule(target->module, error));
    if (!ok) {
        std::fprintf(stderr, "demo: %s\n", error.c_str());
        return 1;
    }
    // Echoed lines go through the log, so it must not be quiet when the script runs.
    ql::setLogQuiet(false);
    session.driver().setScreenshotDir(o.shots);
    session.driver().setEcho(true);
    if (!session.driver().runScript(text, script, error)) {
        std::fprintf(stderr, "demo stopped: %s\n", error.c_str());
        return 1;
    }
    std::printf("Demonstration finished; screenshots are in %s\n", o.shots.c_str());
    return 0;
}

#ifdef QL_WITH_WINDOW
int windowed(const Options& o) {
    auto audio = ql::openSdlAudio();
    ql::replay::Session session(o.root, programRegistrar(), audio);
    std::string error;
    bool ok = o.module.empty() ? session.startApp(error) : session.startModule(o.module, error);
    if (!ok) {
        std::fprintf(stderr, "quenlow: %s\n", error.c_str());
        return 1;
    }
    auto& rt = session.runtime();
    // May be null when the runtime has no sound service, hence the checks here and in onPause.
    auto* sound = rt.service<ql::SoundSystem>();
    if (sound) sound->setStartWhenReady(true);  // a press never waits for a level's music
    if (!o.screenshot.empty()) {
        // A folder that cannot be made does not throw here, since the error goes into ec and the
        // window still opens.
        std::error_code ec;
        fs::create_directories(fs::path(o.screenshot).parent_path(), ec);
    }
    ql::WindowOptions w;
    w.title = "Quenlow";
    w.fullscreen = o.fullscreen;
    w.quitAfterMs = o.quitAfter;
    w.screenshotOnExit = o.screenshot;
    // Captures the plain pointer, which holds because session outlives the runWindow call that
    // uses the callback.
    w.onPause = [sound](bool paused) {
        if (sound) sound->setPaused(paused);
    };
    return ql::runWindow(rt, w);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on, so the value is not read again as an option. At the end of the line it gives
        // an empty string: a last --quit-after becomes 0.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--root") o.root = next();
        else if (a == "--shots") o.shots = next();
        else if (a == "--module") o.module = next();
        else if (a == "--screenshot") o.screenshot = next();
        else if (a == "--quit-after") o.quitAfter = std::strtol(next().c_str(), nullptr, 10);
        else {
            std::fprintf(stderr, "quenlow: unknown option %s\n", a.c_str());
            return 2;
        }
    }
#ifdef QL_WITH_WINDOW
    // The demonstration is the fallback for --headless, for a missing display and for a build
    // without window support.
    if (!o.headless && ql::displayAvailable()) return windowed(o);
#endif
    return demo(o);
}
