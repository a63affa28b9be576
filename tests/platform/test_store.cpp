// Local store: round trips of every value type, clearing, reopening by a
// fresh object, damaged files, hostile names and the data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <sqlite3.h>

#include "ql/log.hpp"
#include "ql/runtime.hpp"
#include "ql/store.hpp"

using namespace ql;
namespace fs = std::filesystem;

namespace {

// Each test works in its own folder, named after the process and the test, so runs side by side do
// not meet. It is removed before the test as well, in case an earlier run with the same process
// number left it behind.
struct StoreFixture : ::testing::Test {
    fs::path dir;
    StoreFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("ql-store-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
    }
    ~StoreFixture() override { fs::remove_all(dir); }
    // Passes the folder explicitly, so these tests do not depend on the environment variables that
    // choose the default one.
    std::unique_ptr<LocalStore> open(const std::string& name = "abcd") { return LocalStore::open(name, dir.string()); }
    std::vector<std::string> filesIn(const fs::path& d) {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
        // The order of a directory listing is unspecified, and tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Values chosen to strain the encoding: both ends of the 64-bit range, quotes and control bytes,
// lists holding text that looks like a list, SQL in a key and a value, and an empty key. Keys must
// stay unique, because a test compares their number with the number of stored keys.
const std::vector<std::pair<std::string, StoreValue>>& sampleValues() {
    static const std::vector<std::pair<std::string, StoreValue>> values{
        {"saved", StoreValue{std::string("saved")}},
        {"firestick_taken1", StoreValue{true}},
        {"offFlag", StoreValue{false}},
        {"timeCount", StoreValue{std::int64_t{128}}},
        {"zero", StoreValue{std::int64_t{0}}},
        {"min", StoreValue{std::int64_t{LLONG_MIN}}},
        {"max", StoreValue{std::int64_t{LLONG_MAX}}},
        {"emptyText", StoreValue{std::string()}},
        {"quotes", StoreValue{std::string("say \"hi\" \\ back\\slash")}},
        {"control", StoreValue{std::string("line\nbreak\ttab\x01\x7f")}},
        {"utf8", StoreValue{std::string("Fl\xc3\xb6te \xe2\x98\x83")}},
        {"inven1", StoreValue{StoreList{}}},
        {"inven3", StoreValue{StoreList{true, true, std::int64_t{12}, std::string("i12")}}},
        {"mixed", StoreValue{StoreList{false, std::int64_t{-5}, std::string(""), std::string("[\"x\",1]")}}},
        {"x'); DROP TABLE entries;--", StoreValue{std::string("'; DELETE FROM entries; --")}},
        {"", StoreValue{true}},
    };
    return values;
}

TEST_F(StoreFixture, EveryValueTypeRoundTripsAndSurvivesANewObject) {
    {
        // The inner block closes this store before the next one opens, so what is read afterwards
        // comes from the file and not from this object.
        auto store = open();
        for (auto& [key, value] : sampleValues()) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(store->set(key, value));
            EXPECT_TRUE(store->has(key));
            EXPECT_EQ(store->get(key), value);
        }
    }
    // A new process, as far as the store can tell: a fresh object on the same file.
    auto again = open();
    EXPECT_TRUE(again->persistent());
    for (auto& [key, value] : sampleValues()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(again->get(key), value);
    }
    // Equal counts show that no two keys were merged and that the empty key was kept.
    EXPECT_EQ(again->keys().size(), sampleValues().size());
    EXPECT_FALSE(again->has("missing"));
    // A missing key gives nullopt, which differs from a stored false, zero or empty text.
    EXPECT_EQ(again->get("missing"), std::nullopt);
}

TEST_F(StoreFixture, SeveralKeysInOneCommitSurviveANewObject) {
    {
        auto store = open();
        // This key is also in the batch, with 128, so the batch has to overwrite as well as
        // insert.
        store->set("timeCount", std::int64_t{1});
        ASSERT_TRUE(store->setMany(sampleValues()));
    }
    auto again = open();
    for (auto& [key, value] : sampleValues()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(again->get(key), value);
    }
    // An empty batch is a success, not an error.
    EXPECT_TRUE(again->setMany({}));
}

TEST_F(StoreFixture, OverwritingChangesValueAndType) {
    auto store = open();
    store->set("k", std::int64_t{5});
    // In C++ a string literal converts to bool more readily than to std::string. The next check
    // makes sure it is stored as text and not as true.
    store->set("k", "text");
    EXPECT_EQ(store->get("k"), StoreValue{std::string("text")});
    store->set("k", StoreList{std::int64_t{1}});
    EXPECT_EQ(store->get("k"), StoreValue{StoreList{std::int64_t{1}}});
    // Three writes to one key leave one entry, even though the type changed.
    EXPECT_EQ(store->keys(), std::vector<std::string>{"k"});
}

TEST_F(StoreFixture, ClearRemovesEveryKeyForGood) {
    {
        auto store = open();
        for (auto& [key, value] : sampleValues()) store->set(key, value);
        // Lives in the same folder under another name, to show that clearing one store leaves its
        // neighbour alone.
        auto other = open("other");
        other->set("kept", true);
        ASSERT_TRUE(store->clear());
        EXPECT_FALSE(store->has("saved"));
        EXPECT_TRUE(store->keys().empty());
    }
    // Opened again because an empty key list in the old object would not prove that the file was
    // cleared.
    EXPECT_TRUE(open()->keys().empty());
    EXPECT_TRUE(open("other")->has("kept")) << "a clear touches its own store only";
}

TEST(StoreEncoding, TextFormIsStableAndGarbageIsRefused) {
    EXPECT_EQ(encodeStoreValue(StoreList{true, true, std::int64_t{12}, std::string("i12")}), R"([true,true,12,"i12"])");
    EXPECT_EQ(encodeStoreValue(std::string("a\"b\\\n")), R"("a\"b\\\u000a")");
    EXPECT_EQ(encodeStoreValue(std::int64_t{-7}), "-7");
    EXPECT_EQ(encodeStoreValue(StoreList{}), "[]");
    for (const char* bad : {"", "tru", "truex", "[1,", "[1,]", "[,1]", "\"open", "\"bad \\q\"", "12x", "--1",
                            "99999999999999999999", "[[1]]", "1 ", "\"\\u00e9\""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(decodeStoreValue(bad), std::nullopt);
    }
}

// Damage of several kinds: each is logged, set aside and replaced by an
// empty store that works and keeps what is written next.
TEST_F(StoreFixture, DamagedFileIsSetAsideAndReplaced) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    auto overwrite = [](const fs::path& p, std::streamoff at, const std::string& bytes) {
        // Opening for both reading and writing keeps the existing contents. Opening for writing
        // alone would truncate the file and turn each case into another kind of damage.
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(at);
        f.write(bytes.data(), std::streamsize(bytes.size()));
    };
    // The pages case leaves the first 4096 bytes intact, so the file still starts like a database
    // and the damage shows only further in. The other cases spoil the start or cut the file short.
    const Case cases[] = {
        {"garbage", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(5000, 'G'); }},
        {"header", [&](const fs::path& p) { overwrite(p, 0, std::string(100, '\xff')); }},
        {"pages", [&](const fs::path& p) { overwrite(p, 4096, std::string(8192, '\x5a')); }},
        {"truncated", [](const fs::path& p) { fs::resize_file(p, 5000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::path file;
        {
            auto store = open();
            // 300 values of 100 bytes make at least 30000 bytes, so the damage up to byte 12288
            // and the cut at 5000 both fall inside real data.
            for (int i = 0; i < 300; ++i) store->set("key" + std::to_string(i), std::string(100, 'v'));
            file = store->path();
        }
        c.damage(file);
        // Capture starts after the damage is done, so the single line expected can only come from
        // the reopening.
        LogCapture log;
        auto store = open();
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("set aside"));
        EXPECT_TRUE(store->persistent());
        EXPECT_TRUE(store->keys().empty());
        EXPECT_TRUE(store->set("saved", "saved"));
        // Closed before the file is opened again, so the value must come from disk.
        store.reset();
        EXPECT_EQ(open()->get("saved"), StoreValue{std::string("saved")});
        auto files = filesIn(dir);
        // Matched by prefix only, as the rest of the name varies. The replacement has the plain
        // name and is not counted.
        EXPECT_EQ(std::count_if(files.begin(), files.end(),
                                [](const std::string& f) { return f.find("abcd.sqlite.damaged-") == 0; }),
                  1);
    }
}

// Another process holding the file is no damage: the file is left alone.
TEST_F(StoreFixture, LockedFileIsKeptAndTheRunUsesMemory) {
    // SQLite creates a missing file but not a missing folder.
    fs::create_directories(dir);
    const std::string file = (dir / storeFileName("abcd")).string();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In exclusive locking mode a connection keeps its lock after the transaction ends, until it
    // is closed. The value carries its own quotes because the store keeps encoded text, in which a
    // string is quoted.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, "
                           "value TEXT NOT NULL); INSERT INTO entries VALUES('saved', '\"saved\"');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        auto store = open();
        EXPECT_FALSE(store->persistent());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(log.contains("set aside"));
    }
    // Closing gives up the lock, so the same file can be opened normally and must still hold its
    // entry.
    sqlite3_close(other);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"abcd.sqlite"});
    EXPECT_EQ(open()->get("saved"), StoreValue{std::string("saved")});
}

