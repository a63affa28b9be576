// Tarnwick on the board engine: its data, and its scripted clips registered
// under their symbols' names in Tarnwick.scn.
#include "Tarnwick.hpp"

#include "board/board.hpp"

namespace tarnwick {

using namespace board;

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,      WinStep::Keeping,
                    DragForm::Overlay,   Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 4;
    s.finalPage = "page5";
    s.zoomViews = 19;  // z18 and z19 open from hotspots inside the bookshelf and desk pictures
    s.items = {
        {"eraser", "Eraser"},
        {"p1", "Pink Stone"},
        {"p2", "Pink Stone"},
        {"lens", "lens"},
        {"d1", "Dice"},
        {"d2", "Dice"},
        {"d3", "Dice"},
        {"card", "card"},
        {"card2", "Chip Card"},
        {"r1", "Heart", {"card", "card2"}},
        {"r2", "Diamond"},
        {"r3", "Spade"},
        {"screw", "Screw"},
        {"d4", "Dice"},
        {"r4", "Ace", {"d1"}},
    };
    s.flags = {"card_hitted1", "card2_hitted1", "box2_open", "box5_open", "door1_open"};
    for (auto& group : {numbered("clue", 1, 4, "_seen"), numbered("clue", 1, 4, "_apply")})
        s.flags.insert(s.flags.end(), group.begin(), group.end());

    // Closing a card view: the card comes back; the eraser too once taken,
    // until both cards are rubbed clean.
    const CloseItem eraserBack = spentClose("eraser", {"card_hitted1", "card2_hitted1"}, {"eraser_taken"});
    s.views = {
        {"z20", ViewKind::Single, {"card"}, "preFrame3", "close_btn", "close_fun", {plainClose("card"), eraserBack}},
        {"z21", ViewKind::Single, {"card2"}, "preFrame2", "close_btn1", "close_fun1", {plainClose("card2"), eraserBack}},
        {"z22", ViewKind::OpenMulti, numbered("d", 1, 4), "currFrame", "close_btn2", "close_fun2"},
    };

    DropRule stones{"z4", {"p1", "p2"}, "box1", 1, {setFlag(suffixed("p", "_hitted")), hideItem(), showSocket()}};
    stones.completeWhen = {"p1_hitted", "p2_hitted"};
    stones.onComplete = {playTarget(2)};
    DropRule symbols{"z17", numbered("r", 1, 4), "door", 1, {setFlag(suffixed("r", "_hitted")), hideItem(), showSocket()}};
    symbols.completeWhen = numbered("r", 1, 4, "_hitted");
    symbols.onComplete = {goToFinalPage()};
    s.rules = {
        stones,
        played("z20", "eraser", "card"),
        {"z21", {"eraser"}, "card2", 1, {setFlag("eraser1_hitted"), hideItem(), playTarget(2)}},
        played("z8", "lens", "clue"),
        played("z15", "screw", "door2"),
        {"z22", numbered("d", 1, 4), "inbo", 1, {setFlag(suffixed("d", "_hitted")), hideItem(), showSocket()}},
        symbols,
    };
    return s;
}

namespace {

// inbo, the dice tray: its engraved faces are the clue, seen whenever it shows.
class DiceTray : public SocketTarget {
public:
    DiceTray(Names sockets, EndState end) : SocketTarget(std::move(sockets), std::move(end)) {
        addFrameScript(1, [this] {
            if (BoardLevel* lvl = level()) lvl->setFlag("clue4_seen");
        });
    }
};

}  // namespace
}  // namespace tarnwick

void registerTarnwick(ql::ModuleRegistry& reg) {
    using namespace tarnwick;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Tarnwick";
    registerLevel(def, {.musicSeed = 0x54524E57, .clickPitch = 1.15});  // with the shared p1, p2, lens
    def.cls<BoardLevel>("Tarnwick", boardSpec());
    def.cls<BoardClip>("Symbol25copy2_8");
    def.cls<DiceTray>("Symbol112_56", numbered("d", 1, 4), EndState{.flags = {"clue4_seen"}});
    // The level's clips by symbol: role and data (see README.md for where each stands).
    def.cls<Pickup>("Symbol15copy_32", "d1");
    def.cls<Pickup>("Symbol16copy7_39", "d2");
    def.cls<Pickup>("Symbol17copy4_50", "d3");
    def.cls<Pickup>("Symbol2copy9_42", "eraser");
    def.cls<PlayedTarget>("Symbol11copy7_43", Names{"lens_hitted"}, EndState{.flags = {"clue3_seen"}});  // clue: painting
    def.cls<PlayedTarget>("Symbol6copy7_53", Names{"eraser_hitted"}, EndState{.flags = {"clue1_seen", "card_hitted1"}});
    def.cls<PlayedTarget>("Symbol8copy7_55", Names{"eraser1_hitted"}, EndState{.flags = {"clue2_seen", "card2_hitted1"}});
    def.cls<PlayedTarget>("Symbol21copy5_41", Names{"screw_hitted"}, EndState{.offer = "d4"});  // door2: cellar door
    def.cls<SocketTarget>("Symbol4copy10_29", Names{"p1", "p2"}, EndState{.offer = "card"}, true);  // box1: jewel box
    def.cls<SocketTarget>("Symbol22copy5_52", numbered("r", 1, 4), EndState{}, false);        // door: front door
    def.cls<ClickOpener>("Symbol23copy3_33", EndState{.offer = "screw"});  // door1: hall cupboard
    def.cls<ClickOpener>("Symbol6copy8_31", EndState{.offer = "r3"});      // box5: kitchen cupboard
    def.cls<ClickOpener>("Symbol7copy4_36", EndState{.offer = "card2"});   // box2: sideboard drawer
    def.cls<DialLock>("Symbol9copy9_37",
                      DialLockSpec{kSafeCode, {"clue1_seen", "clue2_seen"}, {"clue1_apply", "clue2_apply"}, "r1"});
    def.cls<DialLock>("Symbol9copy10_49", DialLockSpec{kTinCode, {"clue3_seen"}, {"clue3_apply"}, "r2"});
    def.cls<DialLock>("Symbol19copy4_40", DialLockSpec{kDiceCode, {"clue4_seen"}, {"clue4_apply"}, "r4"});
    def.cls<Finale>("Symbol22copy4_51", 130, false);
    reg.add(std::move(def));
}
