// Kerrowind on the board engine: its data, and one class per scripted clip
// (named after the clip's symbol in Kerrowind.scn).
#include "Kerrowind.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "board/board.hpp"

namespace kerrowind {

using namespace board;

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,        WinStep::Withdrawing,
                    DragForm::Overlay,   Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 3;
    s.finalPage = "page4";
    s.zoomViews = 21;
    // objarr order; the numbers are the board's hover handlers (no pair 19).
    s.items = {
        {"e1", "Door Button", {}, {}, 1},
        {"p1", "Clue Paper", {}, {}, 13},
        {"p2", "Clue Paper", {}, {}, 14},
        // Taking the Clue frees the paper view's close.
        {"piece", "Clue", {}, {{"close_ban", false}}, 15},
        {"boxx", "Clue Box", {"piece"}, {}, 20},  // the Clue is used up
        {"e2", "Door Button", {}, {{"ee2_hitted", true}}, 2},  // the Clue Box is spent
        {"e4", "Door Button", {}, {}, 4},
        {"s1", "Diamond Button", {}, {}, 7},
        {"s2", "Diamond Button", {}, {}, 8},
        {"s3", "Diamond Button", {}, {}, 9},
        {"s4", "Diamond Button", {}, {}, 10},
        {"scale1", "Ruler", {}, {}, 11},
        {"lens", "Lens", {}, {}, 12},
        {"bottle", "Bottle", {}, {}, 16},
        {"hammer", "Hammer", {}, {}, 17},
        {"pot", "Pot", {}, {}, 18},
        {"e3", "Door Button", {}, {{"bottle1_hitted", true}}, 3},  // the Bottle is spent
        {"e5", "Door Button", {}, {{"ee5_hitted", true}}, 5},      // the Pot is spent
        {"e6", "Door Button", {"scale1"}, {}, 6},                  // the Ruler is used up
    };
    const auto doorButtonsIn = numbered("e", 1, 6, "_hitted");
    s.flags = {"box1_open", "box2_open", "round1_open", "bottle_open", "clue1a_seen", "clue1b_seen",
               "clue1c_seen"};
    for (auto& group : {numbered("clue", 2, 5, "_seen"), numbered("clue", 1, 5, "_apply")})
        s.flags.insert(s.flags.end(), group.begin(), group.end());
    s.frameFlags = {{"z1", {"clue1a_seen"}}, {"z2", {"clue1b_seen"}}, {"z3", {"clue1c_seen"}},
                    {"z8", {"clue3_seen"}},  {"z10", {"clue4_seen"}}, {"z27", {"clue2_seen"}}};

    // In the order fun_drag tests them.
    OverlayView papers{"z22", ViewKind::GuardedMulti, {"p1", "p2"}, "preFrame3", "close_btn", "close_fun",
                       {}, "close_ban", "piece_taken"};
    papers.logsSearch = true;
    s.views = {
        papers,
        {"z27", ViewKind::Single, {"piece"}, "preFrame4", "close_btn5", "close_fun5", {plainClose("piece")}},
        {"z23", ViewKind::Single, {"boxx"}, "preFrame", "close_btn1", "close_fun1", {spentClose("boxx", {"ee2_hitted"})}},
        {"z24", ViewKind::Single, {"bottle"}, "preFrame5", "close_btn2", "close_fun2",
         {spentClose("bottle", {"bottle1_hitted"})}},
        {"z25", ViewKind::Single, {"pot"}, "preFrame1", "close_btn3", "close_fun3", {spentClose("pot", {"ee5_hitted"})}},
        {"z26", ViewKind::Single, {"scale1"}, "preFrame2", "close_btn4", "close_fun4", {plainClose("scale1")}},
    };

    DropRule paper{"z22", {"p1", "p2"}, "inbo", 1, {setFlag(suffixed("p", "_hitted")), hideItem(), showSocket("p")}};
    paper.completeWhen = {"p1_hitted", "p2_hitted"};
    paper.onComplete = {setFlag("close_ban"), stopTarget(2)};
    s.rules = {
        paper,
        // The pot and the ruler stand on frame 1 and play on from there.
        played("z25", "hammer", "pot", 1, 1),
        played("z26", "lens", "scale1", 1, 1),
    };
    // One rule per Door Button: its own socket in the wheel plays in. The
    // sixth in sends the level to its final page.
    for (int k = 1; k <= 6; ++k) {
        const std::string d = std::to_string(k);
        DropRule r{"z21", {"e" + d}, "wheel", 1, {setFlag("e" + d + "_hitted"), hideItem(), playChild("r" + d, 2)}};
        r.completeWhen = doorButtonsIn;
        r.onComplete = {goToFinalPage()};
        s.rules.push_back(r);
    }
    const DropRule diamonds = sockets("z18", "s", 4, "sbox", {playTarget(2)});
    s.rules.push_back(diamonds);
    return s;
}

