#pragma once
// Tarnwick: four rooms of a house; the front door takes the Heart, Diamond,
// Spade and Ace. See README.md in this folder for the map.
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace tarnwick {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Dial targets (frame of c1, c2, ...), as the clue pictures show them; the scene
// reads them too (scenexml.level_numbers). Digit dials show 0..9 on frames 1..10;
// shape dials circle, triangle, square, star, moon on 1..5; dice dials 1..6 pips on 1..6.
inline const std::vector<int> kSafeCode = {4, 9, 2, 6};  // digits 3 8 1 5 from the two cards
inline const std::vector<int> kTinCode = {4, 2, 5};  // star, triangle, moon from the painting
inline const std::vector<int> kDiceCode = {2, 5, 3, 6};  // 2 5 3 6 from the dice tray

}  // namespace tarnwick

void registerTarnwick(ql::ModuleRegistry& reg);
