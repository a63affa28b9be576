/*
 * Passes the caller's registry to registerProbe, which adds the probe module.
 */
#include "test_modules.hpp"

void registerProbe(ql::ModuleRegistry&);

void registerTestModules(ql::ModuleRegistry& reg) { registerProbe(reg); }
