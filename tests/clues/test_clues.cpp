// A code that can be read opens its lock: each clue of the built levels is
// revealed (an item used on it) or shown, its view is left at once, and then
// the lock it belongs to is set to its code and must open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Mossgrave.hpp"
#include "all_levels.hpp"
#include "board/board.hpp"
#include "inventory/inventory.hpp"
#include "ql/loader.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"
#include "replay.hpp"
#include "session.hpp"

namespace {

namespace fs = std::filesystem;

// The label of the frame of `root` whose placement `instance` first shows.
std::string viewOf(const ql::Clip& root, const std::string& instance, const std::string& symbol = {}) {
    const ql::Symbol* s = root.symbol();
    if (!s) return {};
    for (auto& p : s->placements)
        if (p.name == instance && (symbol.empty() || p.symbol == symbol)) return s->labelAt(p.span.first);
    return {};
}

// ---- board levels ----

struct BoardPlay {
    ql::Runtime rt;
    std::shared_ptr<ql::Module> module;
    board::BoardLevel* lvl = nullptr;

    explicit BoardPlay(const std::string& scene) {
        rt.setService(std::make_shared<ql::SoundSystem>(rt, std::make_shared<ql::RecordingBackend>(rt.scheduler())));
        registerAllLevels(rt.registry());
        std::string bytes, error;
        EXPECT_TRUE(ql::readFile(std::string(QL_SOURCE_DIR) + "/" + scene, bytes)) << scene;
        module = ql::moduleFromBytes(rt, bytes, error);
        EXPECT_TRUE(module) << error;
        if (!module) return;
        rt.stage().addChild(module->rootShared());
        lvl = dynamic_cast<board::BoardLevel*>(module->root());
        if (lvl) click("play_btn");
    }
    ql::Clip* at(const std::string& path) {
        ql::Clip* c = lvl->find(path);
        EXPECT_TRUE(c) << "no clip " << path << " on " << lvl->currentLabel();
        return c;
    }
    void pointAt(const std::string& path) {
        ql::Clip* c = at(path);
        ql::Rect b = c ? c->stageBounds() : ql::Rect{};
        rt.pointerMove(b.x + b.w / 2, b.y + b.h / 2);
    }
    void click(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            pointAt(path);
            rt.pointerDown(rt.pointer().x, rt.pointer().y);
            rt.pointerUp(rt.pointer().x, rt.pointer().y);
            rt.advance(50);
        }
    }
    // The item is dragged off the board and let go over the target; the
    // reveal it starts has run one frame when this returns.
    void use(const std::string& item, const std::string& target) {
        pointAt("board." + item);
        rt.pointerDown(rt.pointer().x, rt.pointer().y);
        rt.advance(50);
        pointAt(target);
        rt.pointerUp(rt.pointer().x, rt.pointer().y);
        rt.advance(50);
    }
    // Leaves the view shown now: its close button, or the down arrow.
    void leave() {
        std::string here = lvl->currentLabel();
        for (auto& v : lvl->spec().views)
            if (v.label == here) return click(v.closeButton);
        click("down");
    }
    // Goes to the lock's view and sets every dial on its code.
    void tryLock(const std::string& lock) {
        lvl->gotoAndStop(viewOf(*lvl, lock));
        auto* dials = dynamic_cast<board::DialLock*>(at(lock));
        ASSERT_TRUE(dials) << lock << " is no dial lock";
        const auto& targets = dials->spec().targets;
        for (size_t i = 0; i < targets.size(); ++i) click(lock + "." + dials->spec().dial + std::to_string(i + 1), targets[i] - 1);
    }
};

struct BoardClueCase {
    const char* level;
    const char* lock;
    // Reveals or shows each clue of the lock and leaves its view at once.
    std::function<void(BoardPlay&)> see;
};

// Opens a zoom view, as its hotspot would, and leaves it at once.
void glance(BoardPlay& p, const std::string& view) {
    p.lvl->gotoAndStop(view);
    p.rt.advance(50);
    p.leave();
}
// Opens the view of a board item (by clicking it) and uses another item on
// a target there, then leaves at once.
void rub(BoardPlay& p, const std::string& opened, const std::string& item, const std::string& target) {
    p.lvl->takeItem(opened);
    p.lvl->takeItem(item);
    p.click("board." + opened);
    p.use(item, target);
    p.leave();
}

