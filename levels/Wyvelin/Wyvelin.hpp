#pragma once
// Wyvelin: a haunted manor of six rooms. Eleven crosses, the candle stands and
// the chair, the Christ cross, the holy water and the bible, and last the
// ghost doll are laid on the chapel's altar in four stages. See README.md.
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "ql/module.hpp"

namespace wyvelin {

board::BoardSpec boardSpec();

// The five dial locks: class, dial names, clue, solved flag, reward, and the
// face (frame) each dial must show.
struct Lock {
    const char* cls;
    const char* dial;
    const char* clue;
    const char* solved;
    const char* reward;
    std::vector<int> targets;
};
extern const std::vector<Lock> kLocks;

// The stages of the altar `crosses`, one list of sockets per frame.
extern const std::vector<std::vector<std::string>> kAltarStages;

}  // namespace wyvelin

void registerWyvelin(ql::ModuleRegistry& reg);
