#pragma once
// Quorvell: a cottage, its garden, a barn and a hilltop; three bulbs light
// the signal lamp that calls the rescue. See README.md in this folder for
// the map.
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace quorvell {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Dial targets (frame of c1, c2, ...), as the clue pictures show them.
// Digit dials show 0..9 on frames 1..10; colour dials red, orange, yellow,
// green, blue, purple on 1..6; shape dials circle, triangle, square, star,
// moon on 1..5.
extern const std::vector<int> kShedCode;     // 4 1 7: the numbers on the window-sill pots
extern const std::vector<int> kCupboardCode; // red, blue, yellow, green: the lizard's spots
extern const std::vector<int> kDrawerCode;   // 2 9 6: the plank behind the nail, left sign
extern const std::vector<int> kChestCode;    // moon, star, circle: the plank, right sign
extern const std::vector<int> kStrongboxCode;  // 8 0 3 5: the crow's note

}  // namespace quorvell

void registerQuorvell(ql::ModuleRegistry& reg);
