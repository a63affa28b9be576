#pragma once
// Ruskholm: a harbour cottage with a living room, a kitchen, a den and a
// hall. Six glass bottles set into the front door and tapped let the player
// out. See README.md in this folder for the map.
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace ruskholm {

// The dial codes, one a line: the scene's clues are drawn from these (scenexml.level_numbers).
inline const std::vector<int> kDrawerCode = {7, 2, 5};  // the kitchen drawer
inline const std::vector<int> kSafeCode = {4, 8, 1, 6};  // the living-room safe
inline const std::vector<int> kPantryCode = {3, 9};  // the pantry
inline const std::vector<int> kCabinetCode = {5, 0, 2, 7};  // the keyhole cabinet
inline const std::vector<int> kChestCode = {6, 1, 9, 3};  // the toy chest
inline const std::vector<int> kDeskCode = {8, 4};  // the den's desk
inline const std::vector<int> kWardrobeCode = {2, 6, 0, 8};  // the wardrobe
inline const std::vector<int> kUmbrellaCode = {1, 7, 4, 5};  // the umbrella box

// The level's data on the board engine (rooms, board, flags, rules, views).
board::BoardSpec boardSpec();

// A dial lock: its symbol, where it stands, the digits its clue gives (dial
// faces 0..9 on frames 1..10), the clue flags it needs and what it offers.
struct Lock {
    std::string symbol;
    std::string instance;
    std::string view;
    std::vector<int> digits;
    std::vector<std::string> clues;
    std::string solved;
    std::string offers;
};
const std::vector<Lock>& locks();

}  // namespace ruskholm

void registerRuskholm(ql::ModuleRegistry& reg);