TEST_F(StoreFixture, HostileNamesStayInsideTheDataFolder) {
    // Besides path tricks, the list holds pairs that a careless mapping would merge: %41 and A,
    // and two long names that differ only after 300 characters. The explicit length of 8 keeps the
    // name with a zero byte from ending at that byte.
    const std::string names[] = {"",        ".",      "..",          "../escape", "../../etc/passwd", "/etc/passwd",
                                 "a/b",     "a\\b",   std::string("nul\0byte", 8), "%41", "A",   "con",
                                 "tr\xc3\xa8s", "a b", std::string(300, 'x'), std::string(300, 'x') + "y", "~x"};
    std::set<std::string> files;
    for (const std::string& name : names) {
        SCOPED_TRACE(escapeForLog(name));
        std::string file = storeFileName(name);
        EXPECT_EQ(file.find('/'), std::string::npos);
        EXPECT_EQ(file.find('\\'), std::string::npos);
        EXPECT_NE(file, ".");
        EXPECT_NE(file, "..");
        // 255 bytes is the usual limit for one file name, so the 300-character names have to be
        // shortened and still stay distinct.
        EXPECT_LE(file.size(), 255u);
        // insert reports false in second when the name is already there, which would mean two
        // stores writing to one file.
        EXPECT_TRUE(files.insert(file).second) << "two names share " << file;
        auto store = open(name);
        EXPECT_EQ(fs::path(store->path()).parent_path(), dir);
        // Each store keeps its own name as the value, so the round trip covers the odd bytes as
        // well.
        EXPECT_TRUE(store->set("k", name));
        EXPECT_EQ(store->get("k"), StoreValue{name});
    }
    EXPECT_EQ(storeFileName("abcd"), "abcd.sqlite");
    // Nothing was made beside the data folder.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.sqlite"));
    // The name ../escape would land here, one level above the data folder, if it were used as a
    // path.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
}

