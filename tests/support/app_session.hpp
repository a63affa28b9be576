#pragma once
// The whole app (shell, menu and the levels) in a replay session, for tests
// that open a level from the menu the way a player does.
#include <gtest/gtest.h>

#include <string>

#include "host/app.hpp"
#include "replay.hpp"
#include "session.hpp"

namespace qltest {

class AppSession {
public:
    explicit AppSession(std::string name) : name_(std::move(name)) {
        std::string error;
        EXPECT_TRUE(session_.startApp(error)) << error;
    }
    // Runs script lines (the replay language); fails the test at the first bad one.
    void play(const std::string& lines) {
        std::string error;
        ASSERT_TRUE(session_.driver().runScript(lines, name_, error)) << error;
    }

    ql::replay::Session& session() { return session_; }

private:
    std::string name_;
    ql::replay::Session session_{QL_SOURCE_DIR, ql::replay::Registrar{{}, [](ql::Runtime& rt, std::string& error) {
                                     return host::startApp(rt, host::AppOptions{}, error);
                                 }}};
};

}  // namespace qltest
