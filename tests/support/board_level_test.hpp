#pragma once
// LevelTest with the board engine's handles.
#include <string>
#include <vector>

#include "board/board.hpp"
#include "support/level_test.hpp"

namespace qltest {

class BoardLevelTest : public LevelTest {
protected:
    using LevelTest::LevelTest;
    board::BoardLevel& lvl() { return static_cast<board::BoardLevel&>(root()); }
    // Puts board items straight into the player's hands.
    void give(const std::vector<std::string>& items) {
        for (auto& i : items) lvl().takeItem(i);
    }
};

}  // namespace qltest
