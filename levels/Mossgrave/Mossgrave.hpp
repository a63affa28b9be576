#pragma once
// Mossgrave: a detective's old office block, four rooms deep. Identity
// cards, a map, a stamped paper, a gun case, a badge, a book and a phone
// lead to the second key of the way out. See README.md for the map.
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace mossgrave {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Target frames of each dial lock's dials c1, c2, ...: the dials show the
// digits 0..9 on frames 1..10, so digit d is frame d + 1.
inline const std::vector<int> kDrawerCode = {4, 6, 3};  // Symbol17copy4_36: the card box and the z6 notice
inline const std::vector<int> kCabinetCode = {5, 2, 8};  // Symbol4copy10_51: the map under the Lens
inline const std::vector<int> kSafeCode = {3, 10, 1, 7};  // Symbol8copy7_55: the stamped paper
inline const std::vector<int> kKeyBoxCode = {6, 4, 9, 2};  // Symbol4copy12_39: the phone's message

// The two typed codes and what a refused one shows.
inline const std::string kKeypadCode = "86";  // "86"
inline const std::string kKeypadMessage = "Enter Correct Password";  // "Enter Correct Password"
inline const std::string kPhoneCode = "70918";  // "70918"
inline const std::string kPhoneMessage = "Please Enter Correct Password";  // "Please Enter Correct Password"

}  // namespace mossgrave

void registerMossgrave(ql::ModuleRegistry& reg);
