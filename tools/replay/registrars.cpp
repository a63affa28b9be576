/*
 * Builds a Registrar of two callbacks: registerModules fills the module registry, and startApp
 * stays unset unless QL_WITH_HOST is defined, so app runs need that build.
 */
#include "registrars.hpp"

#include "all_levels.hpp"
#ifdef QL_WITH_HOST
#include "host/app.hpp"
#endif
#ifdef QL_WITH_TEST_MODULES
#include "modules/test_modules.hpp"
#endif

ql::replay::Registrar programRegistrar() {
    ql::replay::Registrar r;
    r.registerModules = [](ql::ModuleRegistry& reg) {
        registerAllLevels(reg);
#ifdef QL_WITH_TEST_MODULES
        registerTestModules(reg);
#endif
    };
#ifdef QL_WITH_HOST
    r.startApp = [](ql::Runtime& rt, std::string& error) { return host::startApp(rt, host::AppOptions{}, error); };
#endif
    return r;
}
