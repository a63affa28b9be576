#pragma once
// Jasperlode's numbers that its tests and scene share with its code.
namespace jasperlode {

// Faces the dials must show (frame numbers). The strongbox's four digit dials
// (face k shows the digit k; dials framed red, yellow, green, blue) and the
// carved egg's two picture dials (1 sun, 2 moon, 3 star, 4 leaf, 5 fish, 6 feather).
constexpr int kStrongboxCode[4] = {3, 7, 2, 5};
constexpr int kStrongboxDialFaces = 9;
constexpr int kEggCode[2] = {5, 3};
constexpr int kEggDialFaces = 6;

}  // namespace jasperlode
