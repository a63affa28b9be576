// Modules used only by tests.
#include "ql/module.hpp"

void registerProbe(ql::ModuleRegistry&);

void registerTestModules(ql::ModuleRegistry& reg) { registerProbe(reg); }