namespace {

class Kerrowind : public BoardLevel {
public:
    explicit Kerrowind(BoardSpec spec) : BoardLevel(std::move(spec)) {
        // The frame after the final page: no code leads here, and it shows no arrows.
        addFrameScript(23, [this] { showArrows(false, false, false); });
    }
};

// scale1: the Lens comes down on the ruler; its marks read from the label
// "read" (within half a second), so its clue is seen there, and again on
// frame 33 and on "end" (105).
class Ruler : public PlayedTarget {
public:
    Ruler(Names doneWhen, EndState end) : PlayedTarget(std::move(doneWhen), std::move(end)) {
        auto seen = [this] {
            if (BoardLevel* lvl = level()) lvl->setFlag("clue5_seen");
        };
        addFrameScript("read", seen);
        addFrameScript(33, seen);
        addFrameScript("end", seen);
    }
    static void describe(ql::SceneRefs& r, const std::string& symbol, const Names& doneWhen, const EndState& end) {
        PlayedTarget::describe(r, symbol, doneWhen, end);
        r.label(symbol, "read", "ruler " + symbol);
    }
};

// The six sockets inside the wheel, by symbol: each plays in (to "end", 11)
// once its Door Button is set.
constexpr const char* kWheelSockets[] = {"Symbol48_48",      "Symbol48copy_49",  "Symbol48copy2_50",
                                         "Symbol48copy3_51", "Symbol48copy4_52", "Symbol48copy5_53"};

// Things drawn in the rooms that their close-ups change (frame 2 once the flags are set).
const std::pair<const char*, std::vector<std::string>> kRoomPictures[] = {
    {"RoomCabinet", {"clue1_apply"}},       {"RoomSmallChest", {"box1_open"}},
    {"RoomPickup_s2", {"s2_taken"}},        {"RoomPickup_bottle", {"bottle_taken"}},
    {"RoomDeskDrawer", {"box2_open"}},      {"RoomSafe", {"clue2_apply"}},
    {"RoomPickup_pot", {"pot_taken"}},      {"RoomPickup_s3", {"s3_taken"}},
    {"RoomGlobe", {"round1_open"}},         {"RoomSeaChest", {"clue4_apply"}},
    {"RoomLocker", {"clue5_apply"}},        {"RoomPickup_scale1", {"scale1_taken"}},
    {"RoomGemBox", numbered("s", 1, 4, "_hitted")}, {"RoomPickup_s4", {"s4_taken"}},
    {"RoomGemBox_s1", {"s1_hitted"}},       {"RoomGemBox_s2", {"s2_hitted"}},
    {"RoomGemBox_s3", {"s3_hitted"}},       {"RoomGemBox_s4", {"s4_hitted"}},
    {"RoomGemBoxOpen", numbered("s", 1, 4, "_hitted")}, {"RoomGemBoxLens", {"lens_taken"}},
    {"RoomPickup_hammer", {"hammer_taken"}}, {"RoomSocket1", {"e1_hitted"}},
    {"RoomSocket2", {"e2_hitted"}},         {"RoomSocket3", {"e3_hitted"}},
    {"RoomSocket4", {"e4_hitted"}},         {"RoomSocket5", {"e5_hitted"}},
    {"RoomSocket6", {"e6_hitted"}},
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x4B455252;

}  // namespace
}  // namespace kerrowind

void registerKerrowind(ql::ModuleRegistry& reg) {
    using namespace kerrowind;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Kerrowind";
    registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 0.95});  // with the shared s2, s3, s4, hammer
    def.cls<Kerrowind>("Kerrowind", boardSpec());
    // The board: nineteen items, each with its hover name.
    def.cls<BoardClip>("Symbol25copy2_7");
    // The finale on page4: the round door rolls aside; frame 114 wins.
    def.cls<Finale>("Symbol13copy_71", 114);
    // inbo: the paper box in z22. Both Clue Papers in, it stands on frame 2
    // ("end"), shows the Clue and offers it.
    def.cls<SocketTarget>("Symbol15_72", Names{"p1", "p2"},
                          EndState{.flags = {"clue2_seen"}, .offers = {{"piece", "fun_piece"}}});
    // sbox: the diamond box in z18; four Diamond Buttons open it on the Lens.
    def.cls<SocketTarget>("Symbol6copy_45", numbered("s", 1, 4), EndState{.offer = "lens"});
    // pot: the Hammer breaks it (frame 1 on to "end", 30), where e5 lies.
    def.cls<PlayedTarget>("Symbol2_78", Names{"hammer_hitted"}, EndState{.offer = "e5"});
    def.cls<Ruler>("Symbol5copy2_80", Names{"lens_hitted"}, EndState{});
    for (int k = 1; k <= 6; ++k)
        def.cls<PlayedTarget>(kWheelSockets[k - 1], Names{"e" + std::to_string(k) + "_hitted"}, EndState{});
    // The level's other clips by symbol: role and data (README.md tells where each stands).
    def.cls<DialLock>("Symbol29_57", DialLockSpec{kCabinetCode, {"clue1a_seen", "clue1b_seen", "clue1c_seen"}, {"clue1_apply"}, "e1"});
    def.cls<DialLock>("Symbol5copy3_74", DialLockSpec{kClueBoxCode, {"clue3_seen"}, {"clue3_apply"}, "e2"});
    def.cls<DialLock>("Symbol49_39", DialLockSpec{kChestCode, {"clue4_seen"}, {"clue4_apply"}, "e4"});
    def.cls<DialLock>("Symbol7_68", DialLockSpec{kRulerCode, {"clue5_seen"}, {"clue5_apply"}, "e6"});
    def.cls<DialLock>("Symbol8copy_59", DialLockSpec{kSafeCode, {"clue2_seen"}, {"clue2_apply"}, "boxx"});
    def.cls<ClickOpener>("Symbol39copy2_37", EndState{.offer = "p1"});  // box1
    def.cls<ClickOpener>("Symbol39copy_63", EndState{.offer = "p2"});   // box2
    def.cls<ClickOpener>("Symbol40_60", EndState{.offer = "s1"});       // round1
    def.cls<ClickOpener>("Symbol4_76", EndState{.offer = "e3"});        // bottle, in its view
    def.cls<Pickup>("Symbol3_65", "bottle");
    def.cls<Pickup>("Symbol4_61", "pot");
    def.cls<Pickup>("Symbol5_67", "scale1");
    for (auto& [cls, flags] : kRoomPictures) def.cls<RoomPicture>(cls, flags);
    reg.add(std::move(def));
}
