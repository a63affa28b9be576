#pragma once
// Test level modules (scenes in tests/data/host/): HostLevelPlain has no
// gameMc child, HostLevelGame has one.
#include "ql/module.hpp"

// What the test levels did, counted outside them, so a test can see that
// nothing of an unloaded level runs any more.
struct TestLevelProbe {
    int ticks = 0;       // interval ticks of HostLevelPlain's room
    int stageMoves = 0;  // its stage listener
    int starts = 0;      // title screens shown
};
TestLevelProbe& testLevelProbe();

void registerHostTestLevels(ql::ModuleRegistry& reg);
