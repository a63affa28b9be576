#pragma once
// Registers the host's modules: the shell "Tavisk" and the menu "Pellmoor".
#include "ql/module.hpp"

void registerHost(ql::ModuleRegistry& reg);
