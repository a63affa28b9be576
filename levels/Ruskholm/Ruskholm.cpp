// Ruskholm on the board engine: its data, and its scripted clips registered
// under their symbols' names in Ruskholm.scn.
#include "Ruskholm.hpp"

#include <cstdint>
#include <memory>
#include <utility>

#include "board/board.hpp"

namespace ruskholm {

using namespace board;

const std::vector<Lock>& locks() {
    static const std::vector<Lock> k = {
        {"draewcopy_80", "drawerLock", "z5", kDrawerCode, {"clue1_seen"}, "clue1_apply", "spray"},
        {"gh_104", "safeLock", "z6", kSafeCode, {"clue2_seen"}, "clue2_apply", "b1"},
        {"Symbol14_92", "pantryLock", "z10", kPantryCode, {"clue3a_seen", "clue3b_seen"}, "clue3_apply", "b2"},
        {"Symbol17_55", "cabinetLock", "z9", kCabinetCode, {"clue4_seen"}, "clue4_apply", "m2"},
        {"Symbol70_45", "chestLock", "z14", kChestCode, {"clue5_seen"}, "clue5_apply", "ybox"},
        {"Symbol9copy_95", "deskLock", "z16", kDeskCode, {"clue6_seen"}, "clue6_apply", "scis2"},
        {"Symbol9_59", "wardrobeLock", "z18", kWardrobeCode, {"clue7_seen"}, "clue7_apply", "gift"},
        {"Symbol9copy2_63", "umbrellaLock", "z21", kUmbrellaCode, {"clue8a_seen", "clue8b_seen"}, "clue8_apply", "b5"},
    };
    return k;
}

namespace {
// The door's six bottles: the socket, its class and its done flag (bottle 3's
// is eb33_hitted: eb3_hitted marks the gift box spent).
struct Bottle {
    const char* socket;
    const char* symbol;
    const char* done;
};
constexpr Bottle kBottles[] = {
    {"b1", "Symbol55copy3_77", "eb1_hitted"}, {"b2", "Symbol55copy5_78", "eb2_hitted"},
    {"b3", "Symbol55copy6_79", "eb33_hitted"}, {"b4", "Symbol55copy7_74", "eb4_hitted"},
    {"b5", "Symbol55copy8_75", "eb5_hitted"}, {"b6", "Symbol55copy4_76", "eb6_hitted"},
};
std::vector<std::string> doneFlags() {
    std::vector<std::string> out;
    for (auto& b : kBottles) out.push_back(b.done);
    return out;
}
}  // namespace

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,        WinStep::Withdrawing,
                    DragForm::Overlay,   Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 4;
    s.finalPage = "page5";
    s.zoomViews = 24;
    // The set-up's order; the numbers are the board's hover handlers (fun_overN).
    s.items = {
        {"book", "Book", {}, {}, 19},
        {"spray", "Spray", {"book"}, {}, 9},
        {"b1", "Glass Bottle", {}, {}, 1},
        {"m1", "Can Box", {}, {}, 7},
        {"pen", "Pen", {}, {}, 11},
        {"m2", "Can Box", {}, {}, 8},
        {"ybox", "Yellow Box", {}, {}, 16},
        {"scis", "Screw Driver", {}, {}, 13},
        {"scis2", "Scissor", {}, {}, 14},
        {"gift", "Gift Box", {"vgame"}, {}, 10},
        {"key", "Key", {}, {}, 12},
        {"b2", "Glass Bottle", {"m1", "m2"}, {}, 2},
        {"b3", "Glass Bottle", {}, {{"eb3_hitted", true}}, 3},  // the gift box is spent
        {"b4", "Glass Bottle", {}, {}, 4},
        {"b5", "Glass Bottle", {"cpaper"}, {}, 5},
        {"b6", "Glass Bottle", {}, {}, 6},
        {"cpaper", "Clue Paper", {}, {}, 17},
        {"remot", "Remote", {}, {{"eremot_hitted", true}}, 18},  // the yellow box is spent
        {"vgame", "Video Game", {}, {}, 15},
    };
    s.flags = {"clue1_seen", "clue2_seen", "clue3a_seen", "clue3b_seen", "clue4_seen", "clue5_seen",
               "clue6_seen", "clue7_seen", "clue8a_seen", "clue8b_seen", "butt_hitted"};
    for (auto& group : {doneFlags(), numbered("clue", 1, 8, "_apply")})
        s.flags.insert(s.flags.end(), group.begin(), group.end());
    for (const char* opener : {"book", "fridge", "sbook", "pot", "fvase", "speaker", "box2", "m1", "m2", "cpaper",
                               "vgame", "lightb", "butt"})
        s.flags.push_back(std::string(opener) + "_open");
    // The aquarium's close-up shows clue 5 (frame 36).
    s.frameFlags = {{"z11", {"clue5_seen"}}};

