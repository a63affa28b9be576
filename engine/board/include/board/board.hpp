#pragma once
// The board-level engine: BoardSpec (a level's data), BoardLevel (its main
// timeline) and the shared clip classes.
#include "board/level.hpp"
#include "board/roles.hpp"
#include "board/level_data.hpp"
