// Olvenrise on the board engine: its data, the clips with code of their own
// (named after their symbols in Olvenrise.scn), and the roles its symbols take.
#include "Olvenrise.hpp"

#include <memory>
#include <utility>

#include "board/board.hpp"

namespace olvenrise {

using namespace board;

BoardSpec boardSpec() {
    BoardSpec s;
    s.forms = Forms{Listeners::Stage, TimerForm::Timed,        WinStep::Withdrawing,
                    DragForm::Overlay, Suffix::SecondCharacter, HotspotTest::SixPage};
    s.roomPages = 2;  // no final page: the bridge finale plays on page1
    s.zoomViews = 35;
    // In the board's hover order (fun_over1 .. fun_over30).
    for (int k = 1; k <= 18; ++k) s.items.push_back({"l" + std::to_string(k), "Ladder Step"});
    s.items[15].spendsOnTake = {"roll"};  // l16 comes from the roll's lock
    s.items.push_back({"ladder", "Ladder", {}, {{"close_ban", false}}});
    for (const char* n : {"n1", "n2"}) s.items.push_back({n, "Nail"});
    s.items.push_back({"thread", "Thread"});
    s.items.push_back({"hook", "Hook"});
    s.items.push_back({"hammer", "Hammer"});
    for (const char* n : {"s1", "s2", "s3"}) s.items.push_back({n, "Stone"});
    s.items.push_back({"stick", "Stick"});
    s.items.push_back({"roll", "Roll Clue"});
    s.items.push_back({"bait", "Bait", {}, {{"bait_hitted", true}}});  // the stick is spent

    const auto steps = numbered("l", 1, 18);
    const auto stepsIn = numbered("l", 1, 18, "_hitted");
    const std::vector<std::string> clue1 = {"clue1a_seen", "clue1b_seen", "clue1c_seen", "clue1d_seen",
                                            "clue1e_seen"};
    s.flags = {"stone_hitted", "clue2_seen", "clue3_seen", "clue4_seen"};
    for (auto& group : {clue1, numbered("clue", 1, 4, "_apply")})
        s.flags.insert(s.flags.end(), group.begin(), group.end());
    s.frameFlags = {{"z17", {"clue1a_seen"}}, {"z18", {"clue1b_seen"}}, {"z19", {"clue1c_seen"}},
                    {"z20", {"clue1d_seen"}}, {"z21", {"clue1e_seen"}}, {"z23", {"clue2_seen"}},
                    {"z30", {"clue4_seen"}},  {"z37", {"clue3_seen"}}};

    s.views = {
        {"z37", ViewKind::Single, {"roll"}, "currFrame", "close_btn1", "close_fun1", {plainClose("roll")}},
        {"z36", ViewKind::Single, {"stick"}, "preFrame", "close_btn", "close_fun",
         {spentClose("stick", {"bait_hitted"})}},
        {"z38", ViewKind::GuardedMulti, steps, "preFrame1", "close_btn2", "close_fun2", {}, "close_ban",
         "ladder_taken"},
    };

    DropRule nails{"z16", {"n1", "n2"}, "nail", 2, {setFlag(suffixed("n", "_hitted")), hideItem(), showSocket("n")}};
    nails.completeWhen = {"n1_hitted", "n2_hitted"};
    nails.onComplete = {stopTarget("end")};
    DropRule ladder{"z38", steps, "lad", 1, {setFlag(suffixed("l", "_hitted")), hideItem(), showSocket("l")}};
    ladder.completeWhen = stepsIn;
    ladder.onComplete = {setFlag("close_ban"), stopTarget(2)};
    DropRule bridge{"page1", {"ladder"}, "bridge", 1, {hideItem(), playTarget(2)}};
    // The player stays on page1 while the bridge plays, so the win cannot be
    // walked away from; "cong" gives the pointer back.
    bridge.departure = [](BoardLevel& lvl, const Drop&) {
        lvl.mouseChildren = false;
        if (ql::Clip* nex = lvl.child("nex")) nex->visible = false;
    };
    s.rules = {
        nails,
        played("z16", "hammer", "nail", 3, 4),
        played("z36", "thread", "stick"),
        played("z36", "hook", "stick", 20, 21),
        {"z35", {"bait"}, "pond", 1, {setFlag("bait1_hitted"), hideItem(), playTarget(2)}},
        {"z28", {"s1", "s2", "s3"}, "water", 1, {setFlag(suffixed("s", "_hitted")), hideItem(), playTarget(2)}},
        ladder,
        bridge,
    };
    return s;
}

namespace {

class Olvenrise : public BoardLevel {
public:
    explicit Olvenrise(BoardSpec spec) : BoardLevel(std::move(spec)) {
        addFrameScript("cong", [this] { mouseChildren = true; });
    }
};

// nail (Symbol10copy4_59): the split step in z16. Frame 1 plays on; the nails go in on frame
// 2, the hammer on "end", which goes on to "end1" and offers l13.
class SplitStep : public RoleClip {
public:
    explicit SplitStep(EndState end) : RoleClip(std::move(end)) {
        addFrameScript(2, [this] {
            stop();
            BoardLevel* lvl = level();
            if (!lvl) return;
            for (const char* socket : {"n1", "n2"})
                if (ql::Clip* nail = child(socket); nail && !lvl->flag(std::string(socket) + "_hitted"))
                    nail->visible = false;
            if (lvl->allSet({"n1_hitted", "n2_hitted"})) gotoAndStop("end");
        });
    }
};

// water (Symbol41copy_70): the well in z28. Each stone splashes in (frames 2..9) and lies on
// the bottom; with all three the water rises (10..49) and floats the roll up.
// Frame 1 goes to "end" as soon as all three are in, not only once the rise
// has set stone_hitted, so leaving during the rise keeps the roll; "end"
// sets stone_hitted too, so the flag holds on that road as well.
class Well : public PlayedTarget {
public:
    Well(Names doneWhen, EndState end) : PlayedTarget(std::move(doneWhen), std::move(end)) {
        addFrameScript(1, [this] { showStones(); });
        addFrameScript(9, [this] {
            if (BoardLevel* lvl = level(); lvl && lvl->allSet({"s1_hitted", "s2_hitted", "s3_hitted"}))
                gotoAndPlay(10);
            else
                gotoAndStop(1);
        });
        addFrameScript(10, [this] {
            if (BoardLevel* lvl = level()) lvl->setFlag("stone_hitted");
        });
    }

private:
    // The stones already in lie on the bottom, and the water stands higher.
    void showStones() {
        BoardLevel* lvl = level();
        if (!lvl) return;
        int in = 0;
        for (const char* s : {"s1", "s2", "s3"}) {
            bool hit = lvl->flag(std::string(s) + "_hitted");
            in += hit;
            if (ql::Clip* stone = child(s)) stone->visible = hit;
        }
        if (ql::Clip* surface = child("surface")) {
            if (!surface->hasProp("baseY")) surface->setProp("baseY", surface->y);
            surface->y = surface->propNumber("baseY") - 18 * in;
        }
    }
};

}  // namespace
}  // namespace olvenrise

