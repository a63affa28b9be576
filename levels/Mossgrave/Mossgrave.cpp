// Mossgrave on the board engine: its data, and one class per scripted clip
// (named after the clip's symbol in Mossgrave.scn).
#include "Mossgrave.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "board/board.hpp"

namespace mossgrave {

using namespace board;

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,        WinStep::Withdrawing,
                    DragForm::Overlay,   Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 4;
    s.finalPage = "page5";
    s.firstZoomView = 2;  // "z2" to "z22": no "z1", no btn1
    s.zoomViews = 22;
    // objarr order; the numbers are the board's hover handlers (its own order).
    s.items = {
        {"lens", "Lens", {}, {}, 5},
        {"i1", "Identity Card", {}, {}, 8},
        {"i2", "Identity Card", {}, {}, 9},
        {"i3", "Identity Card", {}, {}, 10},
        {"paper", "Paper Clue", {"i1"}, {}, 7},
        {"key1", "Key", {}, {}, 11},
        {"maps", "Tab", {}, {}, 13},
        {"stamp", "Stamp", {"maps"}, {}, 6},
        {"gun", "Gun", {"paper"}, {}, 15},
        {"bomb", "Bomb", {"gun"}, {}, 17},
        {"badge", "Badge", {}, {}, 18},
        {"star", "Star", {}, {}, 4},
        {"s1", "Star", {}, {}, 1},
        {"s2", "Star", {}, {}, 2},
        {"s3", "Star", {}, {}, 3},
        {"book", "Boook Clue", {"badge"}, {}, 14},
        {"mob", "Mobile", {}, {}, 12},
        {"key2", "Key", {"mob"}, {}, 16},
    };
    s.flags = {"clue1_seen", "clue2_seen", "clue3_seen", "clue4_seen", "clue5a_seen", "clue5b_seen",
               "clue6a_seen", "clue6b_seen", "clue7_seen", "clue2_apply", "clue3_apply", "clue4_apply",
               "clue7_apply", "clue5_apply", "clue6_apply", "book_open", "callbtn_open"};
    s.frameFlags = {{"z6", {"clue2_seen"}}, {"z12", {"clue5b_seen"}}, {"z15", {"clue6a_seen"}}, {"z26", {"clue5a_seen"}}};

    // In the order fun_drag tests them. A card stays on the board and is
    // dragged on into the card box's view; the others hide while their view is open.
    auto single = [](std::string label, std::string item, std::string saved, std::string button, std::string handler) {
        return OverlayView{std::move(label), ViewKind::Single, {item}, std::move(saved), std::move(button),
                           std::move(handler), {plainClose(item)}};
    };
    s.views = {
        {"z23", ViewKind::OpenMulti, numbered("i", 1, 3), "currFrame", "close_btn", "close_fun"},
        single("z24", "maps", "preFrame", "close_btn1", "close_fun1"),
        single("z25", "paper", "preFrame2", "close_btn2", "close_fun2"),
        single("z26", "gun", "preFrame3", "close_btn3", "close_fun3"),
        single("z27", "badge", "preFrame4", "close_btn4", "close_fun4"),
        single("z28", "book", "preFrame5", "close_btn5", "close_fun5"),
        single("z29", "mob", "preFrame6", "close_btn6", "close_fun6"),
    };

    const DropRule stars = sockets("z21", "s", 3, "sbox", {playTarget(2)});
    s.rules = {
        // The third card goes in unplayed: the box stands at "end" when next shown.
        {"z23", numbered("i", 1, 3), "inbo", 1, {setFlag(suffixed("i", "_hitted")), hideItem(), showSocket("i")}},
        played("z9", "key1", "door1"),
        played("z24", "lens", "maps"),
        played("z25", "stamp", "paper"),
        played("z14", "bomb", "box1"),
        played("z27", "star", "badge"),
        // Leaves the view: the rule after it finds another label and touches nothing.
        {"z22", {"key2"}, "box2", 1, {hideItem(), goToFinalPage()}},
        stars,
    };
    return s;
}

namespace {

// inbo, the card box in z23: one socket per Identity Card; its clue is
// seen whenever it is shown, and with all three cards in it stands at "end".
class CardBox : public SocketTarget {
public:
    CardBox(Names sockets, EndState end) : SocketTarget(std::move(sockets), std::move(end)) {
        addFrameScript(1, [this] {
            if (BoardLevel* lvl = level()) lvl->setFlag("clue1_seen");
        });
    }
};

// book, in z28: a click opens it once; open, it shows clue 6b and the
// Badge leaves the board for good.
class Book : public ClickOpener {
public:
    Book(EndState end, OpenerForm form) : ClickOpener(std::move(end), std::move(form)) {
        addFrameScript("end", [this] {
            if (BoardLevel* lvl = level())
                if (ql::Clip* badge = lvl->boardItem("badge")) badge->visible = false;
        });
    }
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x4D4F5353;

}  // namespace
}  // namespace mossgrave