TEST_F(StoreFixture, UnusableFolderGivesAStoreInMemory) {
    // A regular file stands where a folder is needed, so the path below it cannot be created, not
    // even by root. File permissions would not stop root.
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    LogCapture log;
    auto store = LocalStore::open("abcd", (dir / "file" / "sub").string());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(store->persistent());
    // Without a file the store still accepts, finds and clears values, so callers need no special
    // path.
    EXPECT_TRUE(store->set("saved", "saved"));
    EXPECT_TRUE(store->has("saved"));
    EXPECT_TRUE(store->clear());
}

// Every level load opens its store again: a store that cannot be opened is
// reported once while it stays so, and again once it failed anew after an open
// that worked.
TEST_F(StoreFixture, AStoreThatCannotBeOpenedIsReportedOnceWhileItStaysSo) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    const std::string unusable = (dir / "file" / "sub").string();
    LogCapture log;
    // The two failures alternate. Remembering only the latest message would log both again on each
    // turn, so every failure has to be remembered separately.
    for (int load = 0; load < 3; ++load) {
        EXPECT_FALSE(LocalStore::open("abcd", unusable)->persistent());
        EXPECT_FALSE(LocalStore::open("abcd", "")->persistent());
    }
    EXPECT_EQ(log.count("cannot make the data folder"), 1u);
    EXPECT_EQ(log.count("no data folder"), 1u);
    EXPECT_EQ(log.lines().size(), 2u);

    fs::remove(dir / "file");
    // With the file gone the folders can be made, and this good open must also reset what was
    // remembered about the failure.
    EXPECT_TRUE(LocalStore::open("abcd", unusable)->persistent());
    // The store above was a temporary and is already closed, so its folder can be removed and
    // blocked by a file again.
    fs::remove_all(dir / "file");
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(LocalStore::open("abcd", unusable)->persistent());
    EXPECT_EQ(log.count("cannot make the data folder"), 2u) << "failing again after a good open is news";
}

