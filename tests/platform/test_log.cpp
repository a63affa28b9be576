// Where log lines go: warnings and errors to the terminal, debug lines there
// only when asked, and every line to the log file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ql/log.hpp"

namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a missing line
// in the checks.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Log, TerminalHoldsWarningsDebugOnlyWhenAskedFileHoldsAll) {
    const std::string dir = (std::filesystem::temp_directory_path() / ("ql_log_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/game.log", terminal = dir + "/stderr.txt";
    struct Case {
        const char* what;
        bool debugLine, debugAsked;
        bool onTerminal;
    } cases[] = {
        {"a warning", false, false, true},
        {"a warning, debug asked", false, true, true},
        {"a debug line", true, false, false},
        {"a debug line, debug asked", true, true, true},
    };
    // Text still buffered must reach the real terminal before stderr is pointed at a file; the
    // duplicate taken next keeps that terminal open so it can be put back.
    std::fflush(stderr);
    int saved = ::dup(2);
    ASSERT_TRUE(std::freopen(terminal.c_str(), "w", stderr));
    ql::setLogQuiet(false);
    ql::setLogFile(file);
    for (const Case& c : cases) {
        ql::setLogDebug(c.debugAsked);
        std::string line = std::string("log test: ") + c.what;
        c.debugLine ? ql::logDebug(line) : ql::logLine(line);
    }
    ql::setLogFile("");
    ql::setLogDebug(false);
    ql::setLogQuiet(true);
    // The last lines must be written while descriptor 2 still leads to the file, or they would
    // land on the terminal and be missing from it.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    const std::string shown = readAll(terminal), kept = readAll(file);
    for (const Case& c : cases) {
        // The newline makes the match exact: "log test: a warning" is also the start of "log test:
        // a warning, debug asked", so without it one case could pass on another's line.
        std::string line = std::string("log test: ") + c.what + "\n";
        EXPECT_EQ(shown.find(line) != std::string::npos, c.onTerminal) << c.what;
        EXPECT_NE(kept.find(line), std::string::npos) << c.what << " is missing from the log file";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
