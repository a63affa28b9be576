// Quorvell on the board engine: its data, and its scripted clips registered
// under their symbols' names in Quorvell.scn.
#include "Quorvell.hpp"

#include <memory>
#include <string>

#include "board/board.hpp"

namespace quorvell {

using namespace board;

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,        WinStep::Keeping,
                    DragForm::Overlay,   Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 4;
    s.finalPage = "page5";
    s.zoomViews = 19;
    // In the board's hover order: fun_over1 .. fun_over19, then 22 .. 24.
    s.items = {
        {"n1", "Nail"},
        {"n2", "Nail"},
        {"n3", "Nail"},
        {"bee", "Bee"},
        {"book", "Book"},
        {"hammer", "Hammer"},
        {"feather", "Feather"},
        {"b1", "Bulb"},
        {"b2", "Bulb"},
        {"b3", "Bulb"},
        {"pink", "Pink Egg"},
        {"green", "Green Egg", {"book"}},  // the book has told all it knows
        {"orange", "Orange Egg"},
        {"clue", "Clue"},
        {"crow", "Crow"},
        {"f1", "Flower", {}, {{"f11_hitted", true}}},  // its egg is empty now
        {"f2", "Flower", {}, {{"f12_hitted", true}}},
        {"f3", "Flower", {}, {{"f13_hitted", true}}},
        {"stone", "Stone", {"clue"}},  // the note is spent
        {"e1", "Egg", {}, {}, 22},
        {"e2", "Egg"},
        {"e3", "Egg"},
    };
    s.flags = {"clue5_seen", "clue6_seen", "book_open", "m1_open", "w1_open", "b111_open", "m1_hitted",
               "w1_hitted"};
    for (auto& group : {numbered("clue", 1, 4, "_seen"), numbered("clue", 1, 4, "_apply"), numbered("e", 1, 3, "_open")})
        s.flags.insert(s.flags.end(), group.begin(), group.end());
    s.flags.push_back("clue6_apply");
    s.frameFlags = {{"z1", {"clue1_seen"}}, {"z24", {"clue6_seen"}}};

    s.views = {
        {"z20", ViewKind::Single, {"book"}, "preFrame", "close_btn", "close_fun", {plainClose("book")}},
        {"z21", ViewKind::Single, {"e1"}, "preFrame1", "close_btn1", "close_fun1", {spentClose("e1", {"f11_hitted"})}},
        {"z22", ViewKind::Single, {"e2"}, "preFrame2", "close_btn2", "close_fun2", {spentClose("e2", {"f12_hitted"})}},
        {"z23", ViewKind::Single, {"e3"}, "preFrame3", "close_btn3", "close_fun3", {spentClose("e3", {"f13_hitted"})}},
        {"z24", ViewKind::Single, {"clue"}, "currFrame", "close_btn4", "close_fun4", {plainClose("clue")}},
    };

    s.rules = {
        played("z5", "bee", "lizard"),
        sockets("z8", "n", 3, "nail", {stopTarget(2)}),
        played("z8", "hammer", "nail", 2),
    };
    // The coloured eggs' flags are named after the whole item: one row each.
    for (const char* egg : {"green", "pink", "orange"}) {
        DropRule r{"z12", {egg}, "bird", 1, {setFlag(std::string(egg) + "_hitted"), hideItem(), showSocket()}};
        r.completeWhen = {"green_hitted", "pink_hitted", "orange_hitted"};
        r.onComplete = {playTarget(2)};
        s.rules.push_back(r);
    }
    s.rules.push_back(sockets("z13", "f", 3, "flower", {playTarget(2)}));
    s.rules.push_back(played("z14", "crow", "crow1"));
    s.rules.push_back(played("z16", "stone", "nest"));
    s.rules.push_back(played("z17", "feather", "dog"));
    s.rules.push_back(sockets("z19", "b", 3, "rescue", {goToFinalPage()}));
    return s;
}

}  // namespace quorvell

