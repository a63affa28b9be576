// ql-replay: plays a replay script (or seeded random input) headless, on
// virtual time, through the real input path.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/sound.hpp"
#include "replay.hpp"
#include "registrars.hpp"
#include "session.hpp"

namespace fs = std::filesystem;

namespace {
void usage() {
    std::fprintf(stderr,
                 "usage: ql-replay [--shots DIR] [--echo] [--root DIR] SCRIPT\n"
                 "       ql-replay --monkey EVENTS [--seed N] (--module FILE | --app) [--root DIR]\n"
                 "SCRIPT starts with 'module FILE' (a scene file, relative to the root folder) or 'app'.\n"
                 "Saves go to a fresh scratch folder, removed at the end, unless QL_DATA_DIR names one.\n");
}
}  // namespace

// Exit codes: 2 for bad usage or a script that cannot be read or has no target, 1 for a failed
// start, script or monkey run, 0 otherwise.
int main(int argc, char** argv) {
    std::string script, shots, root = QL_SOURCE_DIR, moduleFile;
    bool echo = false, app = false;
    // Doubles as the mode switch: below 0 means play a script, so --monkey 0 is still a monkey
    // run, with no events.
    long monkeyEvents = -1;
    unsigned long long seed = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Exits with 2 when the value is missing, so the callers can use the result unchecked.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--shots") shots = next();
        else if (a == "--echo") echo = true;
        else if (a == "--root") root = next();
        else if (a == "--monkey") monkeyEvents = std::strtol(next().c_str(), nullptr, 10);
        else if (a == "--seed") seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--module") moduleFile = next();
        else if (a == "--app") app = true;
        else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else if (script.empty()) script = a;
        else {
            usage();
            return 2;
        }
    }
    // Set before the session exists so that loading the module is quiet too.
    if (!echo) ql::setLogQuiet(true);

    std::string text;
    if (monkeyEvents < 0) {
        if (script.empty()) {
            usage();
            return 2;
        }
        if (!ql::readFile(script, text)) {
            std::fprintf(stderr, "cannot read %s\n", script.c_str());
            return 2;
        }
        auto target = ql::replay::scriptTarget(text);
        if (!target) {
            std::fprintf(stderr, "%s: the first line must be 'module FILE' or 'app'\n", script.c_str());
            return 2;
        }
        // The script's first line overrides --app and --module given on the command line.
        app = target->app;
        moduleFile = target->module;
    }
    // The default folder is named after the script: levels/one.replay gives screenshots/one under
    // the build folder, and a run without a script gives screenshots/monkey.
    if (shots.empty()) shots = (fs::path(QL_BUILD_DIR) / "screenshots" / fs::path(script.empty() ? "monkey" : script).stem()).string();

    // Declared before the session so that it is destroyed after it, and the folder outlasts
    // whatever the session still writes while closing.
    ql::replay::ScratchDataDir dataDir;
    ql::replay::Session session(root, programRegistrar());
    std::string error;
    bool ok = app ? session.startApp(error) : session.startModule(moduleFile, error);
    if (!ok) {
        std::fprintf(stderr, "ql-replay: %s\n", error.c_str());
        return 1;
    }
    auto& driver = session.driver();
    driver.setScreenshotDir(shots);
    driver.setEcho(echo);
    if (monkeyEvents >= 0) {
        driver.monkey(seed, int(monkeyEvents));
        // Monkey runs look for faults once, at the end; the seed in the message lets the run be
        // repeated.
        if (auto faults = driver.faults(); !faults.empty()) {
            std::fprintf(stderr, "FAILED monkey: %zu engine faults with seed %llu, the first: %s\n", faults.size(),
                         seed, faults[0].c_str());
            return 1;
        }
        std::printf("monkey: %ld events with seed %llu, no crash, no engine fault\n", monkeyEvents, seed);
        return 0;
    }
    if (!driver.runScript(text, script, error)) {
        std::fprintf(stderr, "FAILED %s\n", error.c_str());
        return 1;
    }
    // runScript looks at log lines added by its own script lines. This goes through the whole log,
    // so it also finds a fault recorded before the first of them.
    if (auto faults = driver.faults(); !faults.empty()) {
        std::fprintf(stderr, "FAILED %s: %zu engine faults, the first: %s\n", script.c_str(), faults.size(),
                     faults[0].c_str());
        return 1;
    }
    std::printf("ok %s\n", script.c_str());
    return 0;
}