TEST(StoreFolder, DataFolderFromTheEnvironment) {
    struct Env {
        const char* name;
        std::optional<std::string> saved;
    };
    Env vars[] = {{"QL_DATA_DIR", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
    // The value is copied into a string, because the pointer from getenv may stop being valid once
    // the variable is set again.
    for (auto& v : vars)
        if (const char* s = std::getenv(v.name)) v.saved = s;
    struct Case {
        const char *dataDir, *xdg, *home, *expected;
    };
    // The first variable wins and is used as given. Next comes the XDG folder, then the one under
    // the home folder, each with a subfolder added. An empty first variable counts as unset, a
    // relative XDG path is passed over, and with nothing set the result is empty.
    const Case cases[] = {
        {"/tmp/q", "/x", "/h", "/tmp/q"},
        {nullptr, "/x", "/h", "/x/quenlow"},
        {"", "relative", "/h", "/h/.local/share/quenlow"},
        {nullptr, nullptr, "/h", "/h/.local/share/quenlow"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const char* values[] = {c.dataDir, c.xdg, c.home};
        for (int i = 0; i < 3; ++i) {
            // A null entry removes the variable, which is a different case from setting it to an
            // empty value.
            if (values[i])
                ::setenv(vars[i].name, values[i], 1);
            else
                ::unsetenv(vars[i].name);
        }
        EXPECT_EQ(defaultDataDir(), c.expected);
    }
    // A variable that was not set before is removed again instead of being left empty, so later
    // tests see the environment they started with.
    for (auto& v : vars) {
        if (v.saved)
            ::setenv(v.name, v.saved->c_str(), 1);
        else
            ::unsetenv(v.name);
    }
}

}  // namespace

namespace {

// Runs as an ordinary user while it lives, so file modes bind even when the
// tests run as root (the saved set-user-ID brings root back afterwards).
class AsPlayer {
public:
    static constexpr uid_t kUser = 65534;
    AsPlayer() : root_(::geteuid() == 0) {
        // The group goes first, since a process that has given up root as its user may no longer
        // change groups. The saved IDs stay 0, which makes the way back possible. If the switch
        // fails the run aborts, because tests under the wrong user would prove nothing.
        if (root_ && (::setresgid(kUser, kUser, 0) != 0 || ::setresuid(kUser, kUser, 0) != 0)) std::abort();
    }
    ~AsPlayer() {
        // The reverse order: the user becomes root again first, and only then may the group be
        // changed.
        if (root_ && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)) std::abort();
    }
    // A copy would switch back a second time, possibly while the first object should still be in
    // force.
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

private:
    // Remembers whether a switch was made. When the tests already run as an ordinary user, both
    // ends do nothing.
    bool root_;
};

// A file that is missing or cannot be read gives an empty string, not an error.
std::string bytesOf(const fs::path& p) {
    std::string out;
    std::ifstream in(p, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), {});
    return out;
}

}  // namespace