// Opens the view of a board item and taps the item shown there, then leaves at once.
void tapInView(BoardPlay& p, const std::string& item) {
    p.lvl->takeItem(item);
    p.click("board." + item);
    p.click(item);
    p.leave();
}
// Opens a zoom view and taps a clip there, then leaves at once.
void tapIn(BoardPlay& p, const std::string& view, const std::string& clip) {
    p.lvl->gotoAndStop(view);
    p.click(clip);
    p.leave();
}

// Uses an item on a target in the target's own view, then leaves at once.
void useOn(BoardPlay& p, const std::string& item, const std::string& target) {
    p.lvl->takeItem(item);
    p.lvl->gotoAndStop(viewOf(*p.lvl, target));
    p.use(item, target);
    p.leave();
}

// Both batteries into the camera, in its own view: its photo shows the pot lock's code.
void photograph(BoardPlay& p) {
    for (const char* item : {"cam", "b1", "b2"}) p.lvl->takeItem(item);
    p.click("board.cam");
    p.use("b1", "cam");
    p.rt.advance(1000);
    p.use("b2", "cam");
    p.rt.advance(3000);
    p.leave();
}

const std::vector<BoardClueCase>& boardClueCases() {
    static const std::vector<BoardClueCase> cases = {
        {"Tarnwick", "safe",
         [](BoardPlay& p) {
             rub(p, "card", "eraser", "card");
             rub(p, "card2", "eraser", "card2");
         }},
        {"Tarnwick", "tin", [](BoardPlay& p) { useOn(p, "lens", "clue"); }},
        {"Tarnwick", "drawer",
         [](BoardPlay& p) {
             p.lvl->takeItem("d1");
             p.click("board.d1");  // opens the dice tray
             p.leave();
         }},
        {"Olvenrise", "chest",
         [](BoardPlay& p) {
             for (const char* v : {"z17", "z18", "z19", "z20", "z21"}) glance(p, v);
         }},
        {"Olvenrise", "clockbox", [](BoardPlay& p) { glance(p, "z23"); }},
        {"Olvenrise", "wardrobebox", [](BoardPlay& p) { glance(p, "z30"); }},
        {"Olvenrise", "mailbox",
         [](BoardPlay& p) {
             p.lvl->takeItem("roll");
             p.click("board.roll");
             p.leave();
         }},
        {"Quorvell", "lock2", [](BoardPlay& p) { useOn(p, "bee", "lizard"); }},
        // The hammer knocks the nailed plank on past its first end state.
        {"Quorvell", "lock3",
         [](BoardPlay& p) {
             for (const char* f : {"n1_hitted", "n2_hitted", "n3_hitted"}) p.lvl->setFlag(f);
             useOn(p, "hammer", "nail");
         }},
        {"Quorvell", "lock4",
         [](BoardPlay& p) {
             for (const char* f : {"n1_hitted", "n2_hitted", "n3_hitted"}) p.lvl->setFlag(f);
             useOn(p, "hammer", "nail");
         }},
        // Each pencil starts its drawing inside the blackboard, entered from the study.
        {"Hollowmere", "lock",
         [](BoardPlay& p) {
             for (const char* pencil : {"s1", "s2", "s3", "s4"}) {
                 p.lvl->takeItem(pencil);
                 p.lvl->gotoAndStop("page2");
                 p.click("btn18");
                 p.use(pencil, "black");
                 p.leave();
             }
         }},
        {"Kerrowind", "lock1",
         [](BoardPlay& p) {
             for (const char* v : {"z1", "z2", "z3"}) glance(p, v);
         }},
        {"Kerrowind", "lock2",
         [](BoardPlay& p) {
             p.lvl->takeItem("piece");
             p.click("board.piece");  // the Clue's own view
             p.leave();
         }},
        {"Kerrowind", "lock3", [](BoardPlay& p) { glance(p, "z8"); }},
        {"Kerrowind", "lock4", [](BoardPlay& p) { glance(p, "z10"); }},
        // The Ruler's marks can be read once the Lens is over them (its frame 33).
        {"Kerrowind", "lock5",
         [](BoardPlay& p) {
             p.lvl->takeItem("scale1");
             p.lvl->takeItem("lens");
             p.click("board.scale1");
             p.use("lens", "scale1");
             p.rt.advance(1400);
             p.leave();
         }},
        {"Wyvelin", "lock1", [](BoardPlay& p) { glance(p, "z13"); }},
        {"Wyvelin", "lock2", [](BoardPlay& p) { glance(p, "z19"); }},
        {"Wyvelin", "lock3", [](BoardPlay& p) { glance(p, "z22"); }},
        {"Wyvelin", "lock4", [](BoardPlay& p) { glance(p, "z15"); }},
        {"Wyvelin", "lock5", [](BoardPlay& p) { glance(p, "z24"); }},
        {"Lorvane", "lock1", photograph},
        {"Lorvane", "lock2",
         [](BoardPlay& p) {
             photograph(p);
             tapInView(p, "book");
         }},
        // The computer started, then the CD in it: its screen shows the code.
        {"Lorvane", "lock3",
         [](BoardPlay& p) {
             p.lvl->takeItem("cd");
             p.lvl->gotoAndStop(viewOf(*p.lvl, "compu"));
             p.click("compu.cpu");
             p.rt.advance(3000);
             p.use("cd", "compu");
             p.rt.advance(5000);
             p.leave();
         }},
        // The card box shows its clue whenever it is open.
        {"Mossgrave", "lock1",
         [](BoardPlay& p) {
             p.lvl->takeItem("i1");
             p.click("board.i1");
             p.leave();
             glance(p, "z6");
         }},
        {"Mossgrave", "lock2", [](BoardPlay& p) { rub(p, "maps", "lens", "maps"); }},
        {"Mossgrave", "lock3", [](BoardPlay& p) { rub(p, "paper", "stamp", "paper"); }},
        // The phone's code, once the call is made, shows the key box's.
        {"Mossgrave", "lock4",
         [](BoardPlay& p) {
             for (const char* f : {"clue6a_seen", "clue6b_seen"}) p.lvl->setFlag(f);
             for (const char* item : {"mob", "book"}) p.lvl->takeItem(item);
             p.click("board.mob");
             p.click("mob.callbtn");
             p.rt.advance(5000);
             p.rt.textInput(mossgrave::kPhoneCode);  // the code screen gave the field the focus
             p.click("mob.ok_btn");
             p.rt.advance(3000);
             p.leave();
         }},
        // The coin box, with all eight coins in, shows the first pin lock's code.
        {"Nimblestead", "pinLock1",
         [](BoardPlay& p) {
             for (int k = 1; k <= 8; ++k) p.lvl->takeItem("y" + std::to_string(k));
             p.lvl->gotoAndStop(viewOf(*p.lvl, "comp"));
             for (int k = 1; k <= 8; ++k) p.use("y" + std::to_string(k), "comp");
             p.leave();
         }},
        {"Nimblestead", "penLock", [](BoardPlay& p) { glance(p, "z13"); }},
        {"Nimblestead", "swordLock", [](BoardPlay& p) { useOn(p, "pen", "book"); }},
        {"Nimblestead", "pinLock2", [](BoardPlay& p) { useOn(p, "ball", "goal"); }},
        {"Nimblestead", "handleLock",
         [](BoardPlay& p) {
             useOn(p, "stick", "snooker");
             glance(p, "z23");
         }},
        {"Nimblestead", "pinLock3", [](BoardPlay& p) { useOn(p, "handle", "jack"); }},
        {"Nimblestead", "ballLock",
         [](BoardPlay& p) {
             useOn(p, "p1", "wheel");
             glance(p, "z28");
         }},
        {"Ruskholm", "drawerLock", [](BoardPlay& p) { tapInView(p, "book"); }},
        {"Ruskholm", "safeLock", [](BoardPlay& p) { useOn(p, "spray", "fire"); }},
        {"Ruskholm", "pantryLock",
         [](BoardPlay& p) {
             tapInView(p, "m1");
             tapInView(p, "m2");
         }},
        {"Ruskholm", "cabinetLock", [](BoardPlay& p) { useOn(p, "pen", "pad1"); }},
        {"Ruskholm", "chestLock", [](BoardPlay& p) { glance(p, "z11"); }},
        {"Ruskholm", "deskLock", [](BoardPlay& p) { useOn(p, "remot", "tv"); }},
        {"Ruskholm", "wardrobeLock", [](BoardPlay& p) { tapInView(p, "vgame"); }},
        {"Ruskholm", "umbrellaLock",
         [](BoardPlay& p) {
             tapInView(p, "cpaper");
             tapIn(p, "z20", "lightb");
         }},
    };
    return cases;
}

