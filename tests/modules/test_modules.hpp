#pragma once
// Modules that exist only for tests (the runtime probe).
#include "ql/module.hpp"

void registerTestModules(ql::ModuleRegistry& reg);
