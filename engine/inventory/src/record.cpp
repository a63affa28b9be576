/*
 * Saves progress as keyed values in a shared store. The setters go through write(), which skips a
 * value whose encoded text equals what was last stored under that key. While batching_ is above
 * zero, values wait in pending_ until flush() hands them to the store in one call. open() has to
 * come first, because without a store writes are dropped.
 */
#include "inventory/record.hpp"

#include "inventory/level.hpp"

namespace inventory {

void SaveRecord::open(ql::Runtime& rt) {
    store_ = ql::sharedStore(rt, kStoreName);
    written_.clear();
}

bool SaveRecord::hasSaved() { return store_ && store_->has("saved"); }

void SaveRecord::clear() {
    if (store_) store_->clear();
    written_.clear();
    pending_.clear();
}

void SaveRecord::write(const std::string& key, const ql::StoreValue& v) {
    if (!store_) return;
    std::string text = ql::encodeStoreValue(v);
    auto it = written_.find(key);
    if (it != written_.end() && it->second == text) return;
    if (batching_ > 0) {
        // A key already waiting takes the newer value in place, so a batch holds each key once.
        for (auto& p : pending_)
            if (p.first == key) {
                p.second = v;
                return;
            }
        pending_.emplace_back(key, v);
        return;
    }
    if (store_->set(key, v)) written_[key] = std::move(text);
    else written_.erase(key);
}

void SaveRecord::flush() {
    auto pending = std::move(pending_);
    pending_.clear();
    if (!store_ || pending.empty()) return;
    bool ok = store_->setMany(pending);
    // After a failed batch its keys are forgotten, so writing the same value again reaches the
    // store.
    for (auto& [key, v] : pending) {
        if (ok) written_[key] = ql::encodeStoreValue(v);
        else written_.erase(key);
    }
}

void SaveRecord::markSaved() { write("saved", std::string("saved")); }
void SaveRecord::setNumber(const std::string& key, long long value) { write(key, std::int64_t(value)); }
void SaveRecord::setText(const std::string& key, const std::string& value) { write(key, value); }
void SaveRecord::setFlag(const std::string& key) { write(key, true); }

void SaveRecord::setSlot(int slot, int item, const std::string& id) {
    write("inven" + std::to_string(slot), ql::StoreList{true, true, std::int64_t(item), id});
}

void SaveRecord::setSlotFree(int slot) { write("inven" + std::to_string(slot), ql::StoreList{}); }

std::optional<ql::StoreValue> SaveRecord::peek(const std::string& key) {
    return store_ ? store_->get(key) : std::nullopt;
}

}  // namespace inventory
