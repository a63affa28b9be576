/*
 * Builds a small, complete level that the board tests drive through real pointer input and virtual
 * time. spec() gives the level's data, moduleDef() ties scene symbols to classes and sceneBytes()
 * reads the scene with optional text edits; Game joins the three when it is constructed. A test
 * varies the level by changing its copy of the spec or passing edits before that point. Afterwards
 * it acts and checks through Game, whose helpers share one runtime and one loaded module.
 */
#pragma once
// A tiny board level (tests/data/board/Tiny.scn) on the engine, with a
// recording sound back end and input helpers at clip centres.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"

namespace tiny {

using namespace board;

// Returns a fresh copy, so a test can change it freely. Tests also reach into it by position, for
// example items[3] for the card, so the order of the entries matters.
inline BoardSpec spec() {
    BoardSpec s;
    s.roomPages = 3;
    s.finalPage = "page4";
    s.zoomViews = 3;
    // Hover handlers are numbered in this order from 1, so lens is 3. The extra fields of reward
    // name what taking it does: it hides l1 and l2 on the board and clears close_ban.
    s.items = {{"p1", "Pink Stone"}, {"p2", "Pink Stone"}, {"lens", "Lens"}, {"card", "Card"},
               {"map", "Map"},       {"d1", "Die"},        {"d2", "Die"},     {"l1", "Step"},
               {"l2", "Step"},       {"tool", "Tool"},     {"reward", "Reward", {"l1", "l2"}, {{"close_ban", false}}}};
    s.flags = {"clue1_seen", "lock_apply", "chest_open", "clue2_seen", "map_spent", "z3_seen", "gate_open", "gate_hitted"};
    s.frameFlags = {{"z3", {"z3_seen"}}};
    // The flag close_ban guards z7: the z7 rule sets it once both steps are placed, and taking the
    // reward clears it.
    s.views = {
        {"z5", ViewKind::Single, {"card"}, "preFrame3", "close_btn", "close_fun",
         {plainClose("card"), spentClose("tool", {"tool_hitted"}, {"tool_taken"})}},
        {"z6", ViewKind::OpenMulti, {"d1", "d2"}, "currFrame", "close_btn1", "close_fun1"},
        {"z7", ViewKind::GuardedMulti, {"l1", "l2"}, "preFrame1", "close_btn2", "close_fun2", {}, "close_ban",
         "reward_taken"},
        {"z8", ViewKind::Single, {"map"}, "preFrame2", "close_btn3", "close_fun3", {spentClose("map", {"map_spent"})}},
    };
    // Each rule names the view, the items, the target and the frame the target must stand on, then
    // the actions for one drop; a rule may add flags and the actions to run once all of them are
    // set. Dropping p1 on box sets p1_hitted, hides the board item and shows the socket; after p2
    // both flags hold and box plays from frame 2. The twostep target takes the tool only on frame
    // 2, so an early drop is refused.
    s.rules = {
        {"z1", {"p1", "p2"}, "box", 1, {setFlag(suffixed("p", "_hitted")), hideItem(), showSocket("p")},
         {"p1_hitted", "p2_hitted"}, {playTarget(2)}},
        {"z2", {"lens"}, "clue", 1, {setFlag("lens_hitted"), hideItem(), playTarget(2)}},
        {"z6", {"d1", "d2"}, "inbo", 1, {setFlag(suffixed("d", "_hitted")), hideItem(), showSocket()},
         {"d1_hitted", "d2_hitted"}, {playTarget(2)}},
        {"z7", {"l1", "l2"}, "lad", 1, {setFlag(suffixed("l", "_hitted")), hideItem(), showSocket("l")},
         {"l1_hitted", "l2_hitted"}, {setFlag("close_ban"), stopTarget(2)}},
        {"z2", {"tool"}, "clue", 6, {setFlag("tool_hitted"), hideItem(), goToFinalPage()}},
        {"gates", {"p1", "p2"}, "twostep", 1, {setFlag(suffixed("p", "_hitted")), hideItem(), showSocket("p")},
         {"p1_hitted", "p2_hitted"}, {stopTarget(2)}},
        {"gates", {"tool"}, "twostep", 2, {setFlag("tool_hitted"), hideItem(), playTarget(2)}},
    };
    return s;
}

class Level : public BoardLevel {
public:
    explicit Level(BoardSpec s) : BoardLevel(std::move(s)) {}
};

// Two steps: p1 and p2 fill it and stop it on "end"; the tool plays it on
// to "end1", which sets clue2_seen and offers the reward.
class TwoStep : public SocketTarget {
public:
    // The first end state is empty, so filling the sockets only stops the clip. tool_hitted is set
    // by the second "gates" rule; with it and both socket flags set, a clip made anew stands on
    // "end1" at once.
    TwoStep() : SocketTarget({"p1", "p2"}, EndState{}) { goOnAfter("tool_hitted", {{"clue2_seen"}, "reward"}); }
};

// A door of two played sockets: with both done the level goes to its final page.
class PlayDoor : public SocketTarget {
public:
    // These must be the same flags that PlayBottle1 and PlayBottle2 are given in moduleDef(), or
    // the door would never count as finished.
    PlayDoor() : SocketTarget({"b1", "b2"}, EndState{}, false) { finishWhenPlayed({"b1_done", "b2_done"}); }
};

// Each entry pairs a symbol name of the scene with a class and its constructor arguments, so the
// names must match the scene exactly. Classes that only some tests place can stay registered
// without a symbol.
inline ql::ModuleDef moduleDef(const BoardSpec& s) {
    ql::ModuleDef def;
    def.name = "BoardTiny";
    registerSharedClasses(def);
    def.cls<Level>("Tiny", s);
    def.cls<BoardClip>("TinyBoard");
    def.cls<SocketTarget>("Box", std::vector<std::string>{"p1", "p2"}, EndState{{}, "card"}, true);
    def.cls<PlayedTarget>("Clue", std::vector<std::string>{"lens_hitted"}, EndState{{"clue1_seen"}, ""});
    // Opens with c1 on face 2 and c2 on face 3, one and two clicks from the start, but only if
    // clue1_seen is set. It then sets lock_apply and offers the map.
    def.cls<DialLock>("Lock", DialLockSpec{{2, 3}, {"clue1_seen"}, {"lock_apply"}, "map"});
    def.cls<ClickOpener>("Chest", EndState{{}, "tool"});
    def.cls<SocketTarget>("Inbo", std::vector<std::string>{"d1", "d2"}, EndState{{"clue2_seen"}, ""}, true);
    def.cls<SocketTarget>("Lad", std::vector<std::string>{"l1", "l2"}, EndState{{}, "reward"}, true);
    // Opens only once clue2_seen is set; the opening click sets gate_hitted and takes the hand away.
    def.cls<ClickOpener>("Gated", EndState{{}, "tool"}, OpenerForm{"clue2_seen", {"gate_hitted"}, true});
    // With both dice in it offers two items at once, each with its own handler.
    def.cls<SocketTarget>("Hatch", std::vector<std::string>{"d1", "d2"},
                          EndState{{}, {}, {{"p1", "fun_a"}, {"p2", "fun_b"}}}, true);
    def.cls<TwoStep>("TwoStep");
    // Played sockets (tests/board/played_sockets_test.cpp adds them to the scene).
    def.cls<PlayDoor>("PlayDoor");
    def.cls<PlayedSocket>("PlayBottle1", std::string("b1_done"));
    def.cls<PlayedSocket>("PlayBottle2", std::string("b2_done"));
    // Goes to the frame labelled "end" without playing the frames between; in the test scene that
    // is frame 3 of 4.
    def.cls<ClickOpener>("Press", EndState{{"press_hit"}}, OpenerForm{.toEndAtOnce = true});
    // A typed-code lock (tests/board/code_lock_test.cpp adds it to the scene).
    def.cls<CodeLock>("Code", CodeLockSpec{"42", {"clue1_seen"}, "code_apply", "Wrong code"});
    def.cls<KeypadLock>("Keypad", CodeLockSpec{.code = "42", .clues = {"clue1_seen"}, .solved = "keypad_apply",
                                               .refusal = "Wrong code", .offer = "map"});
    def.cls<CodeLock>("Phone",
                      CodeLockSpec{.code = "42", .clues = {"clue1_seen"}, .solved = "phone_apply", .refusal = "Wrong code",
                                   .afterCode = {"clue2_seen"}, .spendsOnCode = {"tool"}},
                      OpenerForm{.handOffOnClick = true, .button = "callbtn", .openFlag = "call_open"});
    def.cls<Finale>("End", 10, false);
    // A target whose end state ends the level (tests/board/room_pickups_test.cpp places it).
    def.cls<SocketTarget>("Boat", std::vector<std::string>{"p1"}, EndState{.endsLevel = true});
    // Unlike "End", this one waits on frame 1 until something plays it.
    def.cls<Finale>("EndWaiting", 10, true);
    // The two names are the ones the level plays and the tests search for in the recorded sounds.
    def.onCreate = [](ql::Module& m) {
        m.ext<ql::SoundLibrary>().add("soundBg", ql::SoundRecipe::music(11));
        m.ext<ql::SoundLibrary>().add("ShootingSound", ql::SoundRecipe::click());
    };
    return def;
}

// Edits run in order, each on the result of the one before, and replace every match. The search
// goes on behind the inserted text, so a replacement may contain the text it replaces, as the
// scene edits that add clips beside an existing one do. An edit that matches nothing changes
// nothing.
inline std::string sceneBytes(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    std::string bytes;
    EXPECT_TRUE(ql::readFile(std::string(QL_TEST_DATA) + "/board/Tiny.scn", bytes));
    for (auto& [from, to] : edits)
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
            bytes.replace(at, from.size(), to);
    return bytes;
}

// One loaded tiny level on virtual time.
struct Game {
    // Declared first and so destroyed last, after the sound back end and the module that were
    // built on it.
    ql::Runtime rt;
    std::shared_ptr<ql::RecordingBackend> audio;
    std::shared_ptr<ql::Module> module;