TEST(CluesSeen, BoardLocksOpenOnACodeReadAndLeftAtOnce) {
    for (const BoardClueCase& c : boardClueCases()) {
        SCOPED_TRACE(std::string(c.level) + " " + c.lock);
        BoardPlay p(std::string("levels/") + c.level + "/" + c.level + ".scn");
        ASSERT_TRUE(p.lvl);
        c.see(p);
        p.tryLock(c.lock);
        auto* lock = dynamic_cast<board::DialLock*>(p.at(c.lock));
        ASSERT_TRUE(lock);
        for (auto& f : lock->spec().clues) EXPECT_TRUE(p.lvl->flag(f)) << f;
        EXPECT_TRUE(p.lvl->allSet(lock->spec().solved)) << "the lock refused its code";
    }
}

// A board level joining the build with a dial lock needs its clue cases above.
TEST(CluesSeen, EveryBoardLevelWithADialLockHasCases) {
    ql::ModuleRegistry reg;
    registerAllLevels(reg);
    for (const BuiltLevel& built : kBuiltLevels) {
        const std::string name(built.name);
        const ql::ModuleDef* def = reg.find(name);
        ASSERT_TRUE(def) << name;
        bool hasLock = false;
        for (auto& [cls, make] : def->classes) hasLock = hasLock || dynamic_cast<board::DialLock*>(make().get());
        bool hasCase = false;
        for (const BoardClueCase& c : boardClueCases()) hasCase = hasCase || c.level == name;
        EXPECT_TRUE(!hasLock || hasCase) << name << " has a dial lock and no clue case";
    }
}

