#pragma once
// A gtest fixture for one inventory-engine level: a scratch save folder, the
// level loaded alone in a replay session, and helpers to play script lines and
// read the controller, its flags and the save record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "inventory/inventory.hpp"
#include "ql/log.hpp"
#include "replay.hpp"
#include "session.hpp"

namespace qltest {

class InventoryLevelTest : public ::testing::Test {
protected:
    InventoryLevelTest(std::string name, void (*registerLevel)(ql::ModuleRegistry&), std::string scene)
        : name_(std::move(name)), register_(registerLevel), scene_(std::move(scene)) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        dataDir = fs::temp_directory_path() / (name_ + "-test-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("QL_DATA_DIR", dataDir.c_str(), 1);
        ql::replay::Registrars::registerModules = register_;
        log = std::make_unique<ql::LogCapture>();
        session = std::make_unique<ql::replay::Session>(QL_SOURCE_DIR);
        std::string error;
        ASSERT_TRUE(session->startModule(scene_, error)) << error;
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dataDir);
    }

    // Runs script lines (the replay language); fails the test at the first bad one.
    void play(const std::string& lines) {
        std::string error;
        ASSERT_TRUE(session->driver().runScript(lines, name_, error)) << error;
    }
    inventory::GameMc& game() { return *session->module()->root()->childAs<inventory::GameMc>("gameMc"); }
    inventory::Data& data() { return inventory::Data::of(*session->module()); }
    // A flag of the level (false when undeclared); flags set as a play would have.
    bool flag(const std::string& name) { return data().query(name).value_or(false); }
    void set(std::initializer_list<const char*> names) {
        for (auto* n : names) ASSERT_TRUE(data().setFlag(n)) << n;
    }
    // The frame a clip below the controller shows; -1 when it is absent.
    int frameOf(const std::string& path) {
        ql::Clip* c = game().find(path);
        return c ? c->currentFrame() : -1;
    }
    std::string record(const std::string& key) {
        auto v = game().sharedobj.peek(key);
        return v ? ql::encodeStoreValue(*v) : "(none)";
    }

    // Gives an item as if picked up, then waits out its flight.
    void give(int item, const std::string& takenFlag) {
        game().clickFunction(item, takenFlag);
        session->runtime().advance(800);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<ql::LogCapture> log;  // from before the load
    std::unique_ptr<ql::replay::Session> session;

private:
    std::string name_;
    void (*register_)(ql::ModuleRegistry&);
    std::string scene_;
};

}  // namespace qltest
