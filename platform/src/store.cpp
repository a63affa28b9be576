// The local store on SQLite. Sections, in order: value encoding (a small JSON
// subset); file names and folders; the store.
#include "ql/store.hpp"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace fs = std::filesystem;

namespace ql {

// --- value encoding: a small JSON subset ---

namespace {

void encodeItem(std::string& out, const StoreItem& item) {
    if (auto* b = std::get_if<bool>(&item)) {
        out += *b ? "true" : "false";
    } else if (auto* i = std::get_if<std::int64_t>(&item)) {
        out += std::to_string(*i);
    } else {
        out += '"';
        // Read as unsigned so that UTF-8 bytes from 0x80 up compare as large numbers. As a signed
        // char they would be negative, fall under the 0x20 test and be escaped.
        for (unsigned char c : std::get<std::string>(item)) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += char(c);
            } else if (c < 0x20 || c == 0x7f) {
                // The escape takes six characters and a terminating zero, so eight bytes are
                // enough.
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);  // UTF-8 passes through as it is
            }
        }
        out += '"';
    }
}

// A cursor over the encoded text: i is the next unread byte and stays at or below s.size().
// Callers test for failure through the empty optional and then give up, because a failed item()
// may leave i in the middle of a value.
struct Reader {
    const std::string& s;
    size_t i = 0;
    // Consumes the word only on a full match; otherwise i stays where it was, so callers can try
    // one alternative after another. At the end of the text compare() sees an empty remainder and
    // the match fails.
    bool take(std::string_view word) {
        if (s.compare(i, word.size(), word) != 0) return false;
        i += word.size();
        return true;
    }
    int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // The first characters pick the type: a word, a quote, or else a number. Text left over after
    // an item is not checked here: "truex" yields true with i on the x, and decodeStoreValue()
    // then refuses it.
    std::optional<StoreItem> item() {
        if (take("true")) return StoreItem{true};
        if (take("false")) return StoreItem{false};
        if (i < s.size() && s[i] == '"') return text();
        size_t end = i;
        if (end < s.size() && s[end] == '-') ++end;
        while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
        std::int64_t v = 0;
        auto [p, ec] = std::from_chars(s.data() + i, s.data() + end, v);
        // Catches three cases: no digits at all, a lone minus sign, and a number too large for 64
        // bits. A fraction such as 1.5 passes as 1 and fails later on the unread ".5".
        if (ec != std::errc() || p != s.data() + end) return std::nullopt;
        i = end;
        return StoreItem{v};
    }
    std::optional<StoreItem> text() {
        std::string out;
        // Starts by stepping over the opening quote that item() saw. Every exit through the
        // closing quote leaves i just behind it, where a comma or bracket may follow.
        for (++i; i < s.size(); ++i) {
            char c = s[i];
            if (c == '"') {
                ++i;
                return StoreItem{std::move(out)};
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++i >= s.size()) return std::nullopt;
            if (s[i] == '"' || s[i] == '\\') {
                out += s[i];
            } else if (s[i] == 'u' && i + 4 < s.size()) {
                int code = 0;
                for (int k = 1; k <= 4; ++k) {
                    int h = hex(s[i + size_t(k)]);
                    if (h < 0) return std::nullopt;
                    // Builds the number digit by digit: for 001f the code runs 0, 0, 1, 31.
                    code = code * 16 + h;
                }
                if (code >= 0x80) return std::nullopt;  // only control bytes are escaped
                out += char(code);
                i += 4;
            } else {
                return std::nullopt;
            }
        }
        // The text ended before a closing quote, so the value is cut short and refused.
        return std::nullopt;
    }
};

}  // namespace

// Writes a list as [a,b,c] and any other value as a single bare item, with no spaces anywhere;
// decodeStoreValue() does not skip spaces. The list true, 5, "a" becomes [true,5,"a"], and an
// empty list becomes [].
std::string encodeStoreValue(const StoreValue& v) {
    std::string out;
    if (auto* list = std::get_if<StoreList>(&v)) {
        out += '[';
        for (size_t k = 0; k < list->size(); ++k) {
            if (k) out += ',';
            encodeItem(out, (*list)[k]);
        }
        out += ']';
    } else {
        std::visit([&](const auto& x) {
            // The visitor is compiled for every alternative, the list included, although lists
            // were dealt with above. Without the compile-time test StoreItem{x} would have to
            // compile for a list too.
            if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, StoreList>) encodeItem(out, StoreItem{x});
        }, v);
    }
    return out;
}