// ---- inventory levels ----

class InventoryClues : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("ql-clues-test-" + std::to_string(::getpid()));
        ::setenv("QL_DATA_DIR", dataDir.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dataDir); }
    fs::path dataDir;
};

struct InventoryPlay {
    ql::replay::Session session;

    explicit InventoryPlay(const std::string& scene) : session(QL_SOURCE_DIR, {registerAllLevels}) {
        std::string error;
        EXPECT_TRUE(session.startModule(scene, error)) << error;
        run("click gameMc.playbtn\nwait 300\n");
    }
    void run(const std::string& lines) {
        std::string error;
        EXPECT_TRUE(session.driver().runScript(lines, "clues", error)) << error;
    }
    inventory::GameMc& game() { return *session.module()->root()->childAs<inventory::GameMc>("gameMc"); }
    inventory::Data& data() { return inventory::Data::of(*session.module()); }
    void give(int item, const std::string& takenFlag) {
        game().clickFunction(item, takenFlag);
        session.runtime().advance(800);
    }
    // The view of the lock of that symbol, then each dial set on its code.
    void tryLock(const std::string& symbol) {
        std::string view = viewOf(game(), "lock", symbol);
        ASSERT_FALSE(view.empty()) << symbol;
        ASSERT_TRUE(game().goToView(view));
        auto* lock = game().childAs<inventory::DialLock>("lock");
        ASSERT_TRUE(lock);
        const auto& faces = lock->spec().targetFaces;
        for (size_t k = 0; k < faces.size(); ++k)
            for (int i = 1; i < faces[k]; ++i) run("click gameMc.lock.L" + std::to_string(k + 1) + "\n");
    }
    // Leaves by the down arrow at the first moment input allows it (a
    // reveal may hold input off for part of its run).
    void leaveAtOnce() {
        for (int ms = 0; ms < 5000 && !data().inputOn(); ms += 10) session.runtime().advance(10);
        run("click gameMc.downbtn\n");
    }
    const inventory::DialSpec* lockSpec() {
        auto* lock = game().childAs<inventory::DialLock>("lock");
        return lock ? &lock->spec() : nullptr;
    }
};

