// Hollowmere on the board engine: its data, and one class per scripted clip
// (named after the clip's symbol in Hollowmere.scn).
#include "Hollowmere.hpp"

#include <cstdint>
#include <memory>
#include <utility>

#include "board/board.hpp"

namespace hollowmere {

using namespace board;

namespace {
// Pencil, drawing inside the blackboard and the clue flag its drawing sets.
struct Drawing {
    const char* pencil;
    const char* drawing;
    const char* clue;
};
constexpr Drawing kDrawings[] = {
    {"s1", "ss1", "clue1a_seen"},
    {"s2", "ss2", "clue1b_seen"},
    {"s3", "ss3", "clue1c_seen"},
    {"s4", "ss4", "clue1d_seen"},
};
}  // namespace

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,        WinStep::Withdrawing,
                    DragForm::Overlay,   Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 4;
    s.finalPage = "page5";
    s.zoomViews = 21;
    // In the board's hover order (fun_over1 .. fun_over20).
    for (const char* b : {"b1", "b2", "b3", "b4"}) s.items.push_back({b, "Bowl"});
    s.items.push_back({"key", "key"});
    s.items.push_back({"hammer", "Hammer"});
    s.items.push_back({"screw", "Screw"});
    s.items.push_back({"bowl", "bowl"});
    s.items.push_back({"key2", "Key"});
    for (const char* p : {"s1", "s2", "s3", "s4"}) s.items.push_back({p, "Color Pencil"});
    for (int k = 1; k <= 7; ++k) s.items.push_back({"p" + std::to_string(k), "Pearl Ball"});
    // Taking the seventh pearl from the bowl spends the bowl.
    s.items.back().flagsOnTake = {{"bowl1_hitted", true}};

    const auto bowlsIn = numbered("b", 1, 4, "_hitted");
    const auto pearlsIn = numbered("p", 1, 7, "_hitted");
    s.flags = {"fridge_open", "screw_hitted", "hammer_hitted", "key_hitted", "bowl_open", "bowl1_hitted",
               "clue1_apply", "key2_hitted"};
    for (auto& group : {bowlsIn, pearlsIn, numbered("s", 1, 4, "_hitted")}) s.flags.insert(s.flags.end(), group.begin(), group.end());
    for (auto& d : kDrawings) s.flags.push_back(d.clue);

    s.views = {{"z22", ViewKind::Single, {"bowl"}, "preFrame5", "close_btn", "close_fun",
                {spentClose("bowl", {"bowl1_hitted"})}}};

    DropRule bowls{"z5", numbered("b", 1, 4), "sbox", 1, {setFlag(suffixed("b", "_hitted")), hideItem(), showSocket("b")}};
    bowls.completeWhen = bowlsIn;
    bowls.onComplete = {playTarget(2)};
    s.rules = {
        bowls,
        // The fridge takes the screw only while it stands open.
        {"z6", {"screw"}, "fridge", 6, {setFlag("screw_hitted"), hideItem(), playTarget(7)}},
        {"z7", {"hammer"}, "glacier", 1, {setFlag("hammer_hitted"), hideItem(), playTarget(2)}},
        {"z8", {"key"}, "box1", 1, {setFlag("key_hitted"), hideItem(), playTarget(2)}},
    };
    // Each pencil hits the blackboard and plays its own drawing on it.
    for (auto& d : kDrawings)
        s.rules.push_back({"z18", {d.pencil}, "black", 1,
                           {setFlag(std::string(d.pencil) + "_hitted"), hideItem(), playChild(d.drawing)}});
    s.rules.push_back({"z20", {"key2"}, "door", 1, {setFlag("key2_hitted"), hideItem(), playTarget(2)}});
    DropRule pearls{"z21", numbered("p", 1, 7), "pearl", 1, {setFlag(suffixed("p", "_hitted")), hideItem(), showSocket("p")}};
    pearls.completeWhen = pearlsIn;
    pearls.onComplete = {goToFinalPage()};
    s.rules.push_back(pearls);
    return s;
}