// The reverse of encodeStoreValue(). An empty result means the text as a whole is not a valid
// value; no partly read list is ever handed back.
std::optional<StoreValue> decodeStoreValue(const std::string& text) {
    Reader r{text};
    std::optional<StoreValue> result;
    if (r.take("[")) {
        StoreList list;
        // The empty list is tested first because the loop below demands an item before each comma
        // or closing bracket. For the same reason [1,] is refused: after the comma item() finds a
        // bracket.
        if (!r.take("]")) {
            do {
                auto item = r.item();
                if (!item) return std::nullopt;
                list.push_back(std::move(*item));
            } while (r.take(","));
            if (!r.take("]")) return std::nullopt;
        }
        result = StoreValue{std::move(list)};
    } else {
        auto item = r.item();
        if (!item) return std::nullopt;
        // Widens the item to a StoreValue holding the same alternative, since the two are
        // different variant types.
        result = std::visit([](auto&& x) { return StoreValue{std::move(x)}; }, std::move(*item));
    }
    // The value must use up the whole text, so 12abc or [1]x counts as unreadable instead of being
    // cut to its valid start.
    if (r.i != text.size()) return std::nullopt;
    return result;
}

// --- file names and folders ---

std::string defaultDataDir() {
    // An unset variable and one set to nothing look the same to the choices below, so both fall
    // through to the next one.
    auto env = [](const char* n) {
        const char* v = std::getenv(n);
        return std::string(v ? v : "");
    };
    if (auto d = env("QL_DATA_DIR"); !d.empty()) return d;
    // A relative path here is ignored and the home folder tried next; otherwise the store would
    // move with the working directory.
    if (auto d = env("XDG_DATA_HOME"); !d.empty() && d[0] == '/') return d + "/quenlow";
    if (auto d = env("HOME"); !d.empty()) return d + "/.local/share/quenlow";
    // No folder could be found. LocalStore::open() takes the empty string as the sign to keep the
    // store in memory.
    return {};
}

namespace {

constexpr const char* kHexDigits = "0123456789ABCDEF";

// Plain ASCII ranges instead of the C library test, whose answer depends on the locale. File names
// built from this must come out the same on each run or a saved store would not be found again.
bool isAlnum(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Every byte that keep() refuses written %XX.
std::string percentEscaped(std::string_view text, bool (*keep)(unsigned char)) {
    std::string out;
    for (unsigned char c : text) {
        if (keep(c)) {
            out += char(c);
        } else {
            out += '%';
            // The high half of the byte comes first: a space, 0x20, becomes %20. c is unsigned, so
            // the index stays within the 16 digits.
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 15];
        }
    }
    return out;
}

}  // namespace

// Maps a store name to one file name inside the data folder. Dots and slashes are escaped too, so
// "../x" becomes "%2E%2E%2Fx.sqlite" and cannot lead out of the folder. Changing this mapping
// would leave existing saves unfound under their old names.
std::string storeFileName(const std::string& name) {
    const char* digits = kHexDigits;
    std::string out = percentEscaped(name, [](unsigned char c) { return isAlnum(c) || c == '-' || c == '_'; });
    // Escaping can triple the length. Longer results keep their first 100 characters and gain "~"
    // and 16 hex digits, which with ".sqlite" makes 124 characters.
    if (out.size() > 120) {
        // '~' never comes out of the escaping above, so shortened names
        // cannot meet plain ones.
        std::uint64_t h = 1469598103934665603ull;
        // The hash runs over the full original name, so long names that share their first 100
        // characters still get different tails in practice.
        for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
        std::string tail(16, '0');
        // Fills the tail from its right end, taking the lowest four bits each time, so the digits
        // read in normal order and leading zeros stay.
        for (int k = 15; k >= 0; --k, h >>= 4) tail[size_t(k)] = digits[h & 15];
        out = out.substr(0, 100) + "~" + tail;
    }
    return out + ".sqlite";
}

// --- the store ---

