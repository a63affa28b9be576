// Dunmarrow on the board engine: its data, and its scripted clips registered
// under their symbols' names in Dunmarrow.scn.
#include "Dunmarrow.hpp"

#include <string>
#include <vector>

#include "board/board.hpp"

namespace dunmarrow {

using namespace board;

BoardSpec boardSpec() {
    BoardSpec s;
    // No timer, no hotspots or zoom views (arrows only), items collected in
    // the rooms by the main timeline itself, suffix from the last character.
    s.forms = Forms{Listeners::Timeline, TimerForm::Untimed,     WinStep::Keeping,
                    DragForm::Overlay,   Suffix::LastCharacter,  HotspotTest::ArrowOnly};
    s.roomPages = 4;
    s.endScreen = "page6";
    // objarr's order. The board shows no hover names: they stay empty.
    for (const char* item : {"p1", "p2", "p3", "p4", "g1", "g2", "g3", "g4", "l1", "l2", "l3", "l4", "t1", "t2",
                             "t3", "t4", "tp1", "tp2", "trunk1", "trunk2", "trunk3", "marble", "acid", "boatrow", "key"})
        s.items.push_back({item, ""});
    // Taking the box's reward frees its view's close button.
    for (auto& item : s.items)
        if (item.name == "trunk1") item.flagsOnTake = {{"close_ban", false}};

    s.roomPickups = {{"page1", {"p1", "g1", "l1", "tp1"}},
                     {"page2", {"p2", "p3", "t1", "l3", "g4", "tp2"}},
                     {"page3", {"p4", "t2", "l4", "g3"}},
                     {"page4", {"t3", "t4"}}};

    OverlayView box{"page5", ViewKind::GuardedMulti, {"tp1", "tp2"}, "currFrame", "close_btn", "close_fun", {},
                    "close_ban", "trunk1_taken"};
    box.logsSearch = true;
    box.logsEmptySearch = true;  // "find pos is :" with no number when no half is in
    s.views = {box};

    s.rules = {
        sockets("page1", "p", 4, "door1", {playTarget(2)}),
        played("page2", "key", "door2"),
        sockets("page3", "t", 4, "door4", {playTarget(2)}),
        sockets("page2", "l", 4, "door3", {playTarget(2)}),
        sockets("page4", "g", 4, "door5", {playTarget(2)}),
        sockets("page5", "tp", 2, "inbo", {setFlag("close_ban"), stopTarget(2)}),
        sockets("page3", "trunk", 3, "door6", {playTarget(2)}),
        {"page4", {"marble"}, "door7", 1, {setFlag("marble_hitted"), hideItem(), showSocket(), playTarget(2)}},
        {"page4", {"boatrow"}, "boat", 1, {setFlag("boatrow_hitted"), hideItem(), showSocket(), playTarget(2)}},
    };
    return s;
}

}  // namespace dunmarrow

namespace dunmarrow {
namespace {

class Dunmarrow : public BoardLevel {
public:
    explicit Dunmarrow(BoardSpec spec) : BoardLevel(std::move(spec)) {}
    // Once the oar is in the boat the player is on the way out: walking away
    // from the boathouse while it rows ends the level there and then, rather
    // than leaving it unfinished until the boathouse is shown again.
    void fun_prev(ql::Event& e) override {
        if (currentLabel() == "page4" && flag("boatrow_hitted")) {
            gotoAndStop(spec().endScreen);
            return;
        }
        BoardLevel::fun_prev(e);
    }
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x44554E4D;

}  // namespace
}  // namespace dunmarrow

void registerDunmarrow(ql::ModuleRegistry& reg) {
    using namespace dunmarrow;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Dunmarrow";
    registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 0.9});
    def.cls<Dunmarrow>("Dunmarrow", boardSpec());
    // The board (Symbol25_30) has no class: its items take no hover names and no hand cursor.
    // The targets by symbol (see README.md for where each stands).
    def.cls<SocketTarget>("Symbol4_31", numbered("p", 1, 4), EndState{.offer = "key"});         // door1
    def.cls<PlayedTarget>("Symbol2copy_39", Names{"key_hitted"}, EndState{.offer = "g2"});      // door2
    def.cls<SocketTarget>("Symbol16_34", numbered("l", 1, 4), EndState{.offer = "trunk2"});     // door3
    def.cls<SocketTarget>("Symbol14_43", numbered("t", 1, 4), EndState{.offer = "l2"});         // door4
    def.cls<SocketTarget>("Symbol15_48", numbered("g", 1, 4), EndState{.offer = "trunk3"});     // door5
    def.cls<SocketTarget>("Symbol2_40", numbered("trunk", 1, 3), EndState{.offer = "marble"});  // door6
    def.cls<SocketTarget>("Symbol20_49", Names{"marble"}, EndState{.offer = "acid", .offers = {{"boatrow"}}});  // door7
    def.cls<SocketTarget>("Symbol22_51", numbered("tp", 1, 2), EndState{.offers = {{"trunk1", "fun_trunk1"}}});  // inbo
    def.cls<SocketTarget>("Symbol18_45", Names{"boatrow"}, EndState{.endsLevel = true});  // boat
    reg.add(std::move(def));
}
