#pragma once
// Brisdane: a snowed-in mountain outpost; start the helicopter and fly out.
#include "ql/module.hpp"

void registerBrisdane(ql::ModuleRegistry& reg);
