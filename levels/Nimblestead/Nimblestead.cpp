// Nimblestead on the board engine: its data, and its scripted clips
// registered under their symbols' names in Nimblestead.scn.
#include "Nimblestead.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "board/board.hpp"
#include "ql/log.hpp"
#include "ql/scene_refs.hpp"

namespace nimblestead {

using namespace board;

const std::vector<Lock>& locks() {
    static const std::vector<Lock> k = {
        {"Symbol3_148", "pinLock1", 10, kPinLock1Code, {"clue1_seen"}, "clue1_apply", "w1", 13},
        {"Symbol9copy16_151", "penLock", 2, kPenCode, {"clue3_seen"}, "clue3_apply", "pen", 13},
        {"Symbol12_55", "swordLock", 14, kSwordCode, {"clue4_seen"}, "clue4_apply", "sword", 13},
        {"Symbol9_484", "pinLock2", 20, kPinLock2Code, {"clue5_seen"}, "clue5_apply", "w2", 13},
        {"Symbol20_552", "handleLock", 24, kHandleCode, {"clue6_seen", "clue10_seen"}, "clue6_apply", "handle", 13},
        {"Symbol10copy4_157", "pinLock3", 26, kPinLock3Code, {"clue7_seen"}, "clue7_apply", "w3", 15},
        {"Symbol7copy6_587", "ballLock", 29, kBallCode, {"clue8_seen", "clue9_seen"}, "clue8_apply", "ballu", 15},
    };
    return k;
}

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,        WinStep::Withdrawing,
                    DragForm::Plain,     Suffix::SecondCharacter, HotspotTest::SevenPage};
    s.roomPages = 7;
    s.finalPage = "page8";
    s.zoomViews = 32;
    // objarr order; the numbers are the board's hover handlers (fun_overN).
    s.items = {
        {"y1", "Coin", {}, {}, 1},         {"y2", "Coin", {}, {}, 2},        {"y3", "Coin", {}, {}, 3},
        {"y4", "Coin", {}, {}, 4},         {"y5", "Coin", {}, {}, 5},        {"y6", "Coin", {}, {}, 6},
        {"y7", "Coin", {}, {}, 7},         {"y8", "Coin", {}, {}, 8},        {"w1", "Bowling Pin", {}, {}, 9},
        {"crown", "Crown", {}, {}, 22},    {"pen", "Pen", {}, {}, 19},       {"sword", "Sword", {}, {}, 15},
        {"p1", "Pink Ball", {}, {}, 16},   {"ball", "Foot Ball", {}, {}, 23}, {"w2", "Bowling Pin", {}, {}, 10},
        {"stick", "Stick", {}, {}, 18},    {"handle", "Handle", {}, {}, 14}, {"w3", "Bowling Pin", {}, {}, 11},
        {"w4", "Bowling Pin", {}, {}, 12}, {"ballu", "Ball", {}, {}, 17},    {"bowling", "Bowling Ball", {}, {}, 13},
    };
    s.flags = {"c0_hitted"};
    for (auto& group : {numbered("c", 1, 5, "_hitted"), numbered("clue", 1, 10, "_seen"),
                        numbered("clue", 1, 8, "_apply")})
        s.flags.insert(s.flags.end(), group.begin(), group.end());
    s.frameFlags = {{"z11", {"clue2_seen"}}, {"z13", {"clue3_seen"}}, {"z23", {"clue10_seen"}}, {"z28", {"clue9_seen"}}};

    const DropRule coins = sockets("z9", "y", 8, "comp", {playTarget(2)});
    s.rules = {coins};
    for (auto& r : {played("z15", "pen", "book"), played("z17", "crown", "pa"), played("z18", "sword", "globe"),
                    played("z19", "ball", "goal"), played("z22", "stick", "snooker"), played("z25", "handle", "jack"),
                    played("z27", "p1", "wheel"), played("z30", "ballu", "charac")})
        s.rules.push_back(r);
    const DropRule pins = sockets("z32", "w", 4, "snow", {playTarget(2)});
    s.rules.push_back(pins);
    // The bowling ball only once the lane stands on its frame 3 (all four pins up).
    s.rules.push_back({"z32", {"bowling"}, "snow", 3, {setFlag("bowling_hitted"), hideItem(), goToFinalPage()}});
    return s;
}

namespace {

// The press chain (Symbol8_162): five buttons c1..c5 that count only in
// their order, once the order's clue (z11) has been seen. Counted presses
// are level flags, so they outlast the view; the fifth plays the chain open
// and its reward frame offers the crown.
class Symbol8_162 : public RoleClip {
public:
    Symbol8_162() : RoleClip(EndState{.offer = "crown"}) {
        addFrameScript(1, [this] {
            stop();
            BoardLevel* lvl = level();
            if (!lvl) return;
            if (lvl->flag("clue2_apply")) {
                gotoAndStop("end");
                return;
            }
            if (!lvl->flag("clue2_seen")) return;  // dead until the order is known
            for (int k = 1; k <= 5; ++k) {
                ql::Clip* b = child("c" + std::to_string(k));
                if (!b) {
                    ql::logLine("board: press chain '" + name + "' has no button 'c" + std::to_string(k) + "'");
                    continue;
                }
                b->on(ql::Ev::Click, this, "fun_c" + std::to_string(k), [this, k](ql::Event&) { press(k); });
                b->buttonMode = k == 5;
            }
            lvl->setFlag("c0_hitted");
        });
    }