namespace {

// SQLite puts extra detail in the higher bits of an extended result code; the low eight bits are
// the primary code. SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT. Only
// codes accepted here let a file be set aside.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Another connection holds the lock, which says nothing about the state of the file. open()
// therefore neither renames nor copies it in this case.
bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A URI for a path, for the open flags that only a URI can give.
std::string fileUri(const std::string& path, const char* query) {
    // The slash stays so the path keeps its folders, while ?, # and % are escaped: bare, they
    // would end the path or start an escape in the URI.
    auto keep = [](unsigned char c) { return isAlnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~'; };
    return "file:" + percentEscaped(path, keep) + "?" + query;
}

// Local time without colons or spaces, so it can go into a file name. Two calls within the same
// second give the same text, which setAside() allows for.
std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Runs a prepared statement with bound text parameters (row gets each result
// row) and resets it, so it may run again.
int step(sqlite3_stmt* st, std::initializer_list<std::string_view> params, const std::function<void(sqlite3_stmt*)>& row) {
    // SQLite numbers parameters from 1, so the first entry of params is ?1.
    int k = 1;
    for (std::string_view p : params) sqlite3_bind_text(st, k++, p.data(), int(p.size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (row) row(st);
    // The reset ends the statement's hold on the database, such as a read lock, and makes it ready
    // for its next run. The result is kept in rc beforehand, so an error from stepping still
    // reaches the caller.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs one statement once.
int exec(sqlite3* db, const char* sql, std::initializer_list<std::string_view> params,
         const std::function<void(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = step(st, params, row);
    sqlite3_finalize(st);
    return rc;
}

// The text is fetched before the byte count, so that the count refers to its UTF-8 form. Using the
// count keeps zero bytes inside a value; a NULL column gives an empty string.
std::string columnText(sqlite3_stmt* st, int col) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, size_t(sqlite3_column_bytes(st, col))) : std::string();
}

int quickCheck(sqlite3* db) {
    std::string check;
    int rc = exec(db, "PRAGMA quick_check", {}, [&](sqlite3_stmt* st) { check = columnText(st, 0); });
    if (rc == SQLITE_OK && check != "ok") rc = SQLITE_CORRUPT;
    return rc;
}

// A store that cannot be opened is reported once while it stays so: every
// level load opens its store again, and the same line each time says nothing
// new. `where` is the file (or folder); an open that succeeds there forgets it.
class OpenFailures {
public:
    void report(const std::string& where, const std::string& line) {
        std::lock_guard lock(mutex_);
        auto [it, added] = reported_.try_emplace(where, line);
        // The same line for the same place is dropped. A different one, say after the cause
        // changed, is logged and becomes the line to compare with.
        if (!added && it->second == line) return;
        it->second = line;
        logLine(line);
    }
    void opened(const std::string& where) {
        std::lock_guard lock(mutex_);
        // Forgetting the place means that a later failure is logged again, even with the same
        // words.
        reported_.erase(where);
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> reported_;
};

OpenFailures& openFailures() {
    static OpenFailures failures;
    return failures;
}

}  // namespace

LocalStore::LocalStore(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

LocalStore::~LocalStore() { closeDb(); }

// Statements go first, because sqlite3_close() refuses to close a connection that still has any
// and would leave it open. Calling this with nothing open does nothing, so each open function can
// begin with it, also to release the handle of a failed open.
void LocalStore::closeDb() {
    for (auto& [sql, st] : kept_) sqlite3_finalize(st);
    kept_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Runs SQL that comes up often without parsing it each time. Kept statements belong to the current
// db_ and are dropped in closeDb(); after a reopen they are prepared again on first use. A row
// callback must not run the same SQL, as it would disturb the statement being stepped.
int LocalStore::execKept(const char* sql, std::initializer_list<std::string_view> params,
                         const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = nullptr;
    for (auto& [text, kept] : kept_)
        if (text == sql) st = kept;
    if (!st) {
        // The flag tells SQLite that the statement will live long, so it avoids tying up its small
        // pool of short-lived memory.
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
        kept_.emplace_back(sql, st);
    }
    return step(st, params, row);
}

std::unique_ptr<LocalStore> LocalStore::open(const std::string& name) { return open(name, defaultDataDir()); }

// Gives back a usable store in every case handled here. The file is tried first; a damaged one is
// set aside and replaced, an unwritable one is copied into memory, and otherwise the store starts
// empty in memory. Each way into memory leaves path_ empty.
std::unique_ptr<LocalStore> LocalStore::open(const std::string& name, const std::string& dataDir) {
    std::unique_ptr<LocalStore> store(new LocalStore(name, {}));
    const std::string who = "store " + escapeForLog(name) + ": ";
    std::error_code ec;
    if (dataDir.empty()) {
        // With no folder there is no path, so the store's name serves as the key for the report.
        openFailures().report(name, who + "no data folder; kept in memory for this run");
    } else if (fs::create_directories(dataDir, ec), ec) {
        openFailures().report((fs::path(dataDir) / storeFileName(name)).string(),
                              who + "cannot make the data folder " + escapeForLog(dataDir) + " (" + ec.message() +
                                  "); kept in memory for this run");
    } else {
        store->path_ = (fs::path(dataDir) / storeFileName(name)).string();
        const std::string file = escapeForLog(store->path_);
        // Asked before openFile(), which creates a missing file; afterwards the answer would be
        // yes either way.
        const bool existed = fs::exists(store->path_, ec);
        int rc = store->openFile();
        // Moves the store out, so it may be called just once, directly in a return.
        auto opened = [&] {
            openFailures().opened(store->path_);
            return std::move(store);
        };
        if (rc == SQLITE_OK) return opened();
        if (isDamage(rc)) {
            if (store->setAside(sqlite3_errstr(rc))) {
                rc = store->openFile();
                if (rc == SQLITE_OK) return opened();
            } else {
                // Clearing the code skips the report further down; the store still goes on to
                // openMemory().
                rc = SQLITE_OK;  // logged by setAside
            }
        } else if (existed && !isBusy(rc)) {
            // An intact save this run cannot write: read it, and keep the file as it is.
            const int why = rc;
            rc = store->openCopy();
            if (rc == SQLITE_OK) {
                openFailures().report(store->path_, who + file + " cannot be written (" + sqlite3_errstr(why) +
                                                        "); its entries are read and this run's changes are kept in memory");
                // Done after the report, which uses path_ as its key. From here on nothing can
                // rename or reopen the read-only file through this store.
                store->path_.clear();
                return store;
            }
        }
        if (rc != SQLITE_OK) {
            openFailures().report(store->path_, who + file + (existed ? " cannot be opened (" : " cannot be made (") +
                                                    sqlite3_errstr(rc) + (existed ? "); the file is left as it is and " : "); ") +
                                                    "this run keeps the store in memory");
        }
        store->path_.clear();
    }
    // Also throws away whatever a failed openFile() or openCopy() left in db_.
    store->openMemory();
    return store;
}

// Opens or creates the file at path_ and makes it ready for use. On an error db_ may still hold a
// handle, which the next closeDb() releases.
int LocalStore::openFile() {
    closeDb();
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    // SQLite quietly opens a file it may not write read-only.
    if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
    // Lets a locked database be retried for up to two seconds before SQLITE_BUSY comes back. It is
    // set before prepareSchema(), whose statements are the first to need locks.
    sqlite3_busy_timeout(db_, 2000);
    return prepareSchema();
}

// Loads the file into a memory database without writing to it. On success db_ holds the copy; on
// failure its content is not to be used, and open() replaces it.
int LocalStore::openCopy() {
    sqlite3* file = nullptr;
    auto openReadOnly = [&](const std::string& where, int flags) {
        if (file) sqlite3_close(file);
        file = nullptr;
        int rc = sqlite3_open_v2(where.c_str(), &file, SQLITE_OPEN_READONLY | flags, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(file, 2000);
            // SQLite may not touch the file's content until the first statement, so this check
            // also brings out read errors while another way of opening can still be tried.
            rc = quickCheck(file);
        }
        return rc;
    };
    // Without a journal beside it the file holds every entry: read it as it
    // stands, which makes no journal files. A journal left by a crash needs
    // a plain read, and where that cannot make its shared memory (a folder
    // that cannot be written), the file as it stands is what there is.
    std::error_code ec;
    const std::string asItStands = fileUri(path_, "immutable=1");
    int rc = fs::exists(path_ + "-wal", ec) ? openReadOnly(path_, 0) : openReadOnly(asItStands, SQLITE_OPEN_URI);
    // No second try for damage, which would be there again, nor for a busy file: immutable=1 skips
    // locking, and reading during another connection's write could give a torn picture.
    if (rc != SQLITE_OK && !isDamage(rc) && !isBusy(rc)) rc = openReadOnly(asItStands, SQLITE_OPEN_URI);
    if (rc == SQLITE_OK) {
        // Gives the backup a destination. The table made here is overwritten, since a backup
        // replaces the whole target database.
        openMemory();
        sqlite3_backup* copy = sqlite3_backup_init(db_, "main", file, "main");
        if (!copy) {
            // A backup that cannot start leaves its error on the destination connection, hence db_
            // and not file.
            rc = sqlite3_errcode(db_);
        } else {
            // -1 asks for all pages in one step. The finish call also releases the backup object,
            // so it has to run however the step went, and before file is closed.
            sqlite3_backup_step(copy, -1);
            rc = sqlite3_backup_finish(copy);
        }
        // The copy brought the file's own schema with it; this adds the entries table if the file
        // had none.
        if (rc == SQLITE_OK) rc = prepareSchema();
    }
    if (file) sqlite3_close(file);
    return rc;
}

// Replaces the current database with an empty one in memory. The same schema code works here
// because SQLite answers the WAL request with its memory journal mode and not with an error.
void LocalStore::openMemory() {
    closeDb();
    sqlite3_open(":memory:", &db_);
    prepareSchema();
}

// Each step runs only if the one before succeeded, and the first error is returned. On a database
// that is already set up it changes no entries.
int LocalStore::prepareSchema() {
    // WAL with synchronous=FULL: each commit is on disk when it returns.
    int rc = exec(db_, "PRAGMA journal_mode=WAL", {});
    if (rc == SQLITE_OK) rc = exec(db_, "PRAGMA synchronous=FULL", {});
    if (rc == SQLITE_OK)
        rc = exec(db_, "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", {});
    // Comes last so that damage is found at opening, even when the statements above did not touch
    // the bad pages.
    if (rc == SQLITE_OK) rc = quickCheck(db_);
    return rc;
}

// Moves a damaged file out of the way and keeps it. True means that path_ is free for a new file;
// false means that the file is still there and the caller must use memory.
bool LocalStore::setAside(const std::string& why) {
    // The connection is closed before the rename, or SQLite would go on using the moved file and
    // its journals.
    closeDb();
    const std::string prefix = "store " + escapeForLog(name_) + ": " + why;
    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        logLine(prefix + "; the file has gone, starting empty");
        return true;
    }
    std::string aside = path_ + ".damaged-" + timestamp();
    // A second damaged file within the same second gets "-2", the next "-3", so an earlier one is
    // not overwritten.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + timestamp() + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec) {
        logLine(prefix + ", and the file cannot be set aside (" + ec.message() + "); this run keeps the store in memory");
        return false;
    }
    // Its journal belongs to the old file: left in place it would be replayed into the new one.
    for (const char* companion : {"-wal", "-journal"}) fs::rename(path_ + companion, aside + companion, ec);
    // This file is an index that SQLite rebuilds from the journal, so it is deleted and not kept
    // beside the damaged file.
    fs::remove(path_ + "-shm", ec);
    logLine(prefix + "; set aside as " + escapeForLog(fs::path(aside).filename().string()) + ", starting empty");
    return true;
}

// Wraps each operation with one repair: on damage in a file store it sets the file aside, opens a
// new store and runs op again. op can therefore run twice and must reset its results at the start.
// After a repair a read succeeds on an empty store, while a write lands in the new one.
bool LocalStore::run(const char* what, const std::function<int()>& op) {
    int rc = op();
    if (isDamage(rc) && persistent()) {
        if (!setAside(std::string(what) + ": " + sqlite3_errstr(rc))) {
            path_.clear();
            openMemory();
        } else if (int again = openFile(); again != SQLITE_OK) {
            logLine("store " + escapeForLog(name_) + ": " + sqlite3_errstr(again) + "; kept in memory for this run");
            path_.clear();
            openMemory();
        }
        rc = op();
    }
    if (rc != SQLITE_OK) logLine("store " + escapeForLog(name_) + ": " + what + " failed: " + sqlite3_errstr(rc));
    return rc == SQLITE_OK;
}

// A failed read also gives false, so the answer alone does not tell a missing key from an error;
// run() logs the error.
bool LocalStore::has(const std::string& key) {
    bool found = false;
    run("read", [&] {
        found = false;
        return execKept("SELECT 1 FROM entries WHERE key = ?1", {key}, [&](sqlite3_stmt*) { found = true; });
    });
    return found;
}

// Empty for a missing key, a failed read and a value that does not decode; the last two are
// logged. An undecodable row stays in the table, so has() still reports its key.
std::optional<StoreValue> LocalStore::get(const std::string& key) {
    std::optional<std::string> text;
    run("read", [&] {
        text.reset();
        return execKept("SELECT value FROM entries WHERE key = ?1", {key},
                    [&](sqlite3_stmt* st) { text = columnText(st, 0); });
    });
    if (!text) return std::nullopt;
    auto value = decodeStoreValue(*text);
    if (!value) logLine("store " + escapeForLog(name_) + ": unreadable value under key " + escapeForLog(key));
    return value;
}

// A plain INSERT would fail on the primary key when the key exists; this replaces its value. set()
// and setMany() share the text and so the kept statement.
constexpr const char* kUpsert =
    "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Encoded outside the operation, so a second run after a repair writes the same text. Outside a
// transaction the statement commits by itself.
bool LocalStore::set(const std::string& key, const StoreValue& value) {
    std::string text = encodeStoreValue(value);
    return run("write", [&] {
        return execKept(kUpsert, {key, text});
    });
}

// Writes all entries or none. A key given twice ends with its later value, since entries go in
// order. Encoding happens before the transaction, which keeps the time under the write lock short.
bool LocalStore::setMany(const std::vector<std::pair<std::string, StoreValue>>& entries) {
    std::vector<std::pair<std::string, std::string>> encoded;
    encoded.reserve(entries.size());
    for (auto& [key, value] : entries) encoded.emplace_back(key, encodeStoreValue(value));
    return run("write", [&] {
        // IMMEDIATE takes the write lock now, so a busy database fails here, before any entry is
        // written.
        int rc = execKept("BEGIN IMMEDIATE", {});
        if (rc != SQLITE_OK) return rc;
        for (auto& [key, text] : encoded) {
            rc = execKept(kUpsert, {key, text});
            if (rc != SQLITE_OK) {
                // Without the rollback the connection would stay inside the transaction and the
                // next BEGIN would fail. Its own result is ignored so that the first error reaches
                // run().
                exec(db_, "ROLLBACK", {});
                return rc;
            }
        }
        rc = execKept("COMMIT", {});
        // A failed COMMIT, for instance on a busy database, can leave the transaction open, so it
        // is ended here as well.
        if (rc != SQLITE_OK) exec(db_, "ROLLBACK", {});
        return rc;
    });
}

bool LocalStore::clear() {
    return run("clear", [&] { return execKept("DELETE FROM entries", {}); });
}

// Sorted by byte value, SQLite's default for text, so "B" comes before "a". An empty list can also
// mean a failed read.
std::vector<std::string> LocalStore::keys() {
    std::vector<std::string> out;
    run("read", [&] {
        out.clear();
        return execKept("SELECT key FROM entries ORDER BY key", {},
                    [&](sqlite3_stmt* st) { out.push_back(columnText(st, 0)); });
    });
    return out;
}

namespace {

struct OpenStores {
    std::map<std::pair<std::string, std::string>, std::shared_ptr<LocalStore>> open;  // by folder, name
};

}  // namespace

// Gives all callers of one Runtime the same LocalStore per folder and name, so they share one
// connection and, for a store kept in memory, the same entries. The map has no lock of its own, so
// calls for one Runtime must not overlap.
std::shared_ptr<LocalStore> sharedStore(Runtime& rt, const std::string& name) {
    auto* stores = rt.service<OpenStores>();
    if (!stores) {
        rt.setService(std::make_shared<OpenStores>());
        stores = rt.service<OpenStores>();
    }
    // Read on each call and part of the key: if the environment changes, the next call gets a
    // store in the new folder while the old one stays open.
    std::string dir = defaultDataDir();
    auto& slot = stores->open[{dir, name}];
    // A new slot starts out null and open() fills it. A store that fell back to memory is kept
    // too, so later calls do not try its file again.
    if (!slot) slot = LocalStore::open(name, dir);
    return slot;
}

}  // namespace ql
