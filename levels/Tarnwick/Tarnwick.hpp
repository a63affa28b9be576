#pragma once
// Tarnwick: four rooms of a house; the front door takes the Heart, Diamond,
// Spade and Ace. See README.md in this folder for the map.
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace tarnwick {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Dial targets (frame of c1, c2, ...), as the clue pictures show them.
extern const std::vector<int> kSafeCode;  // digits 3 8 1 5 from the two cards
extern const std::vector<int> kTinCode;   // star, triangle, moon from the painting
extern const std::vector<int> kDiceCode;  // 2 5 3 6 from the dice tray

}  // namespace tarnwick

void registerTarnwick(ql::ModuleRegistry& reg);