    // What the scene must hold: the five buttons on frame 1, and the crown on "end".
    static void describe(ql::SceneRefs& r, const std::string& symbol) {
        const std::string what = "press chain " + symbol;
        for (int k = 1; k <= 5; ++k) r.childOn(symbol, "c" + std::to_string(k), 1, what);
        r.label(symbol, "end", what);
        r.frame(symbol, kChainEnd, "end", what + " reward frame");
        r.child(symbol, "crown", "end", what + " offers");
    }

    void press(int k) {
        BoardLevel* lvl = level();
        if (!lvl) return;
        const std::string before = "c" + std::to_string(k - 1) + "_hitted";
        const std::string mine = "c" + std::to_string(k) + "_hitted";
        if (!lvl->flag(before) || lvl->flag(mine)) return;
        lvl->setFlag(mine);
        if (k == 5) {
            lvl->setFlag("clue2_apply");
            gotoAndPlay(2);
        }
    }
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x4E494D42;

// The coin pickups on the main timeline, by symbol.
constexpr std::pair<const char*, const char*> kPickups[] = {
    {"Symbol13copy3_53", "y1"},  {"Symbol13copy4_54", "y2"},  {"Symbol13copy5_153", "y3"},
    {"Symbol13copy6_154", "y4"}, {"Symbol13copy7_263", "y5"}, {"Symbol13copy8_238", "y6"},
    {"Symbol13copy9_237", "y7"}, {"Symbol13copy10_393", "y8"}, {"Symbol1copy36_394", "w4"},
};

// Room pictures that follow their close-ups: symbol and the flag that changes it.
constexpr std::pair<const char*, const char*> kRoomPictures[] = {
    {"RoomStick", "stick_taken"},   {"RoomPrizeCase", "crown_hitted"}, {"RoomClown", "ballu_hitted"}, {"RoomWheel", "p1_hitted"},
    {"RoomCrownSafe", "clue2_apply"}, {"RoomDiary", "pen_hitted"},     {"RoomGlobe", "sword_hitted"}, {"RoomGoal", "ball_hitted"},
    {"RoomSnooker", "stick_hitted"},  {"RoomJack", "handle_hitted"},
};

}  // namespace
}  // namespace nimblestead

void registerNimblestead(ql::ModuleRegistry& reg) {
    using namespace nimblestead;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Nimblestead";
    registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 1.05});
    def.cls<BoardLevel>("Nimblestead", boardSpec());
    def.cls<BoardClip>("Symbol25copy2_13");
    for (auto [cls, item] : kPickups) def.cls<Pickup>(cls, std::string(item));
    // Sockets: the coin box (clue 1 at its end) and the snowy lane (frame 3 waits for the ball).
    def.cls<SocketTarget>("Symbol1_138", numbered("y", 1, 8), EndState{.flags = {"clue1_seen"}});
    def.cls<SocketTarget>("Symbol3copy18_395", numbered("w", 1, 4), EndState{});
    // Targets that show a clue, and those that offer an item.
    def.cls<PlayedTarget>("Symbol10_155", Names{"pen_hitted"}, EndState{.flags = {"clue4_seen"}});      // book
    def.cls<PlayedTarget>("Symbol15_551", Names{"ball_hitted"}, EndState{.flags = {"clue5_seen"}});     // goal
    def.cls<PlayedTarget>("Symbol17copy3_590", Names{"stick_hitted"}, EndState{.flags = {"clue6_seen"}});  // snooker
    def.cls<PlayedTarget>("Symbol21_591", Names{"handle_hitted"}, EndState{.flags = {"clue7_seen"}});   // jack
    def.cls<PlayedTarget>("Symbol23_592", Names{"p1_hitted"}, EndState{.flags = {"clue8_seen"}});       // wheel
    def.cls<PlayedTarget>("Symbol13_482", Names{"crown_hitted"}, EndState{.offer = "p1"});         // pa
    def.cls<PlayedTarget>("Symbol14copy6_483", Names{"sword_hitted"}, EndState{.offer = "ball"});  // globe
    def.cls<PlayedTarget>("Symbol4copy9_593", Names{"ballu_hitted"}, EndState{.offer = "bowling"});  // charac
    for (auto& l : locks()) {
        std::vector<int> frames;
        for (int d : l.digits) frames.push_back(d + 1);
        def.cls<DialLock>(l.symbol, DialLockSpec{frames, l.clues, {l.solved}, l.offers});
    }
    // What the rooms show of their close-ups' state.
    for (auto& l : locks()) def.cls<RoomPicture>("RoomLock_" + l.instance, Names{l.solved});
    for (auto& [cls, flag] : kRoomPictures) def.cls<RoomPicture>(cls, Names{flag});
    for (int k = 1; k <= 4; ++k) def.cls<RoomPicture>("RoomPin_w" + std::to_string(k), Names{"w" + std::to_string(k) + "_hitted"});
    def.cls<RoomPicture>("RoomCoinMachine", numbered("y", 1, 8, "_hitted"));
    def.cls<Symbol8_162>("Symbol8_162");
    def.cls<Finale>("Symbol3copy17_600", 147, false);  // page8: the ball rolls, the pins fall
    reg.add(std::move(def));
}
