#pragma once
// Hollowmere: a lakeside house with a kitchen, a study, a cold cellar and a
// jetty. Seven pearl balls set into the shell on the jetty end the level.
// See README.md in this folder for the map.
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace hollowmere {

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// Target frames of the dial lock's dials c1..c4 (red, yellow, green, blue
// frames; dial faces 1..9 on frames 1..9): how many things each colour
// pencil draws on the blackboard.
inline const std::vector<int> kLockCode = {3, 5, 2, 4};

}  // namespace hollowmere

void registerHollowmere(ql::ModuleRegistry& reg);