void registerMossgrave(ql::ModuleRegistry& reg) {
    using namespace mossgrave;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Mossgrave";
    registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 1.05});  // with the shared lens, s1, s2, s3
    def.cls<BoardLevel>("Mossgrave", boardSpec());
    // The board: eighteen items, each with its hover name.
    def.cls<BoardClip>("Symbol25copy2_11");
    def.cls<CardBox>("Symbol112_73", numbered("i", 1, 3), EndState{.flags = {"clue1_seen"}});
    def.cls<Book>("sprite9copy2_84", EndState{.flags = {"clue6b_seen"}}, OpenerForm{.handOffOnClick = true});
    // The level's other clips by symbol: role and data (README.md tells where each stands).
    def.cls<Pickup>("Symbol103_4", "key1");
    def.cls<Pickup>("Symbol23copy3_38", "mob");
    def.cls<Pickup>("Symbol2copy_54", "i1");
    def.cls<Pickup>("Symbol2copy16_76", "i2");
    def.cls<Pickup>("Symbol2copy12_45", "i3");
    def.cls<PlayedTarget>("Symbol3copy13_2", Names{"key1_hitted"}, EndState{.offer = "maps"});    // door1
    def.cls<PlayedTarget>("Symbol21copy5_59", Names{"bomb_hitted"}, EndState{.offer = "badge"});  // box1
    def.cls<PlayedTarget>("Symbol13copy4_81", Names{"star_hitted"}, EndState{.offer = "book"});   // badge
    def.cls<PlayedTarget>("Symbol19copy4_78", Names{"lens_hitted"}, EndState{.flags = {"clue3_seen"}});  // maps
    def.cls<PlayedTarget>("Symbol7copy4_79", Names{"stamp_hitted"}, EndState{.flags = {"clue4_seen"}});  // paper
    def.cls<SocketTarget>("Symbol1copy16_47", numbered("s", 1, 3), EndState{.offer = "star"});  // sbox
    def.cls<DialLock>("Symbol17copy4_36", DialLockSpec{kDrawerCode, {"clue1_seen", "clue2_seen"}, {"clue2_apply"}, "paper"});
    def.cls<DialLock>("Symbol4copy10_51", DialLockSpec{kCabinetCode, {"clue3_seen"}, {"clue3_apply"}, "stamp"});
    def.cls<DialLock>("Symbol8copy7_55", DialLockSpec{kSafeCode, {"clue4_seen"}, {"clue4_apply"}, "gun"});
    def.cls<DialLock>("Symbol4copy12_39", DialLockSpec{kKeyBoxCode, {"clue7_seen"}, {"clue7_apply"}, "key2"});
    def.cls<KeypadLock>("Symbol11copy7_66", CodeLockSpec{.code = kKeypadCode,
                                                         .clues = {"clue5a_seen", "clue5b_seen"},
                                                         .solved = "clue5_apply",
                                                         .refusal = kKeypadMessage,
                                                         .offer = "bomb"});
    // mob, the phone in z29: the call button makes the call; the code screen is "end".
    def.cls<CodeLock>("Symbol1copy15_85",
                      CodeLockSpec{.code = kPhoneCode,
                                   .clues = {"clue6a_seen", "clue6b_seen"},
                                   .solved = "clue6_apply",
                                   .refusal = kPhoneMessage,
                                   .afterCode = {"clue7_seen"},
                                   .spendsOnCode = {"book"}},
                      OpenerForm{.handOffOnClick = true, .button = "callbtn", .openFlag = "callbtn_open"});
    def.cls<Finale>("Symbol1copy19_69", 100);
    // Drawn in the rooms, changed by their close-ups.
    def.cls<RoomPicture>("RoomStoreDoor", Names{"key1_hitted"});
    def.cls<RoomPicture>("RoomStrongbox", Names{"bomb_hitted"});
    def.cls<RoomPicture>("RoomDeskDrawer", Names{"clue2_apply"});
    def.cls<RoomPicture>("RoomFileCabinet", Names{"clue3_apply"});
    def.cls<RoomPicture>("RoomWallSafe", Names{"clue4_apply"});
    def.cls<RoomPicture>("RoomKeyBox", Names{"clue7_apply"});
    for (const char* piece : {"s1", "s2", "s3"})
        def.cls<RoomPicture>(std::string("RoomStarPiece_") + piece, Names{std::string(piece) + "_hitted"});
    for (const char* card : {"i1", "i2", "i3"})  // the card box's slots, in the room and on the front desk
        def.cls<RoomPicture>(std::string("CardSlot_") + card, Names{std::string(card) + "_hitted"});
    reg.add(std::move(def));
}
