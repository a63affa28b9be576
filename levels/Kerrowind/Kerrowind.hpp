#pragma once
// Kerrowind: a keeper's house on a windy cape, with a hall, a study and a
// workshop. Six Door Buttons set into the wheel of the round door let the
// player out. See README.md in this folder for the map.
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace kerrowind {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Target frames of each dial lock's dials c1, c2, ... (README.md tells the
// faces: number dials show 0..9 on frames 1..10, colour dials red, orange,
// yellow, green, blue, purple, shape dials circle, triangle, square, star,
// moon).
inline const std::vector<int> kCabinetCode = {5, 3, 8};  // Symbol29_57: the three hall paintings
inline const std::vector<int> kSafeCode = {4, 1, 3, 5};  // Symbol8copy_59: the Clue
inline const std::vector<int> kClueBoxCode = {7, 2, 10};  // Symbol5copy3_74: the study notice board
inline const std::vector<int> kChestCode = {4, 1, 5, 2};  // Symbol49_39: the study tapestry
inline const std::vector<int> kRulerCode = {4, 9};  // Symbol7_68: the Ruler under the Lens

}  // namespace kerrowind

void registerKerrowind(ql::ModuleRegistry& reg);
