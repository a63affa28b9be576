/*
 * Sends each log line to the live captures, to standard error and to an optional file. All share
 * one state, made on first use from environment variables and changed later by the setters. The
 * quiet and debug settings hold back standard error only; captures and the file get debug lines
 * regardless. Text is written as given, so callers pass outside names through escapeForLog first.
 */
#include "ql/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace ql {
namespace {
struct LogState {
    std::vector<LogCapture*> captures;
    std::unique_ptr<std::ofstream> file;
    bool quiet = std::getenv("QL_LOG_QUIET") != nullptr;
    bool debug = [] {
        const char* v = std::getenv("QL_LOG_DEBUG");
        return v && *v && std::string_view(v) != "0";
    }();
};
LogState& state() {
    static LogState s = [] {
        LogState fresh;
        // A setting, so a player's run can be looked at afterwards.
        if (const char* path = std::getenv("QL_LOG_FILE"); path && *path)
            fresh.file = std::make_unique<std::ofstream>(path, std::ios::app);
        return fresh;
    }();
    return s;
}

void write(std::string_view text, bool debug) {
    auto& s = state();
    for (auto* c : s.captures) c->add(text);
    if (!s.quiet && (!debug || s.debug)) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file && *s.file) {
        *s.file << text << '\n';
        // Flushed line by line, so the file is up to date even if the program stops abruptly.
        s.file->flush();
    }
}
}  // namespace

void logLine(std::string_view text) { write(text, false); }
void logDebug(std::string_view text) { write(text, true); }
void setLogDebug(bool on) { state().debug = on; }

void setLogFile(const std::string& path) {
    auto& s = state();
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void setLogQuiet(bool quiet) { state().quiet = quiet; }

// A newline becomes \x0a, so one name cannot spread over two log lines. Bytes from 0x80 up pass
// unchanged, which keeps UTF-8 readable.
std::string escapeForLog(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

// Registers its own address, so the object must stay there until its destructor removes it.
LogCapture::LogCapture() { state().captures.push_back(this); }
LogCapture::~LogCapture() {
    auto& v = state().captures;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (*it == this) {
            v.erase(it);
            break;
        }
}
bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }
// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::count(std::string_view fragment) const {
    size_t n = 0;
    for (auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace ql
