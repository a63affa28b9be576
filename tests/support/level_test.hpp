#pragma once
// The gtest fixture for one level of either engine: a scratch save folder,
// the level loaded alone in a replay session (recorded sound, virtual time),
// script lines played through the real input path, flags queried by name,
// and the log since the load checked for engine faults. BoardLevelTest
// (board_level_test.hpp) and InventoryLevelTest (inventory_level_test.hpp)
// add each engine's own handles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ql/log.hpp"
#include "ql/sound.hpp"
#include "replay.hpp"
#include "session.hpp"

namespace qltest {

// The lines of `log` that report an engine fault (as the replay driver judges them).
inline std::vector<std::string> engineFaults(const ql::LogCapture& log) {
    std::vector<std::string> out;
    for (auto& line : log.lines())
        if (ql::replay::isEngineFault(line)) out.push_back(line);
    return out;
}

class LevelTest : public ::testing::Test {
protected:
    using Register = void (*)(ql::ModuleRegistry&);
    // scene: the level's file, relative to the source folder.
    LevelTest(std::string name, Register registerLevel, std::string scene)
        : name_(std::move(name)), register_(registerLevel), scene_(std::move(scene)) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        dataDir = fs::temp_directory_path() / (name_ + "-test-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("QL_DATA_DIR", dataDir.c_str(), 1);
        reload();
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dataDir);
    }

    // Loads the level afresh (a new runtime); the log starts again too.
    void reload() {
        session.reset();
        log = std::make_unique<ql::LogCapture>();
        session = std::make_unique<ql::replay::Session>(QL_SOURCE_DIR, ql::replay::Registrar{register_});
        std::string error;
        ASSERT_TRUE(session->startModule(scene_, error)) << error;
    }

    // Runs script lines (the replay language); fails the test at the first bad one.
    void play(const std::string& lines) {
        std::string error;
        ASSERT_TRUE(session->driver().runScript(lines, name_, error)) << error;
    }
    void click(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) play("click " + path);
    }

    // For each moment: a fresh load, the moment's set-up, then the home button's unload;
    // afterwards no sound plays, no drag is held, the stage is empty, input reaches
    // nothing and the level's clips are gone.
    void expectQuitLeavesNothingRunning(const std::vector<std::pair<const char*, std::function<void()>>>& moments) {
        for (auto& [what, setup] : moments) {
            SCOPED_TRACE(what);
            reload();
            setup();
            std::weak_ptr<ql::Clip> level = session->module()->rootShared();
            session->unloadModule();
            rt().advance(6000);
            EXPECT_TRUE(audio().playing().empty());
            EXPECT_EQ(rt().dragged(), nullptr);
            EXPECT_EQ(rt().stage().numChildren(), 0);
            rt().pointerDown(400, 240);
            rt().pointerUp(400, 240);
            rt().advance(1000);
            EXPECT_TRUE(level.expired());
        }
    }

    ql::Runtime& rt() { return session->runtime(); }
    ql::Clip& root() { return *session->module()->root(); }
    ql::RecordingBackend& audio() {
        return dynamic_cast<ql::RecordingBackend&>(rt().service<ql::SoundSystem>()->backend());
    }
    // The clip at a script path (nullptr when there is none).
    ql::Clip* at(const std::string& path) {
        std::string why;
        return session->driver().resolve(path, why);
    }
    int frameOf(const std::string& path) {
        ql::Clip* c = at(path);
        return c ? c->currentFrame() : -1;
    }
    std::string label() { return root().currentLabel(); }
    // A flag of the level; one it does not have fails the test.
    bool flag(const std::string& name) {
        auto v = root().queryFlag(name);
        EXPECT_TRUE(v.has_value()) << "the level has no flag " << name;
        return v.value_or(false);
    }
    // Engine faults logged since the load (or the last reload).
    std::vector<std::string> faults() const { return engineFaults(*log); }

    std::filesystem::path dataDir;
    std::unique_ptr<ql::LogCapture> log;  // from before the load
    std::unique_ptr<ql::replay::Session> session;

private:
    std::string name_;
    Register register_;
    std::string scene_;
};

}  // namespace qltest