namespace quorvell {
namespace {

using Flags = std::vector<std::string>;

// A plain egg in its view: cracked, it shows cracked on the board too (the
// board cell's frame 2) until its view closes it off the board.
class PlainEgg : public ClickOpener {
public:
    PlainEgg(EndState end, OpenerForm form) : ClickOpener(std::move(end), std::move(form)) {
        addFrameScript(2, [this] {
            if (BoardLevel* lvl = levelOf(*this))
                if (ql::Clip* cell = lvl->boardItem(name)) cell->gotoAndStop(2);
        });
    }
};

// Things drawn in the rooms that their close-ups change (frame 2 once the
// flags are set); a "_" name lies inside the picture before it.
const std::pair<const char*, Flags> kRoomPictures[] = {
    {"RoomShedDoor", {"clue1_apply"}},       {"RoomBee", {"bee_taken"}},
    {"RoomHammer", {"hammer_taken"}},        {"RoomCupboard", {"clue2_apply"}},
    {"RoomPlank", {"hammer_hitted"}},        {"RoomPlank_n1", {"n1_hitted"}},
    {"RoomPlank_n2", {"n2_hitted"}},         {"RoomPlank_n3", {"n3_hitted"}},
    {"RoomTableNail", {"n1_taken"}},         {"RoomDrawer", {"clue3_apply"}},
    {"RoomPot", {"m1_open"}},                {"RoomBasket", {"w1_open"}},
    {"RoomTin", {"b111_open"}},              {"RoomNestBox", {"green_hitted", "pink_hitted", "orange_hitted"}},
    {"RoomNestBox_e1", {"e1_taken"}},        {"RoomNestBox_e2", {"e2_taken"}},
    {"RoomNestBox_e3", {"e3_taken"}},        {"RoomStrongbox", {"clue6_apply"}},
    {"RoomChest", {"clue4_apply"}},          {"RoomPlanter_f1", {"f1_hitted"}},
    {"RoomPlanter_f2", {"f2_hitted"}},       {"RoomPlanter_f3", {"f3_hitted"}},
    {"RoomPlanterCrow", {"f1_hitted", "f2_hitted", "f3_hitted"}},
    {"RoomPlanterCrow_crow", {"crow_taken"}}, {"RoomScarecrow", {"crow_hitted"}},
    {"RoomScarecrow_clue", {"clue_taken"}},  {"RoomTreeNest", {"stone_hitted"}},
    {"RoomTreeNest_feather", {"feather_taken"}}, {"RoomDog", {"feather_hitted"}},
    {"RoomDog_b3", {"b3_taken"}},            {"RoomBenchBulb", {"b1_taken"}},
    // The plain eggs' board cells: cracked once opened.
    {"Cell_e1", {"e1_open"}},                {"Cell_e2", {"e2_open"}},
    {"Cell_e3", {"e3_open"}},
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x51525645;

}  // namespace
}  // namespace quorvell

void registerQuorvell(ql::ModuleRegistry& reg) {
    using namespace quorvell;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Quorvell";
    registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 1.05});  // with the shared n1, hammer, b1
    def.cls<BoardLevel>("Quorvell", boardSpec());
    def.cls<BoardClip>("Symbol25copy2_184");
    // nail: the plank in z8. Three nails fill its holes and stop it on "end"
    // (frame 2); the hammer plays it on from there to "end1" (frame 63), where
    // the plank falls and shows the two signs behind it.
    def.cls<SocketTarget>("Symbol10copy4_265", numbered("n", 1, 3),
                          EndState{.end1 = {.after = "hammer_hitted", .flags = {"clue3_seen", "clue4_seen"}}});
    // bird: the nest box in z12; with the three coloured eggs in, the bird
    // hatches them and leaves three plain eggs, each taken on its own.
    def.cls<SocketTarget>("_ClipGroup__16_285", Names{"green", "pink", "orange"},
                          EndState{.offers = {{"e1", "fun_e1"}, {"e2", "fun_e2"}, {"e3", "fun_e3"}}});
    // The level's clips by symbol: role and data (see README.md for where each stands).
    def.cls<Pickup>("Symbol8copy4_284", "bee");
    def.cls<PlayedTarget>("Symbol6copy5_234", Names{"bee_hitted"}, EndState{.flags = {"clue2_seen"}});      // lizard
    def.cls<SocketTarget>("Symbol111_259", numbered("f", 1, 3), EndState{.offer = "crow"}, true);       // flower
    def.cls<PlayedTarget>("Symbol14copy5_302", Names{"crow_hitted"}, EndState{.offer = "clue"});        // crow1
    def.cls<PlayedTarget>("Symbol24copy3_303", Names{"stone_hitted"}, EndState{.offer = "feather"});    // nest
    def.cls<PlayedTarget>("sprite364_280", Names{"feather_hitted"}, EndState{.offer = "b3"});           // dog
    def.cls<DialLock>("Symbol4copy7_282", DialLockSpec{kShedCode, {"clue1_seen"}, {"clue1_apply"}, "n2"});
    def.cls<DialLock>("Symbol4copy8_222", DialLockSpec{kCupboardCode, {"clue2_seen"}, {"clue2_apply"}, "n3"});
    def.cls<DialLock>("Symbol21copy4_225", DialLockSpec{kDrawerCode, {"clue3_seen"}, {"clue3_apply"}, "b2"});
    def.cls<DialLock>("Symbol22copy_227", DialLockSpec{kChestCode, {"clue4_seen"}, {"clue4_apply"}, "book"});
    def.cls<DialLock>("Symbol22copy2_263", DialLockSpec{kStrongboxCode, {"clue6_seen"}, {"clue6_apply"}, "stone"});
    // The three boxes on the dresser open one after another, the first once the book is read.
    def.cls<ClickOpener>("Symbol25copy3_278", EndState{.offer = "pink"},
                         OpenerForm{.gate = "clue5_seen", .alsoSets = {"m1_hitted"}});
    def.cls<ClickOpener>("Symbol24copy2_279", EndState{.offer = "orange"},
                         OpenerForm{.gate = "m1_hitted", .alsoSets = {"w1_hitted"}});
    def.cls<ClickOpener>("Symbol26copy5_277", EndState{.offer = "green"}, OpenerForm{.gate = "w1_hitted"});
    def.cls<ClickOpener>("sprite9copy_317", EndState{.flags = {"clue5_seen"}});  // book, in its view
    def.cls<PlainEgg>("Symbol30copy_320", EndState{.offer = "f1"}, OpenerForm{});  // plain eggs, in their views
    def.cls<PlainEgg>("Symbol30copy3_323", EndState{.offer = "f2"}, OpenerForm{.handOffOnClick = true});
    def.cls<PlainEgg>("Symbol30copy2_324", EndState{.offer = "f3"}, OpenerForm{});
    // The signal lamp in z19 (rescue) and the same lamp seen from the hilltop.
    def.cls<SocketTarget>("Symbol42copy2_309", numbered("b", 1, 3), EndState{}, false);
    def.cls<SocketTarget>("Symbol42copy3_316", numbered("b", 1, 3), EndState{}, false);
    def.cls<Finale>("Symbol42copy4_315", 225, false);
    for (auto& [cls, flags] : kRoomPictures) def.cls<RoomPicture>(cls, flags);
    reg.add(std::move(def));
}
