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

// Dial targets (frame of c1, c2, ...); the clue pictures draw them from here
// (scenexml.level_numbers). Digit dials show 0..9 on frames 1..10; colour dials
// red, orange, yellow, green, blue, purple on 1..6; shape dials circle,
// triangle, square, star, moon on 1..5.
inline const std::vector<int> kShedCode = {5, 2, 8};  // 4 1 7: the numbers on the window-sill pots
inline const std::vector<int> kCupboardCode = {1, 5, 3, 4};  // red, blue, yellow, green: the lizard's spots
inline const std::vector<int> kDrawerCode = {3, 10, 7};  // 2 9 6: the plank behind the nail, left sign
inline const std::vector<int> kChestCode = {5, 4, 1};  // moon, star, circle: the plank, right sign
inline const std::vector<int> kStrongboxCode = {9, 1, 4, 6};  // 8 0 3 5: the crow's note

}  // namespace quorvell

void registerQuorvell(ql::ModuleRegistry& reg);
