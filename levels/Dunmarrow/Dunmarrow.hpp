#pragma once
// Dunmarrow: four rooms of an old boathouse; seven doors, a box and a boat
// take what the rooms hold, and the boat rows out. See README.md in this
// folder for the map.
#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace dunmarrow {

// The level's data on the board engine (rooms, board, flags, rules, the box view).
board::BoardSpec boardSpec();

}  // namespace dunmarrow

void registerDunmarrow(ql::ModuleRegistry& reg);
