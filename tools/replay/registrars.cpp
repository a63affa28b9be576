// Fills the replay session's hooks with every module this build has.
#include "session.hpp"
#ifdef QL_WITH_HOST
#include "host/app.hpp"
#endif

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

#ifdef QL_WITH_HOST
bool startWholeApp(ql::Runtime& rt, std::string& error) {
    host::AppOptions options;
    return host::startApp(rt, options, error);
}
#endif

struct Install {
    Install() {
        ql::replay::Registrars::registerModules = &registerEverything;
#ifdef QL_WITH_HOST
        ql::replay::Registrars::startApp = &startWholeApp;
#endif
    }
} install;
}  // namespace