    s.views = {
        {"z25", ViewKind::Single, {"book"}, "preFrame", "close_btn", "close_fun", {plainClose("book")}},
        {"z26", ViewKind::Single, {"m1"}, "preFrame1", "close_btn1", "close_fun1", {plainClose("m1")}},
        {"z27", ViewKind::Single, {"m2"}, "preFrame2", "close_btn2", "close_fun2", {plainClose("m2")}},
        {"z28", ViewKind::Single, {"ybox"}, "preFrame3", "close_btn3", "close_fun3", {spentClose("ybox", {"eremot_hitted"})}},
        {"z29", ViewKind::Single, {"vgame"}, "preFrame4", "close_btn4", "close_fun4", {plainClose("vgame")}},
        {"z30", ViewKind::Single, {"gift"}, "preFrame5", "close_btn5", "close_fun5", {spentClose("gift", {"eb3_hitted"})}},
        {"z31", ViewKind::Single, {"cpaper"}, "preFrame6", "close_btn6", "close_fun6", {plainClose("cpaper")}},
    };

    s.rules = {played("z3", "spray", "fire"), played("z7", "pen", "pad1"),  played("z28", "scis", "ybox"),
               played("z13", "remot", "tv"),  played("z17", "key", "lock1"), played("z30", "scis2", "gift")};
    // The door only takes the bottles in; the door itself tests for the win.
    for (auto& b : kBottles)
        s.rules.push_back({"z24", {b.socket}, "door", 1,
                           {setFlag(std::string(b.socket) + "_hitted"), hideItem(), showSocket()}});
    return s;
}

namespace {

// The front door (Symbol19_67, z24): a single frame, so its test runs each time z24 is
// entered and whenever a bottle in it reaches its end.
class FrontDoor : public SocketTarget {
public:
    FrontDoor(Names sockets, EndState end, bool hasEnd) : SocketTarget(std::move(sockets), std::move(end), hasEnd) {
        finishWhenPlayed(doneFlags());
    }
};

// The level: once every bottle in the door has been tapped the door is as good
// as open, so stepping back from it while the last one still plays goes on to
// the open door (page5) rather than leaving that bottle to be tapped again.
class Ruskholm : public BoardLevel {
public:
    explicit Ruskholm(BoardSpec spec) : BoardLevel(std::move(spec)) {}
    void fun_down(ql::Event& e) override {
        if (currentLabel() == "z24" && everyBottleTapped()) {
            gotoAndStop(spec().finalPage);
            return;
        }
        BoardLevel::fun_down(e);
    }

private:
    bool everyBottleTapped() const {
        const ql::Clip* door = child("door");
        if (!door) return false;
        for (auto& b : kBottles) {
            if (flag(b.done)) continue;
            const ql::Clip* bottle = door->child(b.socket);
            if (!bottle || !bottle->visible || bottle->currentFrame() == 1) return false;
        }
        return true;
    }
};

// The aquarium's fish (Symbol3copy10_113, z11): frame 1 marks clue 5 and swims on once the pump
// button was pressed; frames 18..67 then loop.
class Fish : public ql::Clip {
public:
    Fish() {
        addFrameScript(1, [this] {
            stop();
            BoardLevel* lvl = levelOf(*this);
            if (!lvl) return;
            lvl->setFlag("clue5_seen");
            if (lvl->flag("butt_hitted")) gotoAndPlay(2);
        });
        addFrameScript(67, [this] {
            if (BoardLevel* lvl = levelOf(*this)) lvl->setFlag("clue5_seen");
            gotoAndPlay(18);
        });
    }
    static void describe(ql::SceneRefs& r, const std::string& symbol) { r.frame(symbol, 67, "", "fish " + symbol); }
};

// Things drawn in the rooms that their close-ups change (board::RoomPicture).
constexpr std::pair<const char*, const char*> kRoomPictures[] = {
    {"RoomFire", "spray_hitted"},  {"RoomFridge", "fridge_open"},    {"RoomTv", "remot_hitted"},
    {"RoomLamp", "lightb_open"},   {"RoomSideBox", "box2_open"},     {"RoomPot", "pot_open"},
    {"RoomKeyCabinet", "key_hitted"}, {"RoomSpeaker", "speaker_open"}, {"RoomToyChest", "clue5_apply"},
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x5255534B;

}  // namespace
}  // namespace ruskholm

