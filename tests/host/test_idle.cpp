// The shipped app idle in each built level, playing and paused: the picture
// is drawn again at most once a second (when the clock moves), and the
// running clock is seen to move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "host/app.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"
#include "session.hpp"

namespace fs = std::filesystem;

namespace {

bool startShippedApp(ql::Runtime& rt, std::string& error) { return host::startApp(rt, host::AppOptions{}, error); }

struct IdleCase {
    const char* level;
    int menuX;           // its icon on the first menu page (y 170)
    const char* play;    // the title screen's play button
    const char* pause;   // the pause button in play
};

// Frames drawn while the app runs `seconds` of virtual time frame by frame.
int drawsOver(ql::Runtime& rt, ql::Renderer& r, int seconds) {
    int draws = 0;
    for (int t = 0; t < seconds * 1000; t += 1000 / 24) {
        rt.advance(1000 / 24);
        draws += r.renderIfChanged(rt.stage());
    }
    return draws;
}

TEST(Idle, EachLevelDrawsOnlyWhenItsClockMoves) {
    const IdleCase cases[] = {
        {"Tarnwick", 190, "level.play_btn", "level.pausebut"},
        {"Olvenrise", 350, "level.play_btn", "level.pausebut"},
        {"Brisdane", 480, "level.gameMc.playbtn", "level.gameMc.pausebut"},
        {"Vestabel", 600, "level.gameMc.playbtn", "level.gameMc.pausebut"},
    };
    const fs::path data = fs::temp_directory_path() / ("ql_idle_" + std::to_string(::getpid()));
    ::setenv("QL_DATA_DIR", data.c_str(), 1);
    constexpr int kSeconds = 4;
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.level);
        fs::remove_all(data);
        ql::replay::Session session(QL_SOURCE_DIR, {{}, startShippedApp});
        std::string error;
        ASSERT_TRUE(session.startApp(error)) << error;
        const std::string into = std::string("app\nwait 5100\nclick menu.continue_btn\nclick ") +
                                 std::to_string(c.menuX) + " 170\nwait 3000\nclick " + c.play +
                                 "\nmove 790 470\nwait 1500\n";
        ASSERT_TRUE(session.driver().runScript(into, c.level, error)) << error;
        ql::Runtime& rt = session.runtime();
        ql::Renderer r;
        r.renderIfChanged(rt.stage());
        int playing = drawsOver(rt, r, kSeconds);
        EXPECT_LE(playing, kSeconds) << "in play";
        EXPECT_GE(playing, kSeconds - 1) << "the clock was not seen to move";

        ASSERT_TRUE(session.driver().runScript(std::string("app\nclick ") + c.pause + "\nmove 790 470\nwait 1500\n",
                                               c.level, error))
            << error;
        r.renderIfChanged(rt.stage());  // the pause screen itself
        int paused = drawsOver(rt, r, kSeconds);
        EXPECT_LE(paused, kSeconds) << "paused";
    }
    fs::remove_all(data);
}

}  // namespace
