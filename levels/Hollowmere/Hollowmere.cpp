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

    s.flags = {"fridge_open", "bowl_open", "clue1_apply"};
    for (auto& d : kDrawings) s.flags.push_back(d.clue);

    s.views = {{"z22", ViewKind::Single, {"bowl"}, "preFrame5", "close_btn", "close_fun",
                {spentClose("bowl", {"bowl1_hitted"})}}};

    const DropRule bowls = sockets("z5", "b", 4, "sbox", {playTarget(2)});
    s.rules = {
        bowls,
        // The fridge takes the screw only while it stands open.
        played("z6", "screw", "fridge", 6, 7),
        played("z7", "hammer", "glacier"),
        played("z8", "key", "box1"),
    };
    // Each pencil hits the blackboard and plays its own drawing on it.
    for (auto& d : kDrawings)
        s.rules.push_back({"z18", {d.pencil}, "black", 1,
                           {setFlag(std::string(d.pencil) + "_hitted"), hideItem(), playChild(d.drawing)}});
    s.rules.push_back(played("z20", "key2", "door"));
    const DropRule pearls = sockets("z21", "p", 7, "pearl", {goToFinalPage()});
    s.rules.push_back(pearls);
    return s;
}

namespace {

// The four drawings inside the blackboard, by symbol; each ends in its clue flag.
constexpr const char* kDrawingSymbols[] = {"Symbol116_83", "Symbol116copy3_74", "Symbol116copy2_77",
                                           "Symbol116copy_80"};

// pearl: the shell with seven hollows; it never leaves frame 1 and has no
// end state (the seventh pearl moves the level on).
class Shell : public SocketTarget {
public:
    Shell(Names sockets, EndState end, bool hasEnd) : SocketTarget(std::move(sockets), std::move(end), hasEnd) {
        addFrameScript(1, [this] { stop(); });
    }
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
    def.cls<BoardLevel>("Hollowmere", boardSpec());
    // The board: twenty items, each with its hover name.
    def.cls<BoardClip>("Symbol25copy2_7");
    // sbox: the shelf box with four bowl-shaped hollows; all four bowls open it.
    def.cls<SocketTarget>("Symbol2_36", numbered("b", 1, 4), EndState{.offer = "screw"});
    // fridge: opens on a click (to "end", frame 6); standing open it takes the
    // screw, which plays it on to "end1" (frame 54), where the hammer lies.
    def.cls<ClickOpener>("Fridge_55", EndState{.end1 = {.after = "screw_hitted", .offer = "hammer"}});
    // glacier: the hammer breaks out the key; box1: the key opens it on the
    // bowl; door: key2 opens it on the sixth pearl.
    def.cls<PlayedTarget>("Symbol20_34", Names{"hammer_hitted"}, EndState{.offer = "key"});
    def.cls<PlayedTarget>("Symbol63_87", Names{"key_hitted"}, EndState{.offer = "bowl"});
    def.cls<PlayedTarget>("Symbol21_92", Names{"key2_hitted"}, EndState{.offer = "p6"});
    for (size_t k = 0; k < std::size(kDrawings); ++k)
        def.cls<PlayedTarget>(kDrawingSymbols[k], Names{std::string(kDrawings[k].pencil) + "_hitted"},
                              EndState{.flags = {kDrawings[k].clue}});
    // The desk box in the study: four colour dials, opened by the drawings.
    def.cls<DialLock>("Symbol11_90", DialLockSpec{.targets = kLockCode,
                                                  .clues = {"clue1a_seen", "clue1b_seen", "clue1c_seen", "clue1d_seen"},
                                                  .solved = {"clue1_apply"},
                                                  .offer = "key2"});
    // bowl: the lidded bowl in its own view; a click lifts the lid on p7.
    def.cls<ClickOpener>("Symbol18copy_98", EndState{.offer = "p7"});
    def.cls<Shell>("Symbol8copy3_43", numbered("p", 1, 7), EndState{}, false);
    // The finale on page5: the shell rises with its pearls; frame 129 wins.
    def.cls<Finale>("Symbol8copy2_96", 129);
    for (auto [cls, item] : kPickups) def.cls<board::Pickup>(cls, item);
    for (auto& [cls, flags] : kRoomPictures) def.cls<RoomPicture>(cls, flags);
    for (std::string item : kRoomPickups)
        def.cls<RoomPicture>("RoomPickup_" + item, std::vector<std::string>{item + "_taken"});
    reg.add(std::move(def));
}
