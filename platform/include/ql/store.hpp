#pragma once
// Named local key-value stores that persist on the device: one SQLite
// database file per store name in the data folder. Every write is on disk
// before the call returns.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ql {

using StoreItem = std::variant<bool, std::int64_t, std::string>;
using StoreList = std::vector<StoreItem>;
using StoreValue = std::variant<bool, std::int64_t, std::string, StoreList>;

// Stable text form of a value, as stored: true, -12, "text", [true,3,"i3"].
std::string encodeStoreValue(const StoreValue& v);
std::optional<StoreValue> decodeStoreValue(const std::string& text);

// The folder of the stores: $QL_DATA_DIR, else $XDG_DATA_HOME/quenlow, else
// ~/.local/share/quenlow; empty when none can be told.
std::string defaultDataDir();
// File name of a store: letters, digits, '-' and '_' kept, every other byte
// written %XX, long names shortened with a hash. Never a path.
std::string storeFileName(const std::string& name);

class LocalStore {
public:
    // Opens (or makes) the store in the data folder. Never fails: a store
    // that cannot be kept on disk logs why and lives in memory. Only a
    // damaged file is set aside; one this run cannot write is read into
    // memory and left as it is.
    static std::unique_ptr<LocalStore> open(const std::string& name);
    static std::unique_ptr<LocalStore> open(const std::string& name, const std::string& dataDir);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    bool has(const std::string& key);
    std::optional<StoreValue> get(const std::string& key);
    // False when the write could not be made (logged).
    bool set(const std::string& key, const StoreValue& value);
    bool clear();
    // Writes several keys in one durable commit (all or none).
    bool setMany(const std::vector<std::pair<std::string, StoreValue>>& entries);
    std::vector<std::string> keys();

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }  // empty: in memory
    bool persistent() const { return !path_.empty(); }

private:
    LocalStore(std::string name, std::string path);
    int openFile();  // SQLite result code
    // The file read-only, its entries copied into a store in memory.
    int openCopy();
    void openMemory();
    int prepareSchema();
    // Renames a damaged file out of the way; false (logged) when it stays.
    bool setAside(const std::string& why);
    // Runs op (an SQLite result code); when the database turns out damaged,
    // sets it aside, starts an empty one and runs op once more.
    bool run(const char* what, const std::function<int()>& op);
    // Runs a statement prepared once while the database stays open (each use
    // of the store would otherwise parse its SQL again).
    int execKept(const char* sql, std::initializer_list<std::string_view> params,
                 const std::function<void(sqlite3_stmt*)>& row = {});
    void closeDb();  // finalizes the kept statements first

    std::string name_;
    std::string path_;
    sqlite3* db_ = nullptr;
    std::vector<std::pair<const char*, sqlite3_stmt*>> kept_;  // by SQL text
};

class Runtime;

// The run's open stores: each store file is opened once a run (a runtime
// service made on first use) and shared by every module that asks for it,
// rather than opened on every level load. Keyed by the data folder too, so a
// change of $QL_DATA_DIR opens the store there.
std::shared_ptr<LocalStore> sharedStore(Runtime& rt, const std::string& name);

}  // namespace ql
