#pragma once
// Lorvane: a flat on the top floor, its door locked behind a laptop's
// password. Three rooms, twelve close-ups, five things looked at from the
// board; the level ends inside the laptop's view. See README.md for the map.
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace lorvane {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Target frames of each dial lock's dials c1, c2, ... (README.md tells the
// faces: digit dials show 0..9 on frames 1..10, shape dials circle,
// triangle, square, star, moon, colour dials red, orange, yellow, green,
// blue, purple).
inline const std::vector<int> kPotCode = {4, 9, 2, 6};  // Symbol61copy_38: the camera's photo
inline const std::vector<int> kCdCode = {4, 5, 2};  // Symbol18copy4_41: the book's page
inline const std::vector<int> kKeyCode = {5, 1, 4, 3};  // Symbol55_53: the computer's screen

// The laptop's password, compared whole with what is typed, and its refusal.
inline const std::string kLaptopCode = "629";
inline const std::string kLaptopRefusal = "Please Enter Correct Password";

}  // namespace lorvane

void registerLorvane(ql::ModuleRegistry& reg);
