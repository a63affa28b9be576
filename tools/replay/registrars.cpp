// Fills the replay session's hooks with every module this build has.
#include "session.hpp"

void registerAllLevels(ql::ModuleRegistry&);
#ifdef QL_WITH_TEST_MODULES
void registerTestModules(ql::ModuleRegistry&);
#endif

namespace {
void registerEverything(ql::ModuleRegistry& reg) {
    registerAllLevels(reg);
#ifdef QL_WITH_TEST_MODULES
    registerTestModules(reg);
#endif
}

struct Install {
    Install() { ql::replay::Registrars::registerModules = &registerEverything; }
} install;
}  // namespace