void registerRuskholm(ql::ModuleRegistry& reg) {
    using namespace ruskholm;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Ruskholm";
    registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 0.95});
    def.cls<Ruskholm>("Ruskholm", boardSpec());
    def.cls<BoardClip>("Symbol25copy2_11");
    def.cls<FrontDoor>("Symbol19_67", numbered("b", 1, 6), EndState{}, false);
    def.cls<Fish>("Symbol3copy10_113");
    // The level's clips by symbol: role and data (see README.md for where each stands).
    def.cls<Pickup>("Symbol15_51", "scis");
    def.cls<Pickup>("Symbol5_54", "pen");
    // Click openers that offer an item, and those that show a clue.
    const std::pair<const char*, EndState> openers[] = {
        {"doorcopy_53", {.offer = "book"}},
        {"fridge_90", {.offer = "m1"}},
        {"vgn_119", {.offer = "key"}},
        {"xzdfkmk_49", {.offer = "b4"}},
        {"Symbol123_65", {.offer = "b6"}},
        {"Symbol1copy14_61", {.offer = "cpaper"}},
        {"sprite9copy_121", {.flags = {"clue1_seen"}}},
        {"Symbol7copy_123", {.flags = {"clue3a_seen"}}},
        {"Symbol23copy_125", {.flags = {"clue3b_seen"}}},
        {"Symbol64_134", {.flags = {"clue7_seen"}}},
        {"Symbol13_143", {.flags = {"clue8a_seen"}}},
        {"Symbol66_96", {.flags = {"clue8b_seen"}}},
    };
    for (auto& [cls, end] : openers) def.cls<ClickOpener>(cls, end);
    // The fish tank's pump switch: one press, no animation of its own.
    def.cls<ClickOpener>("Symbol61copy_94", EndState{.flags = {"butt_hitted"}}, OpenerForm{.toEndAtOnce = true});
    def.cls<PlayedTarget>("papsaercopy_99", Names{"spray_hitted"}, EndState{.flags = {"clue2_seen"}});  // fire
    def.cls<PlayedTarget>("Symbol40copy3_43", Names{"pen_hitted"}, EndState{.flags = {"clue4_seen"}});  // pad1
    def.cls<PlayedTarget>("Symbol72_117", Names{"remot_hitted"}, EndState{.flags = {"clue6_seen"}});    // tv
    def.cls<PlayedTarget>("Symbol53_47", Names{"key_hitted"}, EndState{.offer = "vgame"});          // lock1
    def.cls<PlayedTarget>("Symbol69_130", Names{"scis_hitted"}, EndState{.offer = "remot"});        // ybox
    def.cls<PlayedTarget>("Symbol1copy_135", Names{"scis2_hitted"}, EndState{.offer = "b3"});       // gift
    for (auto& b : kBottles) def.cls<PlayedSocket>(b.symbol, std::string(b.done));
    for (auto& l : locks()) {
        std::vector<int> frames;
        for (int d : l.digits) frames.push_back(d + 1);
        def.cls<DialLock>(l.symbol, DialLockSpec{frames, l.clues, {l.solved}, l.offers});
    }
    for (auto [cls, flag] : kRoomPictures) def.cls<RoomPicture>(cls, Names{flag});
    for (auto& b : kBottles) def.cls<RoomPicture>(std::string("RoomBottle_") + b.socket, Names{std::string(b.socket) + "_hitted"});
    def.cls<Finale>("DoorFinale", 150, false);  // page5: the door opens onto the harbour
    reg.add(std::move(def));
}