struct InventoryClueCase {
    const char* lock;  // symbol
    std::function<void(InventoryPlay&)> see;
};

// Shows a view and leaves it at once by its down arrow.
void glance(InventoryPlay& p, const std::string& view) {
    ASSERT_TRUE(p.game().goToView(view));
    p.run("click gameMc.downbtn\n");
}

TEST_F(InventoryClues, VestabelLocksOpenOnACodeReadAndLeftAtOnce) {
    const InventoryClueCase cases[] = {
        {"Symbol2_28", [](InventoryPlay& p) { glance(p, "zoom1"); }},
        // The first lock plays open onto the second lock's code.
        {"Symbol9_83",
         [](InventoryPlay& p) {
             ASSERT_TRUE(p.data().setFlag("Clue1_Saw"));
             p.tryLock("Symbol2_28");
             p.run("wait 450\n");
             p.leaveAtOnce();
         }},
        {"Symbol38_30", [](InventoryPlay& p) { glance(p, "zoom4"); }},
        {"Symbol22_36", [](InventoryPlay& p) { glance(p, "zoom7"); }},
        {"Symbol26_87",
         [](InventoryPlay& p) {
             glance(p, "zoom9");
             glance(p, "zoom10");
         }},
        // The third hammer blow on the tree's nails uncovers the carving.
        {"Symbol13_93",
         [](InventoryPlay& p) {
             for (const char* f : {"wood_hit1", "wood_hit2", "wood_hit3", "hammer_hit1", "hammer_hit2"})
                 ASSERT_TRUE(p.data().setFlag(f)) << f;
             p.give(3, "hammer_taken1");
             ASSERT_TRUE(p.game().goToView(viewOf(p.game(), "tree", "Symbol28_111")));
             p.run("drag slot:i3 onto gameMc.tree\nwait 1800\nclick gameMc.downbtn\n");
         }},
        {"Symbol32_40", [](InventoryPlay& p) { glance(p, "zoom14"); }},
        {"Symbol7_97", [](InventoryPlay& p) { glance(p, "zoom19"); }},
        // The Arrow shot into the board with the Bow on it shows the code.
        {"Symbol71_8",
         [](InventoryPlay& p) {
             ASSERT_TRUE(p.data().setFlag("bow_hit1"));
             p.give(6, "arrow_taken1");
             ASSERT_TRUE(p.game().goToView(viewOf(p.game(), "board", "Symbol2_49")));
             p.run("drag slot:i6 onto gameMc.board\n");
             p.leaveAtOnce();
         }},
    };
    for (const InventoryClueCase& c : cases) {
        SCOPED_TRACE(c.lock);
        InventoryPlay p("levels/Vestabel/Vestabel.scn");
        c.see(p);
        p.tryLock(c.lock);
        const inventory::DialSpec* spec = p.lockSpec();
        ASSERT_TRUE(spec);
        for (auto& f : spec->clues) EXPECT_TRUE(p.data().flag(f)) << f;
        EXPECT_TRUE(p.data().flag(spec->solvedFlag)) << "the lock refused its code";
        fs::remove_all(dataDir);
    }
}

// The chest's code is on the Clue paper, read in its inner view and closed at once.
TEST_F(InventoryClues, FenwhistleChestOpensOnTheCluePaperReadAndClosedAtOnce) {
    InventoryPlay p("levels/Fenwhistle/Fenwhistle.scn");
    p.give(23, "cluepaper_taken1");
    p.run("click slot:i23\nclick gameMc.closeBtn\n");
    p.tryLock("Symbol42_110");
    const inventory::DialSpec* spec = p.lockSpec();
    ASSERT_TRUE(spec);
    for (auto& f : spec->clues) EXPECT_TRUE(p.data().flag(f)) << f;
    EXPECT_TRUE(p.data().flag(spec->solvedFlag)) << "the lock refused its code";
}

}  // namespace
