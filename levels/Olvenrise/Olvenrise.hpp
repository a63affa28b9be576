#pragma once
// Olvenrise: a river bank and a cabin; eighteen ladder steps make a ladder
// that mends the broken bridge. See README.md in this folder for the map.
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace olvenrise {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Dial targets (frame of c1, c2, ...), as the clue pictures show them.
// Digit dials show 0..9 on frames 1..10; colour dials red, orange, yellow,
// green, blue, purple on 1..6; shape dials circle, triangle, square, star,
// moon, heart on 1..6.
inline const std::vector<int> kChestCode = {6, 5, 8, 3};  // 5 4 7 2: four coloured numbers, ordered by the pillow
inline const std::vector<int> kClockBoxCode = {3, 5, 6};  // 2 4 5: the stopped clock shows 2:45
inline const std::vector<int> kMailboxCode = {4, 5, 2};  // green, blue, orange: the roll from the well
inline const std::vector<int> kWardrobeCode = {5, 2, 4};  // moon, triangle, star: the signpost

}  // namespace olvenrise

void registerOlvenrise(ql::ModuleRegistry& reg);
