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
extern const std::vector<int> kDrawerCode;   // Symbol17copy4_36: the card box and the z6 notice
extern const std::vector<int> kCabinetCode;  // Symbol4copy10_51: the map under the Lens
extern const std::vector<int> kSafeCode;     // Symbol8copy7_55: the stamped paper
extern const std::vector<int> kKeyBoxCode;   // Symbol4copy12_39: the phone's message

// The two typed codes and what a refused one shows.
extern const std::string kKeypadCode;     // "86"
extern const std::string kKeypadMessage;  // "Enter Correct Password"
extern const std::string kPhoneCode;      // "70918"
extern const std::string kPhoneMessage;   // "Please Enter Correct Password"

}  // namespace mossgrave

void registerMossgrave(ql::ModuleRegistry& reg);
