#pragma once
// Calverny's numbers that its tests and scene share with its code (the scene reads
// them with scenexml.level_numbers: one a line).
#include "ql/module.hpp"

namespace calverny {

inline constexpr int kMatchbox = 12;
// Faces the dials must show (frame numbers): the cellar chest's four digit
// dials (face k shows the digit k) and the garden box's three colour dials
// (1 red, 2 yellow, 3 green, 4 blue, 5 white).
inline constexpr int kChestCode[4] = {3, 5, 2, 4};
inline constexpr int kChestDialFaces = 9;
inline constexpr int kGardenCode[3] = {4, 1, 3};
inline constexpr int kGardenDialFaces = 5;

}  // namespace calverny

void registerCalverny(ql::ModuleRegistry& reg);
