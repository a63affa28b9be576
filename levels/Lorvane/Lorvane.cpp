// Lorvane on the board engine: its data, and the classes of the clips that
// add code of their own (named after their symbols in Lorvane.scn).
#include "Lorvane.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "board/board.hpp"
#include "ql/log.hpp"

namespace lorvane {

using namespace board;

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Timeline, TimerForm::Timed,        WinStep::Withdrawing,
                    DragForm::Overlay,   Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 3;  // no final page: the level ends inside the laptop's view
    s.zoomViews = 12;
    // objarr order, the board's hover order.
    s.items = {
        {"scissor", "scissor"},
        {"b1", "Battery"},
        {"b2", "Battery"},
        {"bag", "Bag"},
        {"hammer", "Hammer"},
        {"cam", "Camera", {}, {{"cam1_taken", true}}},  // the camera has left the bag
        {"pot", "Pot", {"cam"}},                        // the pot lock spends the camera
        {"book", "Book", {}, {{"book1_taken", true}}},  // the book has left the pot
        {"cd", "CD", {"book"}},                         // the CD lock spends the book
        {"key", "Key"},
        {"key1", "Key"},
        {"lapt", "Laptop"},
    };
    s.flags = {"box1_open", "clock_open", "box4_open", "book_open", "clue1_seen", "clue1_apply", "clue2_seen",
               "clue2_apply", "cpu_open", "clue3_seen", "clue3_apply", "clue4_seen", "lapt_open",
               "clue4_apply"};
    // In the order fun_drag tests them. Once the camera has left the bag, or
    // the book the pot, the bag or the pot goes off the board as its view closes.
    s.views = {
        {"z13", ViewKind::Single, {"bag"}, "preFrame", "close_btn", "close_fun", {spentClose("bag", {"cam1_taken"})}},
        {"z14", ViewKind::Single, {"cam"}, "preFrame2", "close_btn1", "close_fun1", {plainClose("cam")}},
        {"z15", ViewKind::Single, {"pot"}, "preFrame3", "close_btn2", "close_fun2", {spentClose("pot", {"book1_taken"})}},
        {"z16", ViewKind::Single, {"book"}, "preFrame4", "close_btn3", "close_fun3", {plainClose("book")}},
        {"z17", ViewKind::Single, {"lapt"}, "preFrame5", "close_btn4", "close_fun4", {plainClose("lapt")}},
    };
    s.rules = {
        played("z13", "scissor", "bag"),
        played("z14", "b1", "cam"),
        played("z14", "b2", "cam", 10, 11),  // only once the first battery is in
        played("z15", "hammer", "pot"),
        played("z8", "cd", "compu", 76, 77),  // only once the computer has started
        played("z10", "key", "box2"),
        played("z11", "key1", "box3"),
    };
    return s;
}