// Every way a save can fail to open: what the run reads, whether what it
// writes reaches the file, and what is left on disk. Only real damage is set
// aside; an intact file is never renamed or changed by a failed open.
TEST_F(StoreFixture, OpenFailuresKeepIntactSaves) {
    // What the folder must hold afterwards: the one file under its plain name, that file plus the
    // renamed damaged one, or nothing at all.
    enum class Disk { Kept, SetAside, Nothing };
    struct Case {
        const char* what;
        bool existing;                              // a save with progress exists
        std::function<void(const fs::path&)> make;  // turns it (or the folder) into the case
        bool readsSave;                             // the run sees the progress
        bool persistent;                            // what the run writes reaches the file
        Disk disk;
        std::optional<std::int64_t> afterwards;     // timeCount in the file once it is usable again
        const char* logged;                         // the one line logged; "" : none
    };
    const fs::perms folderMode = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;
    // Without write permission on the folder SQLite cannot create the journal it needs beside the
    // database, so a save that is itself writable can still only be read.
    auto folderReadOnly = [](const fs::path& file) {
        fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    };
    sqlite3* holder = nullptr;  // the other process of the locked case
    const Case cases[] = {
        {"damaged", true, [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(5000, 'G'); },
         false, true, Disk::SetAside, 7, "set aside"},
        {"empty", true, [](const fs::path& f) { fs::resize_file(f, 0); }, false, true, Disk::Kept, 7, ""},
        {"read-only file", true, [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); },
         true, false, Disk::Kept, 42, "cannot be written"},
        {"read-only folder", true, folderReadOnly, true, false, Disk::Kept, 42, "cannot be written"},
        {"no permission", true, [](const fs::path& f) { fs::permissions(f, fs::perms::none); },
         false, false, Disk::Kept, 42, "cannot be opened"},
        {"locked by another process", true,
         [&](const fs::path& f) {
             // Inside a lambda ASSERT returns from the lambda only, so the rest of the row would
             // still run after a failure here.
             ASSERT_EQ(sqlite3_open(f.c_str(), &holder), SQLITE_OK);
             // The transaction changes nothing. It is there to take the exclusive lock, which this
             // locking mode then holds until holder is closed.
             ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         false, false, Disk::Kept, 42, "cannot be opened"},
        {"new store in a read-only folder", false, folderReadOnly, false, false, Disk::Nothing, std::nullopt, "cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // As root the folder would belong to root, and the ordinary user below could not create a
        // file in it.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(dir.c_str(), AsPlayer::kUser, AsPlayer::kUser), 0);
        }
        const fs::path file = dir / storeFileName("abcd");
        {
            // Lasts to the end of this block, so the save is made, altered and reopened under
            // ordinary permissions. The store and the log, declared later, are destroyed before
            // root comes back.
            AsPlayer player;
            if (c.existing) {
                // Closed at the end of this inner block, so the progress is complete on disk
                // before the row's change is applied.
                auto store = open();
                ASSERT_TRUE(store->set("saved", "saved"));
                ASSERT_TRUE(store->set("timeCount", std::int64_t{42}));
            }
            c.make(file);
            // Taken after the change, so the later comparison shows what the failed open did and
            // not what the row itself did.
            const std::string before = bytesOf(file);
            LogCapture log;
            auto store = open();
            EXPECT_EQ(store->get("saved"), c.readsSave ? std::optional<StoreValue>(std::string("saved")) : std::nullopt);
            if (c.readsSave) {
                EXPECT_EQ(store->get("timeCount"), StoreValue{std::int64_t{42}});
            }
            EXPECT_EQ(store->persistent(), c.persistent);
            // Writing succeeds even when the file cannot take it; the value then lives in memory.
            // 7 is the new progress and 42 the old, so the value found at the end tells which of
            // them the file holds.
            EXPECT_TRUE(store->set("timeCount", std::int64_t{7})) << "the run goes on";
            EXPECT_EQ(store->get("timeCount"), StoreValue{std::int64_t{7}});
            store.reset();
            // An empty text in the table means that nothing may be logged, as with a file of zero
            // length, which is treated as a new store and not as damage.
            EXPECT_EQ(log.lines().size(), *c.logged ? 1u : 0u);
            if (*c.logged && !log.lines().empty()) {
                EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
            }
            if (c.disk != Disk::SetAside) {
                EXPECT_FALSE(log.contains("set aside"));
            }
            if (!c.persistent) {
                // Compared as a plain bool, so a failure does not print the whole binary file.
                EXPECT_TRUE(bytesOf(file) == before) << "the file is left as it was";
            }
            // The lock is released before the file is opened again below, and the null keeps later
            // rows from closing the same connection twice.
            if (holder) sqlite3_close(holder);
            holder = nullptr;
        }
        // Permissions are put back so the folder can be listed, the save opened once more, and
        // everything removed before the next row.
        fs::permissions(dir, folderMode);
        if (fs::exists(file)) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        const std::vector<std::string> files = filesIn(dir);
        switch (c.disk) {
            case Disk::Nothing:
                EXPECT_TRUE(files.empty());
                break;
            case Disk::Kept:
                EXPECT_EQ(files, std::vector<std::string>{"abcd.sqlite"});
                break;
            case Disk::SetAside:
                // ASSERT, because the next lines index into the list. The plain name is a prefix
                // of the renamed one, so it sorts first.
                ASSERT_EQ(files.size(), 2u);
                EXPECT_EQ(files[0], "abcd.sqlite");
                EXPECT_EQ(files[1].rfind("abcd.sqlite.damaged-", 0), 0u);
                break;
        }
        AsPlayer player;
        // Opened under normal conditions again. The row that started without a save now gets a
        // new, empty store, hence nullopt.
        EXPECT_EQ(open()->get("timeCount"), c.afterwards ? std::optional<StoreValue>(*c.afterwards) : std::nullopt);
    }
}

