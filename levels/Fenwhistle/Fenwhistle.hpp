#pragma once
// Fenwhistle's numbers that its tests and scene share with its code (the scene reads
// them with scenexml.level_numbers: one a line).
#include <array>
#include <vector>

#include "ql/module.hpp"

namespace fenwhistle {

// The chest's three dials (zoom17): dial k must show face kChestCode[k]
// (face n shows n pips); the Clue paper shows the code.
inline constexpr int kChestCode[3] = {4, 2, 5};
inline constexpr int kChestDialFaces = 6;

// The wheel: piece L1 is the hub, L2..L9 the ring (closing from L9 to L2).
// Each piece shows one tile by its frame; frame 1 is the gap.
inline constexpr int kPieces = 9;
// Neighbours of piece k, in the order they are tried ([0] unused).
inline const std::array<std::vector<int>, kPieces + 1> firstarr = {{
    {}, {2, 3, 4, 5, 6, 7, 8, 9}, {1, 3, 9}, {4, 1, 2}, {5, 1, 3}, {6, 1, 4},
    {7, 1, 5}, {8, 1, 6}, {9, 1, 7}, {2, 1, 8},
}};
// Frame each piece starts on, every time the wheel is shown ([0] unused); the wall's
// picture of the wheel shows it so too.
inline constexpr int kWheelStart[10] = {0, 1, 3, 5, 7, 9, 2, 4, 6, 8};
inline constexpr const auto& stoparr = kWheelStart;
static_assert(std::size(kWheelStart) == kPieces + 1);

inline constexpr int kChisel = 3;
inline constexpr int kPot = 15;
inline constexpr int kScroll = 20;
inline constexpr int kCluePaper = 23;

}  // namespace fenwhistle

void registerFenwhistle(ql::ModuleRegistry& reg);