namespace {

class Hollowmere : public BoardLevel {
public:
    Hollowmere() : BoardLevel(boardSpec()) {}
};

// The board: twenty items, each with its hover name.
class Symbol25copy2_7 : public BoardClip {};

// sbox: the shelf box with four bowl-shaped hollows; all four bowls open it.
class Symbol2_36 : public SocketTarget {
public:
    Symbol2_36() : SocketTarget(numbered("b", 1, 4), {{}, "screw"}) {}
};

// fridge: opens on a click (to "end", frame 6); standing open it takes the
// screw, which plays it on to "end1" (frame 54), where the hammer lies.
class Fridge_55 : public ClickOpener {
public:
    Fridge_55() : ClickOpener({}) { goOnAfter("screw_hitted", {{}, "hammer"}); }
};

class Symbol20_34 : public PlayedTarget {  // glacier: the hammer breaks out the key
public:
    Symbol20_34() : PlayedTarget({"hammer_hitted"}, {{}, "key"}) {}
};
class Symbol63_87 : public PlayedTarget {  // box1: the key opens it on the bowl
public:
    Symbol63_87() : PlayedTarget({"key_hitted"}, {{}, "bowl"}) {}
};
class Symbol21_92 : public PlayedTarget {  // door: key2 opens it on the sixth pearl
public:
    Symbol21_92() : PlayedTarget({"key2_hitted"}, {{}, "p6"}) {}
};

// The four drawings inside the blackboard; each ends in its clue flag.
template <size_t I>
class DrawingClip : public PlayedTarget {
public:
    DrawingClip() : PlayedTarget({std::string(kDrawings[I].pencil) + "_hitted"}, {{kDrawings[I].clue}, ""}) {}
};
using Symbol116_83 = DrawingClip<0>;
using Symbol116copy3_74 = DrawingClip<1>;
using Symbol116copy2_77 = DrawingClip<2>;
using Symbol116copy_80 = DrawingClip<3>;

// The desk box in the study: four colour dials, opened by the drawings.
class Symbol11_90 : public DialLock {
public:
    Symbol11_90()
        : DialLock({kLockCode, {"clue1a_seen", "clue1b_seen", "clue1c_seen", "clue1d_seen"}, {"clue1_apply"}, "key2"}) {}
};

// bowl: the lidded bowl in its own view; a click lifts the lid on p7.
class Symbol18copy_98 : public ClickOpener {
public:
    Symbol18copy_98() : ClickOpener({{}, "p7"}) {}
};

// pearl: the shell with seven hollows; it never leaves frame 1 and has no
// end state (the seventh pearl moves the level on).
class Symbol8copy3_43 : public SocketTarget {
public:
    Symbol8copy3_43() : SocketTarget(numbered("p", 1, 7), {}, false) {
        addFrameScript(1, [this] { stop(); });
    }
};

// The finale on page5: the shell rises with its pearls; frame 129 wins.
class Symbol8copy2_96 : public Finale {
public:
    Symbol8copy2_96() : Finale(129) {}
};

// Things drawn in the rooms that their close-ups change (board::RoomPicture).
const std::pair<const char*, std::vector<std::string>> kRoomPictures[] = {
    {"RoomFridge", {"fridge_open"}},   {"RoomFridgeDrawer", {"screw_hitted"}},
    {"RoomFridgeHammer", {"hammer_taken"}}, {"RoomShelfBox", numbered("b", 1, 4, "_hitted")},
    {"RoomDeskBox", {"clue1_apply"}},  {"RoomIce", {"hammer_hitted"}},
    {"RoomChest", {"key_hitted"}},     {"RoomIronDoor", {"key2_hitted"}},
    {"RoomSmudge1", {"s1_hitted"}},    {"RoomSmudge2", {"s2_hitted"}},
    {"RoomSmudge3", {"s3_hitted"}},    {"RoomSmudge4", {"s4_hitted"}},
    {"RoomPearl1", {"p1_hitted"}},     {"RoomPearl2", {"p2_hitted"}},
    {"RoomPearl3", {"p3_hitted"}},     {"RoomPearl4", {"p4_hitted"}},
    {"RoomPearl5", {"p5_hitted"}},     {"RoomPearl6", {"p6_hitted"}},
    {"RoomPearl7", {"p7_hitted"}},
};

// Pickups drawn in their rooms too (RoomPickup_<item>), until taken.
constexpr const char* kRoomPickups[] = {"b1", "b2", "b3", "b4", "p1", "p2", "p3", "p4", "p5", "s2", "s3", "s4"};

// Pickups of this level alone, by symbol (b1, b2, p1, p2, s1..s4 are shared
// classes that board::registerLevel brings).
constexpr std::pair<const char*, const char*> kPickups[] = {
    {"Symbol1copy3_69", "b3"},  {"Symbol1copy4_86", "b4"},  {"Symbol25copy3_70", "p3"},
    {"Symbol25copy4_88", "p4"}, {"Symbol25copy5_67", "p5"},
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x484F4C4C;

}  // namespace
}  // namespace hollowmere

void registerHollowmere(ql::ModuleRegistry& reg) {
    using namespace hollowmere;
    ql::ModuleDef def;
    def.name = "Hollowmere";
    board::registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 1.1});
    def.cls<Hollowmere>("Hollowmere");
    def.cls<Symbol25copy2_7>("Symbol25copy2_7");
    def.cls<Symbol2_36>("Symbol2_36");
    def.cls<Fridge_55>("Fridge_55");
    def.cls<Symbol20_34>("Symbol20_34");
    def.cls<Symbol63_87>("Symbol63_87");
    def.cls<Symbol21_92>("Symbol21_92");
    def.cls<Symbol116_83>("Symbol116_83");
    def.cls<Symbol116copy3_74>("Symbol116copy3_74");
    def.cls<Symbol116copy2_77>("Symbol116copy2_77");
    def.cls<Symbol116copy_80>("Symbol116copy_80");
    def.cls<Symbol11_90>("Symbol11_90");
    def.cls<Symbol18copy_98>("Symbol18copy_98");
    def.cls<Symbol8copy3_43>("Symbol8copy3_43");
    def.cls<Symbol8copy2_96>("Symbol8copy2_96");
    for (auto [cls, item] : kPickups) def.cls<board::Pickup>(cls, item);
    for (auto& [cls, flags] : kRoomPictures) def.cls<RoomPicture>(cls, flags);
    for (std::string item : kRoomPickups)
        def.cls<RoomPicture>("RoomPickup_" + item, std::vector<std::string>{item + "_taken"});
    reg.add(std::move(def));
}
