#pragma once
// The registrar of the program it is linked into: every level, the test
// modules where the program links them, and the app where it links the host.
#include "session.hpp"

ql::replay::Registrar programRegistrar();