namespace {

class Lorvane : public BoardLevel {
public:
    explicit Lorvane(BoardSpec spec) : BoardLevel(std::move(spec)) {}
    // Once the laptop has taken its password the front door is open: closing
    // its view during the closing animation ends the level there and then,
    // rather than leaving a player in the rooms with the clock running.
    void closeView(size_t view) override {
        if (view < spec().views.size() && spec().views[view].label == "z17" && flag("clue4_apply")) {
            removeAllFun();
            return;
        }
        BoardLevel::closeView(view);
    }
};

// compu, in z8: a click on its `cpu` starts it up to "end" (76), where it
// waits for the CD. With the CD in it plays on through "end1" (161), which
// marks its screen seen without stopping; when it wraps to frame 1, frame
// 1 sends it through "end" to "end1" again, where it rests.
class Symbol29copy5_61 : public RoleClip {
public:
    Symbol29copy5_61() : RoleClip({}, false) {
        addFrameScript(1, [this] {
            stop();
            BoardLevel* lvl = level();
            if (!lvl) return;
            if (lvl->flag("cpu_open")) {
                gotoAndStop("end");
                return;
            }
            ql::Clip* cpu = child("cpu");
            if (!cpu) {
                ql::logLine("board: the computer has no 'cpu'");
                return;
            }
            cpu->buttonMode = true;
            cpu->on(ql::Ev::Click, this, &Symbol29copy5_61::fun_cpu);
        });
        addFrameScript("end", [this] {
            stop();
            if (BoardLevel* lvl = level(); lvl && lvl->flag("cd_hitted")) gotoAndStop("end1");
        });
        addFrameScript("end1", [this] {
            if (BoardLevel* lvl = level()) lvl->setFlag("clue3_seen");
        });
    }
    void fun_cpu(ql::Event& e) {
        BoardLevel* lvl = level();
        if (!lvl) return;
        lvl->setFlag("cpu_open");
        gotoAndPlay(2);
        if (ql::Clip* cpu = e.currentTarget) {
            cpu->off(ql::Ev::Click, this, &Symbol29copy5_61::fun_cpu);
            cpu->buttonMode = false;
        }
    }
    static void describe(ql::SceneRefs& r, const std::string& symbol) {
        r.child(symbol, "cpu", "", "computer " + symbol);
        r.frame(symbol, 76, "end", "computer " + symbol);
        r.frame(symbol, 161, "end1", "computer " + symbol);
    }
};

// lapt, in z17: a click opens it to its code screen ("end", 111); the
// password, once box3's note was seen, plays it shut, and "end1" (200) ends
// the level.
class Symbol10copy6_81 : public CodeLock {
public:
    Symbol10copy6_81() : CodeLock(spec(), OpenerForm{.handOffOnClick = true}) {
        addFrameScript("end1", [this] {
            stop();
            if (BoardLevel* lvl = level()) lvl->removeAllFun();
        });
    }
    static CodeLockSpec spec() { return {kLaptopCode, {"clue4_seen"}, "clue4_apply", kLaptopRefusal}; }
    static void describe(ql::SceneRefs& r, const std::string& symbol) {
        CodeLock::describe(r, symbol, spec());
        r.frame(symbol, 111, "end", "laptop " + symbol);
        r.frame(symbol, 200, "end1", "laptop " + symbol);
    }
};

// Things drawn in the rooms that their close-ups change (frame 2 once the flags are set).
const std::pair<const char*, std::vector<std::string>> kRoomPictures[] = {
    {"RoomCupboard", {"box1_open"}},  {"RoomClock", {"clock_open"}},   {"RoomScissor", {"scissor_taken"}},
    {"RoomBattery1", {"b1_taken"}},   {"RoomBattery2", {"b2_taken"}},  {"RoomPotSafe", {"clue1_apply"}},
    {"RoomCdSafe", {"clue2_apply"}},  {"RoomComputer", {"cd_hitted"}}, {"RoomKeySafe", {"clue3_apply"}},
    {"RoomChest", {"key_hitted"}},    {"RoomCasket", {"key1_hitted"}}, {"RoomSuitcase", {"box4_open"}},
};

// Seeds the level's own music (key, tempo, tune).
constexpr std::uint32_t kMusicSeed = 0x4C4F5256;

}  // namespace
}  // namespace lorvane

void registerLorvane(ql::ModuleRegistry& reg) {
    using namespace lorvane;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Lorvane";
    registerLevel(def, {.musicSeed = kMusicSeed, .clickPitch = 1.05});  // with the shared b1, b2
    def.cls<Lorvane>("Lorvane", boardSpec());
    // The board: twelve items, each with its hover name.
    def.cls<BoardClip>("Symbol25copy2_9");
    // cam, in z14: the first battery plays it to "end" (10), the second on to
    // "end1" (40), where its photo shows the pot lock's code.
    def.cls<PlayedTarget>("Symbol94_77", Names{"b1_hitted"},
                          EndState{.end1 = {.after = "b2_hitted", .flags = {"clue1_seen"}}});
    def.cls<Symbol29copy5_61>("Symbol29copy5_61");
    def.cls<Symbol10copy6_81>("Symbol10copy6_81");
    // The level's other clips by symbol: role and data (README.md tells where each stands).
    def.cls<Pickup>("Symbol16copy8_36", "scissor");
    def.cls<ClickOpener>("Symbol9copy10_37", EndState{.offer = "bag"});    // box1
    def.cls<ClickOpener>("Symbol46copy2_51", EndState{.offer = "hammer"}); // clock
    def.cls<ClickOpener>("Symbol68copy_60", EndState{.offer = "lapt"});    // box4
    def.cls<ClickOpener>("sprite9copy5_80", EndState{.flags = {"clue2_seen"}});  // book, in z16
    def.cls<PlayedTarget>("Symbol36copy2_71", Names{"scissor_hitted"}, EndState{.offer = "cam"});  // bag
    def.cls<PlayedTarget>("Symbol2copy19_79", Names{"hammer_hitted"}, EndState{.offer = "book"});  // pot
    def.cls<PlayedTarget>("Symbol78_59", Names{"key_hitted"}, EndState{.offer = "key1"});  // box2
    def.cls<PlayedTarget>("Symbol84_70", Names{"key1_hitted"}, EndState{.flags = {"clue4_seen"}});  // box3
    def.cls<DialLock>("Symbol61copy_38", DialLockSpec{kPotCode, {"clue1_seen"}, {"clue1_apply"}, "pot"});
    def.cls<DialLock>("Symbol18copy4_41", DialLockSpec{kCdCode, {"clue1_seen", "clue2_seen"}, {"clue2_apply"}, "cd"});
    def.cls<DialLock>("Symbol55_53", DialLockSpec{kKeyCode, {"clue3_seen"}, {"clue3_apply"}, "key"});
    for (auto& [cls, flags] : kRoomPictures) def.cls<RoomPicture>(cls, flags);
    reg.add(std::move(def));
}
