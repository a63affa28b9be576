#pragma once
// The save record: a copy of the current play in the local store "abcd".
// It is written as the play goes and cleared at its ends; nothing reads it
// back into a play (its one reader is the start screen's test for "saved").
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ql/store.hpp"

namespace inventory {

class SaveRecord {
public:
    static constexpr const char* kStoreName = "abcd";

    // Opens the store in the data folder ($QL_DATA_DIR in tests), shared
    // with every level the run loads.
    void open(ql::Runtime& rt);
    bool isOpen() const { return store_ != nullptr; }

    bool hasSaved();
    void clear();
    void markSaved();                                  // "saved" = "saved"
    void setNumber(const std::string& key, long long value);
    void setText(const std::string& key, const std::string& value);
    void setFlag(const std::string& key);              // true
    // "inven" + n: [true, true, item, "i" + item], or an empty list.
    void setSlot(int slot, int item, const std::string& id);
    void setSlotFree(int slot);

    // Writes made while a Batch lives go to the store in one durable commit
    // when the outermost Batch ends (a pass over all 49 slots).
    class Batch {
    public:
        explicit Batch(SaveRecord& r) : r_(r) { ++r_.batching_; }
        ~Batch() {
            if (--r_.batching_ == 0) r_.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SaveRecord& r_;
    };

    // For tests and tools: the stored value, no decoding into a play.
    std::optional<ql::StoreValue> peek(const std::string& key);
    ql::LocalStore* store() const { return store_.get(); }

private:
    void write(const std::string& key, const ql::StoreValue& v);
    void flush();
    std::shared_ptr<ql::LocalStore> store_;
    int batching_ = 0;
    std::vector<std::pair<std::string, ql::StoreValue>> pending_;
    // What this record wrote since it was opened or cleared: a write of the
    // same value again is skipped (each write is a durable commit, and a
    // compaction rewrites all 49 slot entries).
    std::map<std::string, std::string> written_;
};

}  // namespace inventory