// A run opens each store once and every level shares it; what one writes is
// on disk for the next run, and another folder or run opens its own.
TEST_F(StoreFixture, ARunSharesEachStoreAndItsWritesAreDurable) {
    const char* before = std::getenv("QL_DATA_DIR");
    // Copied at once, since the pointer may not survive the setenv that follows.
    std::string saved = before ? before : "";
    ::setenv("QL_DATA_DIR", dir.string().c_str(), 1);
    {
        Runtime rt;
        auto first = sharedStore(rt, "abcd");
        auto second = sharedStore(rt, "abcd");
        // Compares the pointers: both callers hold the same object, so one sees what the other
        // writes without reading the file again.
        EXPECT_EQ(first, second) << "opened once a run";
        EXPECT_NE(sharedStore(rt, "other"), first);
        ASSERT_TRUE(first->persistent());
        ASSERT_TRUE(first->set("saved", std::string("saved")));
        Runtime another;
        // Sharing stops at the runtime. The second one opens its own object on the same file and
        // finds the key because the write was already committed.
        EXPECT_NE(sharedStore(another, "abcd"), first);
        EXPECT_TRUE(sharedStore(another, "abcd")->has("saved")) << "one file under both";
        ::setenv("QL_DATA_DIR", (dir / "elsewhere").string().c_str(), 1);
        // The folder is looked up at each call and is part of what identifies a shared store, so
        // the same name in the same runtime now leads to another, empty one.
        EXPECT_FALSE(sharedStore(rt, "abcd")->has("saved")) << "a new data folder opens its own";
    }
    // Both runtimes are gone here, and open uses the fixture's folder directly, so the changed
    // variable does not matter.
    EXPECT_TRUE(open()->has("saved")) << "on disk once the run has gone";
    if (before) ::setenv("QL_DATA_DIR", saved.c_str(), 1);
    else ::unsetenv("QL_DATA_DIR");
}
