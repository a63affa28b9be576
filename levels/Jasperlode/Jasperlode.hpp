#pragma once
// Jasperlode's numbers that its tests and scene share with its code (the scene reads
// them with scenexml.level_numbers: one a line).
#include "ql/module.hpp"

namespace jasperlode {

// Faces the dials must show (frame numbers). The strongbox's four digit dials
// (face k shows the digit k; dials framed red, yellow, green, blue) and the
// carved egg's two picture dials (1 sun, 2 moon, 3 star, 4 leaf, 5 fish, 6 feather).
inline constexpr int kStrongboxCode[4] = {3, 7, 2, 5};
inline constexpr int kStrongboxDialFaces = 9;
inline constexpr int kEggCode[2] = {5, 3};
inline constexpr int kEggDialFaces = 6;

}  // namespace jasperlode

void registerJasperlode(ql::ModuleRegistry& reg);
