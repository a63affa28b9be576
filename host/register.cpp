/*
 * Adds two module definitions to the registry, the shell and the menu, tying each symbol name to
 * the C++ class behind it.
 */
#include "host.hpp"

#include "menu.hpp"
#include "shell.hpp"

void registerHost(ql::ModuleRegistry& reg) {
    ql::ModuleDef shell;
    shell.name = "Tavisk";
    shell.cls<host::Tavisk>("Tavisk");
    reg.add(std::move(shell));

    ql::ModuleDef menu;
    menu.name = "Pellmoor";
    menu.cls<host::Pellmoor>("Pellmoor");
    menu.cls<host::Symbol3copy6_2>("Symbol3copy6_2");
    menu.cls<host::Symbol1_18>("Symbol1_18");
    reg.add(std::move(menu));
}
