// The game: the shell in a window, or, with no display, a headless
// demonstration that plays a replay script and writes screenshots.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "session.hpp"
#ifdef QL_WITH_WINDOW
#include "window.hpp"
#endif

namespace fs = std::filesystem;

namespace {

int demo(const std::string& root, const std::string& shots) {
    std::printf("No display found: playing a headless demonstration; screenshots go to %s\n", shots.c_str());
    std::string script = (fs::path(root) / "tools/game/demo.replay").string();
    std::string text, error;
    if (!ql::readFile(script, text)) {
        std::fprintf(stderr, "cannot read %s\n", script.c_str());
        return 1;
    }
    auto target = ql::replay::scriptTarget(text);
    ql::replay::Session session(root);
    bool ok = target && (target->app ? session.startApp(error) : session.startModule(target->module, error));
    if (!ok) {
        std::fprintf(stderr, "demo: %s\n", error.c_str());
        return 1;
    }
    session.driver().setScreenshotDir(shots);
    session.driver().setEcho(true);
    if (!session.driver().runScript(text, script, error)) {
        std::fprintf(stderr, "demo stopped: %s\n", error.c_str());
        return 1;
    }
    std::printf("Demonstration finished; screenshots are in %s\n", shots.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = QL_SOURCE_DIR;
    std::string shots = (fs::current_path() / "demo-screenshots").string();
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") headless = true;
        else if (a == "--root" && i + 1 < argc) root = argv[++i];
        else if (a == "--shots" && i + 1 < argc) shots = argv[++i];
    }
#ifdef QL_WITH_WINDOW
    if (!headless && ql::displayAvailable()) return ql::runGame(root, argc, argv);
#endif
    (void)headless;
    return demo(root, shots);
}
