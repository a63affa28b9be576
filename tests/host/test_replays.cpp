// Replay scripts played on the host: tests/data/host/ with the test levels,
// and tests/walkthroughs/host_*.replay with the shipped catalogue.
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

// The walkthroughs run here on a copy of Publish/ with the menu published,
// as the build publishes it.
TEST_F(Replay, ShippedWalkthroughs) {
    const fs::path source(QL_SOURCE_DIR);
    fs::copy(source / "Publish", appDir / "Publish", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    publishMenu();
    int played = 0;
    for (auto& entry : fs::directory_iterator(source / "tests/walkthroughs")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("host_", 0) != 0 || entry.path().extension() != ".replay") continue;
        SCOPED_TRACE(name);
        play(entry.path());
        ++played;
    }
    EXPECT_GE(played, 1);
}

}  // namespace
