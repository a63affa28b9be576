#pragma once
// The log: one line a call. Warnings and errors (logLine) go to standard
// error; debug lines (logDebug) go there only when asked (QL_LOG_DEBUG=1 or
// setLogDebug). Both always go to the log file (QL_LOG_FILE) and to every
// LogCapture. Never shown to the player.
#include <string>
#include <string_view>
#include <vector>

namespace ql {

void logLine(std::string_view text);
// A trace of what the game does (views entered, items taken, load steps).
void logDebug(std::string_view text);
// Debug lines on standard error too (the default is QL_LOG_DEBUG set and not "0").
void setLogDebug(bool on);
// Also append every line to this file ("" turns the file off).
void setLogFile(const std::string& path);
// Stop writing to standard error (tests and the driver's quiet mode).
void setLogQuiet(bool quiet);
// Control characters and non-printable bytes written as \xNN, so a path
// read from a data file cannot forge log lines.
std::string escapeForLog(std::string_view text);

// Records every line logged while it lives (nested captures all record).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }
    void add(std::string_view line) { lines_.emplace_back(line); }

private:
    std::vector<std::string> lines_;
};

}  // namespace ql
