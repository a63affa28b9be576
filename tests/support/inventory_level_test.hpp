#pragma once
// LevelTest with the inventory engine's handles: the controller, its Data
// and the save record.
#include <string>

#include "inventory/inventory.hpp"
#include "support/level_test.hpp"

namespace qltest {

class InventoryLevelTest : public LevelTest {
protected:
    using LevelTest::LevelTest;
    inventory::GameMc& game() { return *root().childAs<inventory::GameMc>("gameMc"); }
    inventory::Data& data() { return inventory::Data::of(*session->module()); }
    // A flag of the level; one it never declared fails the test. set(): flags
    // set as a play would have.
    bool flag(const std::string& name) {
        auto v = data().query(name);
        EXPECT_TRUE(v.has_value()) << "the level declares no flag " << name;
        return v.value_or(false);
    }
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
        rt().advance(800);
    }
};

}  // namespace qltest
