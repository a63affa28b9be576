#pragma once
// The inventory engine: everything a level uses.
#include "inventory/data.hpp"
#include "inventory/game.hpp"
#include "inventory/level.hpp"
#include "inventory/panels.hpp"
#include "inventory/record.hpp"
#include "inventory/roles.hpp"
