// Replay scripts of the test app (tests/data/host/): they need the test
// levels, so they play here rather than in ql-replay, which plays
// tests/walkthroughs/host_*.replay on the shipped catalogue.
#include "host_fixture.hpp"
#include "ql/loader.hpp"
#include "replay.hpp"
#include "test_levels.hpp"

namespace fs = std::filesystem;

namespace {

class Replay : public HostTest {
protected:
    void play(const fs::path& script) {
        std::string text;
        ASSERT_TRUE(ql::readFile(script.string(), text)) << script;
        makeRuntime();
        ql::replay::Driver driver(rt());
        driver.setAppMode(true);
        driver.setScreenshotDir((fs::current_path() / "screenshots" / script.stem()).string());
        launchApp();
        std::string error;
        EXPECT_TRUE(driver.runScript(text, script.filename().string(), error)) << error;
    }
    static fs::path testScript(const char* name) { return fs::path(QL_TEST_DATA) / "host" / name; }
};

TEST_F(Replay, PlainLevelQuitMidDragLeavesNothingRunning) {
    publishTestApp();
    play(testScript("app_plain_level.replay"));
    EXPECT_TRUE(sound().playing().empty());
    EXPECT_FALSE(rt().dragged());
    const int ticks = testLevelProbe().ticks;
    EXPECT_EQ(ticks, 2);
    advance(3000);
    clickAt(400, 300);
    EXPECT_EQ(testLevelProbe().ticks, ticks);
    EXPECT_FALSE(rt().stage().hasAnyHandler(ql::Ev::PointerMove));
}

TEST_F(Replay, GameMcLevelAndAMissingLevelFile) {
    publishTestApp();
    play(testScript("app_gamemc_level.replay"));
}

}  // namespace
