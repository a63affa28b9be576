#pragma once
// Nimblestead: a snowed-in lodge of seven rooms. Four bowling pins set up
// on the snowy lane, then the bowling ball, end the level. See README.md in
// this folder for the map.
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace nimblestead {

// The dial codes, one a line: the scene's clues are drawn from these (scenexml.level_numbers).
inline const std::vector<int> kPinLock1Code = {2, 7, 1, 8};  // the coin machine
inline const std::vector<int> kPenCode = {5, 3};  // the calendar
inline const std::vector<int> kSwordCode = {6, 2, 9};  // the diary
inline const std::vector<int> kPinLock2Code = {4, 7};  // the goal's scoreboard
inline const std::vector<int> kHandleCode = {8, 2, 6};  // the snooker table and the cup shelf
inline const std::vector<int> kPinLock3Code = {1, 5, 9};  // the jack-in-the-box
inline const std::vector<int> kBallCode = {3, 8, 4};  // the prize wheel and the toy-room poster

// The level's data on the board engine (rooms, board, flags, rules).
board::BoardSpec boardSpec();

// A dial lock: its symbol, its instance, the view it stands in, the digits
// its clues give (dial faces 0..9 on frames 1..10), the clue flags it needs,
// its solved flag, the item it offers and its reward frame.
struct Lock {
    std::string symbol;
    std::string instance;
    int view;
    std::vector<int> digits;
    std::vector<std::string> clues;
    std::string solved;
    std::string offers;
    int endFrame;
};
const std::vector<Lock>& locks();

// The press chain's order of counting, the view it stands in, and its reward frame.
inline constexpr int kChainView = 7;
inline constexpr int kChainEnd = 14;

}  // namespace nimblestead

void registerNimblestead(ql::ModuleRegistry& reg);
