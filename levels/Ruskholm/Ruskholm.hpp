#pragma once
// Ruskholm: a harbour cottage with a living room, a kitchen, a den and a
// hall. Six glass bottles set into the front door and tapped let the player
// out. See README.md in this folder for the map.
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace ruskholm {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// A dial lock: its symbol, where it stands, the digits its clue gives (dial
// faces 0..9 on frames 1..10), the clue flags it needs and what it offers.
struct Lock {
    std::string symbol;
    std::string instance;
    std::string view;
    std::vector<int> digits;
    std::vector<std::string> clues;
    std::string solved;
    std::string offers;
};
const std::vector<Lock>& locks();

}  // namespace ruskholm

void registerRuskholm(ql::ModuleRegistry& reg);
