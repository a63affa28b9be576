// Wyvelin on the board engine: its data, and its scripted clips bound to
// their symbols in Wyvelin.scn.
#include "Wyvelin.hpp"

#include <cstdint>
#include <utility>

#include "board/board.hpp"

namespace wyvelin {

using namespace board;

// Faces: digit dials show 1..9 on frames 1..9, colour dials red, yellow,
// green, blue, white on 1..5, moon dials new, half, full on 1..3, the
// bible's dials I..V on 1..5. The clue views show each answer.
const std::vector<Lock> kLocks = {
    {"Symbol9_55", "c", "clue1_seen", "clue1_apply", "s10", {3, 1, 4, 2}},
    {"Symbol42_72", "a", "clue2_seen", "clue2_apply", "s11", {2, 4, 1, 3}},
    {"Symbol42copy2_119", "f", "clue3_seen", "clue3_apply", "cross", {3, 1, 2}},
    {"Symbol9copy2_115", "q", "clue4_seen", "clue4_apply", "cross1", {5, 2, 7, 1}},
    {"Symbol12copy2_122", "d", "clue5_seen", "clue5_apply", "bible", {2, 4, 1, 3, 5, 1, 3, 2, 4, 2}},
};

const std::vector<std::vector<std::string>> kAltarStages = {
    numbered("s", 1, 11),
    {"l1", "l2", "chair"},
    {"cross", "cross1", "bible"},
    {"doll"},
};

namespace {

// A drop that lays `item` on `target` (at `frame`): its flag, the board item
// spent, its socket shown; the last of `stage` runs `done`.
DropRule lay(const std::string& view, const std::string& item, const std::string& target, int frame,
             const std::vector<std::string>& stage, Effect done) {
    DropRule r{view, {item}, target, frame, {setFlag(item + "_hitted"), hideItem(), showSocket()}};
    r.completeWhen = {};
    for (auto& s : stage) r.completeWhen.push_back(s + "_hitted");
    r.onComplete = {std::move(done)};
    return r;
}

}  // namespace

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Untimed,      WinStep::Keeping,
                    DragForm::Plain,     Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 6;
    s.finalPage = "final";
    s.zoomViews = 25;
    // objarr order; the hover handlers are numbered in the board's own order.
    for (int k = 1; k <= 7; ++k) s.items.push_back({"s" + std::to_string(k), "Cross", {}, {}, k});
    for (int k = 1; k <= 3; ++k) s.items.push_back({"t" + std::to_string(k), "Tarot Card", {}, {}, 18 + k});
    for (int k = 8; k <= 11; ++k) s.items.push_back({"s" + std::to_string(k), "Cross", {}, {}, k});
    s.items.push_back({"cross", "Christ Cross", {}, {}, 17});
    s.items.push_back({"cross1", "Holy Water", {}, {}, 18});
    s.items.push_back({"chair", "Chair", {}, {}, 15});
    s.items.push_back({"l1", "Candle Stand", {}, {}, 13});
    s.items.push_back({"l2", "Candle Stand", {}, {}, 14});
    s.items.push_back({"bible", "Bible", {}, {}, 12});
    s.items.push_back({"doll", "Ghost Doll", {}, {}, 16});

    const auto cards = numbered("t", 1, 3);
    s.flags = {"door1_open", "box_open"};
    for (auto& group : {numbered("clue", 1, 5, "_seen"), numbered("clue", 1, 5, "_apply")})
        s.flags.insert(s.flags.end(), group.begin(), group.end());
    s.frameFlags = {{"z13", {"clue1_seen"}}, {"z15", {"clue4_seen"}}, {"z19", {"clue2_seen"}},
                    {"z22", {"clue3_seen"}}, {"z24", {"clue5_seen"}}};

