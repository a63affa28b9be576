#pragma once
// Calverny's numbers that its tests and scene share with its code.
namespace calverny {

constexpr int kMatchbox = 12;
// Faces the dials must show (frame numbers): the cellar chest's four digit
// dials (face k shows the digit k) and the garden box's three colour dials
// (1 red, 2 yellow, 3 green, 4 blue, 5 white).
constexpr int kChestCode[4] = {3, 5, 2, 4};
constexpr int kChestDialFaces = 9;
constexpr int kGardenCode[3] = {4, 1, 3};
constexpr int kGardenDialFaces = 5;

}  // namespace calverny