void registerOlvenrise(ql::ModuleRegistry& reg) {
    using namespace olvenrise;
    using namespace board;
    ql::ModuleDef def;
    def.name = "Olvenrise";
    // s1..s3, l1, l2, n1, hammer and stick are shared pickups.
    registerLevel(def, {.musicSeed = 0x4F4C5652, .clickPitch = 0.9});
    def.cls<Olvenrise>("Olvenrise", boardSpec());
    def.cls<BoardClip>("Symbol25copy2_7");
    def.cls<Finale>("Symbol1copy3_48", 100, true);  // bridge: waits for the ladder
    def.cls<SplitStep>("Symbol10copy4_59", EndState{.end1 = {.after = "hammer_hitted", .offer = "l13"}});
    // stick: the stick itself in z36; the thread winds on to "end", the hook
    // goes on to "end1", where the finished rod is offered as the bait.
    def.cls<PlayedTarget>("Symbol3copy13_102", Names{"thread_hitted"},
                          EndState{.end1 = {.after = "hook_hitted", .offer = "bait"}});
    def.cls<PlayedTarget>("Symbol13_100", Names{"bait1_hitted"}, EndState{.offer = "l18"});  // pond: the bait brings up l18
    def.cls<Well>("Symbol41copy_70", Names{"s1_hitted", "s2_hitted", "s3_hitted"},
                  EndState{.flags = {"stone_hitted"}, .offer = "roll"});
    // lad: the ladder rails in z38.
    def.cls<SocketTarget>("Symbol26copy2_105", numbered("l", 1, 18), EndState{.offers = {{"ladder", "fun_ladder"}}});
    // Dial locks.
    def.cls<DialLock>("Symbol4copy8_65",  // the chest in the cabin
                      DialLockSpec{kChestCode,
                                   {"clue1a_seen", "clue1b_seen", "clue1c_seen", "clue1d_seen", "clue1e_seen"},
                                   {"clue1_apply"},
                                   "l14"});
    def.cls<DialLock>("Symbol42_90", DialLockSpec{kClockBoxCode, {"clue2_seen"}, {"clue2_apply"}, "l15"});  // clock box
    def.cls<DialLock>("Symbol21_72", DialLockSpec{kMailboxCode, {"clue3_seen"}, {"clue3_apply"}, "l16"});  // mailbox
    def.cls<DialLock>("Symbol2_75", DialLockSpec{kWardrobeCode, {"clue4_seen"}, {"clue4_apply"}, "l17"});  // wardrobe box
    constexpr std::pair<const char*, const char*> kPickups[] = {
        {"Symbol7copy3_53", "l3"},   {"Symbol7copy4_52", "l4"},  {"Symbol7copy5_54", "l5"},
        {"Symbol7copy6_51", "l6"},   {"Symbol7copy7_57", "l7"},  {"Symbol7copy8_81", "l8"},
        {"Symbol7copy9_83", "l9"},   {"Symbol7copy10_84", "l10"}, {"Symbol7copy11_80", "l11"},
        {"Symbol7copy12_82", "l12"}, {"Symbol8copy3_85", "n2"},  {"Symbol25_99", "thread"},
        {"Symbol62_98", "hook"},
    };
    for (auto [cls, item] : kPickups) def.cls<Pickup>(cls, item);
    reg.add(std::move(def));
}
