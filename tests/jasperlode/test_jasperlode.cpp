// Jasperlode on the inventory engine.
#include <gtest/gtest.h>

#include <string>

#include "inventory/inventory.hpp"
#include "jasperlode.hpp"
#include "support/inventory_level_test.hpp"

void registerJasperlode(ql::ModuleRegistry&);

namespace {

using inventory::GameMc;

const char* kStart = "click gameMc.playbtn\nwait 300\n";

class Jasperlode : public qltest::InventoryLevelTest {
protected:
    Jasperlode() : InventoryLevelTest("jasperlode", &registerJasperlode, "levels/Jasperlode/Jasperlode.scn") {}
};

TEST_F(Jasperlode, SceneMatchesTheLevelData) {
    EXPECT_TRUE(faults().empty()) << faults().front();
    play(kStart);
    EXPECT_EQ(game().currentLabel(), "main1");
    EXPECT_TRUE(faults().empty()) << faults().front();
}

}  // namespace