    for (auto& card : cards) s.rules.push_back(lay("z12", card, "tarot", 1, cards, playTarget(2)));
    const Effect nextStage[] = {stopTarget(2), stopTarget(3), stopTarget(4), goToFinalPage()};
    for (size_t k = 0; k < kAltarStages.size(); ++k)
        for (auto& item : kAltarStages[k])
            s.rules.push_back(lay("page6", item, "crosses", static_cast<int>(k) + 1, kAltarStages[k], nextStage[k]));
    return s;
}

namespace {

// The finale (Symbol22_125): the manor's ghosts rise from the altar; frame 220 is the win.
// The music plays on through the win screen.
class GhostFinale : public Finale {
public:
    explicit GhostFinale(int endFrame) : Finale(endFrame) {}
    void onEnd() override {
        if (BoardLevel* lvl = levelOf(*this)) lvl->gotoAndStop("cong");
    }
};

// Things drawn in the rooms that their close-ups change (board::RoomPicture).
const std::pair<const char*, std::vector<std::string>> kRoomPictures[] = {
    {"RoomChest", {"box_open"}},        {"RoomWardrobe", {"door1_open"}},   {"RoomLockHall", {"clue1_apply"}},
    {"RoomLockDesk", {"clue2_apply"}},  {"RoomLockTrunk", {"clue3_apply"}}, {"RoomLockCabinet", {"clue4_apply"}},
    {"RoomLockLectern", {"clue5_apply"}},
    // What the close-ups hold, drawn small in the rooms until taken.
    {"RoomItems1", {"s1_taken"}},       {"RoomItemt1", {"t1_taken"}},       {"RoomItems2", {"s2_taken"}},
    {"RoomItemchair", {"chair_taken"}}, {"RoomIteml1", {"l1_taken"}},       {"RoomItemt2", {"t2_taken"}},
    {"RoomItems3", {"s3_taken"}},       {"RoomItems4", {"s4_taken"}},       {"RoomIteml2", {"l2_taken"}},
    {"RoomItems5", {"s5_taken"}},       {"RoomItemt3", {"t3_taken"}},       {"RoomItems6", {"s6_taken"}},
};

// Pickups of this level alone (s1..s3, s4, l1, l2 are shared classes).
constexpr std::pair<const char*, const char*> kPickups[] = {
    {"Symbol1copy11_68", "s5"}, {"Symbol1copy12_76", "s6"}, {"Symbol1copy14_110", "s7"},
    {"Symbol4copy2_111", "chair"}, {"Symbol5copy5_64", "t1"}, {"Symbol5copy2_113", "t2"},
    {"Symbol5copy3_114", "t3"},
};

constexpr std::uint32_t kMusicSeed = 0x57595645;

}  // namespace
}  // namespace wyvelin

void registerWyvelin(ql::ModuleRegistry& reg) {
    using namespace wyvelin;
    ql::ModuleDef def;
    def.name = "Wyvelin";
    board::registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 0.9});
    def.cls<board::BoardLevel>("Wyvelin", boardSpec());
    def.cls<board::BoardClip>("Symbol25_7");
    def.cls<board::SocketTarget>("Symbol14_35", numbered("t", 1, 3), board::EndState{{}, "s8"});
    def.cls<board::StagedTarget>("Symbol24_84", kAltarStages);
    def.cls<GhostFinale>("Symbol22_125", 220);
    for (auto& lock : kLocks)
        def.cls<board::DialLock>(lock.cls, board::DialLockSpec{lock.targets, {lock.clue}, {lock.solved}, lock.reward,
                                                                lock.dial});
    def.cls<board::ClickOpener>("Symbol6_48", board::EndState{{}, {}, {{"doll", "fun_doll"}}});
    def.cls<board::ClickOpener>("Treasure_Box_43", board::EndState{{}, {}, {{"s9", "fun_s9"}}});
    for (auto [cls, item] : kPickups) def.cls<board::Pickup>(cls, item);
    for (auto& [cls, flags] : kRoomPictures) def.cls<board::RoomPicture>(cls, flags);
    reg.add(std::move(def));
}