    explicit Game(const BoardSpec& s = spec(), const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        audio = std::make_shared<ql::RecordingBackend>(rt.scheduler());
        rt.setService(std::make_shared<ql::SoundSystem>(rt, audio));
        // The classes must be registered before the scene is loaded, since loading looks them up
        // by name.
        rt.registry().add(moduleDef(s));
        std::string err;
        module = ql::moduleFromBytes(rt, sceneBytes(edits), err);
        // A constructor cannot use ASSERT, so a failed load is reported here and the next line
        // checks the pointer before using it.
        EXPECT_TRUE(module) << err;
        if (module) rt.stage().addChild(module->rootShared());
    }

    Level& lvl() const { return *static_cast<Level*>(module->root()); }
    // Fails the test when the path leads to no clip, but still returns null; the input helpers
    // below check for that.
    ql::Clip* at(const std::string& path) const {
        ql::Clip* c = module->root()->find(path);
        EXPECT_TRUE(c) << "no clip " << path << " on " << lvl().currentLabel();
        return c;
    }
    // For example, bounds of 60 by 60 at (210, 260) give (240, 290).
    static ql::Point centre(const ql::Clip& c) {
        ql::Rect b = c.stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    void click(const std::string& path) {
        if (ql::Clip* c = at(path)) {
            auto p = centre(*c);
            rt.pointerDown(p.x, p.y);
            rt.pointerUp(p.x, p.y);
        }
    }
    // Leaves the pointer down, so a release must follow unless the test wants a live drag.
    void press(const std::string& path) {
        if (ql::Clip* c = at(path)) {
            auto p = centre(*c);
            rt.pointerMove(p.x, p.y);
            rt.pointerDown(p.x, p.y);
        }
    }
    void releaseAt(double x, double y) {
        rt.pointerMove(x, y);
        rt.pointerUp(x, y);
    }
    void releaseOn(const std::string& path) {
        if (ql::Clip* c = at(path)) {
            auto p = centre(*c);
            releaseAt(p.x, p.y);
        }
    }
    // The item must already show on the board, usually through give().
    void drag(const std::string& item, const std::string& onto) {
        press("board." + item);
        releaseOn(onto);
    }
    void play() {
        click("play_btn");
        ASSERT_EQ(lvl().currentLabel(), "page1");
    }
    // Jumps straight to a label, also to ones no arrow reaches. To have a view's clips made anew,
    // tests go to page1 first.
    void go(const std::string& label) { lvl().gotoAndStop(label); }
    // A flag the level does not know reads as false, like one that is not set.
    bool flag(const std::string& name) const { return lvl().queryFlag(name).value_or(false); }
    // Looks the clip up without at(), so a missing clip counts as not shown and does not fail the
    // test. Only the clip's own visible is read, not that of its parents.
    bool shown(const std::string& path) const {
        ql::Clip* c = module->root()->find(path);
        return c && c->visible;
    }
    std::string text(const std::string& field) const {
        auto* t = lvl().childAs<ql::TextField>(field);
        return t ? t->text : "<none>";
    }
    // Collects items through their pickups and offers by setting the flag
    // and showing the board item, as the taking code does.
    void give(const std::vector<std::string>& items) {
        // Runs the level's own taking code, so its side effects happen too: giving the reward also
        // hides l1 and l2.
        for (auto& i : items) lvl().takeItem(i);
    }
    // Clicks what offers `item` and checks that the item was collected.
    void take(const std::string& path, const std::string& item) {
        click(path);
        EXPECT_TRUE(flag(item + "_taken")) << item;
        EXPECT_FALSE(shown(path)) << path;
        EXPECT_TRUE(shown("board." + item)) << item;
    }
    // Counts from the start of the game, so tests compare it with an earlier reading.
    size_t clicksHeard() const { return audio->countPlays("ShootingSound"); }
};

}  // namespace tiny
