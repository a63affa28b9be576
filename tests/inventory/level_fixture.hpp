#pragma once
// A tiny inventory level (tests/data/inventory/fixture.scn) on a runtime with
// recorded sound and a store in a fresh data folder, driven by pointer input.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "inventory/inventory.hpp"
#include "ql/loader.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"
#include "ql/store.hpp"

namespace invtest {

using namespace inventory;

// Items: 1 Stone, 2 Stone, 3 Axe, 4 Cloth, 5 Stick (opens iner1), 6 Key.
inline const char* const kTaken[] = {"", "stone_taken1", "stone_taken2", "axe_taken1", "cloth_taken1", "stick_taken1", "key_taken1"};

// Nails of the tree: a stick steps them to "s2"; the Cloth strikes them
// (hide-only) and their frame 5 shows the Axe again.
class Nail : public TargetClip {
public:
    explicit Nail(int k)
        : TargetClip({{{"s1", {"wood_hit" + std::to_string(k)}}, {"s2", {"hammer_hit" + std::to_string(k)}}}, {3}, {5}, {}}) {
        addFrameScript(5, [this] {
            if (GameMc* g = GameMc::of(*this)) g->visibletrue(4);
        });
    }
};
class Nail1 : public Nail {
public:
    Nail1() : Nail(1) {}
};
class Nail2 : public Nail {
public:
    Nail2() : Nail(2) {}
};

inline LevelDef fixtureLevel() {
    LevelDef lv;
    lv.rootSymbol = "InvRoot";
    lv.itemNames = {"Stone", "Stone", "Axe", "Cloth", "Stick", "Key"};
    lv.views = {{ViewKind::Room, "main1"},
                {ViewKind::Room, "main2"},
                {ViewKind::Zoom, "zoom1", "main1", {"Clue2_Saw"}},
                {ViewKind::Zoom, "zoom2", "main2"},
                {ViewKind::Inner, "iner1"}};
    lv.innerViews = {{5, "iner1"}};
    lv.spentRules = {{5, "key_hit1", 5}};
    lv.drops = {
        {DropShape::Plain, "zoom1", {3}, {{"box", "axe_hit1"}}},
        {DropShape::Step, "zoom1", {1, 2}, {{"tree.i1", "wood_hit1"}, {"tree.i2", "wood_hit2"}}, "s1", "tree"},
        {DropShape::HideOnly, "zoom1", {4}, {{"tree.i1", "hammer_hit1"}, {"tree.i2", "hammer_hit2"}}, "s2", "tree"},
        {DropShape::Socket, "zoom2", {1, 2}, {{"box", ""}}, "s1", "", {"stone_hit", "c", 2, {}, "stonesolved"}},
        {DropShape::Socket, "zoom2", {3, 4}, {{"box2", ""}}, "s1", "", {"sym_hit", "c", 2, {3, 4}, "symsolved", false}},
        {DropShape::Plain, "iner1", {6}, {{"lockbox", "key_hit1"}}, "", "lockbox.hole"},
    };
    lv.flags = {"stick_taken1"};  // its pickup is no role of the fixture's data
    return lv;
}

inline void registerFixture(ql::ModuleRegistry& reg, const std::function<void(LevelDef&)>& tweak = {}) {
    ql::ModuleDef def;
    def.name = "InvFixture";
    def.cls<PickupClip>("PickStone1", Offer{1, "stone_taken1"});
    def.cls<PickupClip>("PickStone2", Offer{2, "stone_taken2"});
    def.cls<PickupClip>("PickAxe", Offer{3, "axe_taken1"});
    def.cls<TargetClip>("TargetBox", TargetSpec{{{"", {"axe_hit1"}}}, {2}, {4}, {{{4, "cloth_taken1"}, {2, "stone_taken2", "ob2"}}}});
    def.cls<Nail1>("Nail1");
    def.cls<Nail2>("Nail2");
    def.cls<TargetClip>("SockBox", TargetSpec{{{"s1", {"stonesolved"}, "stone_hit", "c", 2}}, {2}, {5}, {{{6, "key_taken1"}}}});
    def.cls<TargetClip>("Box2", TargetSpec{{{"s1", {"symsolved"}, "sym_hit", "c", 2}, {"s2", {}}}, {}, {}, {}});
    def.cls<TargetClip>("Lockbox", TargetSpec{{{"", {"key_hit1"}}}, {2}, {3}, {{}, "", {"Clue1_Saw"}}});
    def.cls<DialLock>("Lock", DialSpec{{2, 3}, {"Clue2_Saw"}, "clickNum1_Corrected", 4, {}});
    def.cls<FinaleClip>("Finale", FinaleSpec{"key_hit1", "", 3});
    // Made in code by the tests: dials named N, no animation; a finale needing two flags.
    def.cls<DialLock>("LockN", DialSpec{{2, 3}, {"Clue2_Saw"}, "clickNum1_Corrected", 0, {{}, "main2"}, 400, "N"});
    def.cls<FinaleClip>("Finale2", FinaleSpec{"key_hit1", "", 3, 500, {"axe_hit1"}, "stonesolved"});
    // Made in code by the tests: an opener armed by axe_hit1; a finale with sockets.
    def.cls<ClickOpener>("Opener", OpenerSpec{"open2", {"axe_hit1"}, 2, 3, {{{6, "key_taken1"}}}});
    def.cls<FinaleClip>("Finale3", FinaleSpec{"stonesolved", "", 2, 500, {}, "", {"", {}, "stone_hit", "c", 2}});
    // Made in code by the tests: gates that send the controller to main1, one holding input off past its going.
    def.cls<TargetClip>("Gate", TargetSpec{{{"", {"key_hit1"}}}, {2}, {}, {{}, "main1"}});
    def.cls<TargetClip>("HeldGate", TargetSpec{{{"", {"key_hit1"}}}, {2}, {}, {{}, "main1"}, true});
    def.cls<CaptionClip>("Caption");
    def.cls<PassThroughClip>("PassThrough");  // made in code by the tests
    // Made in code by the tests: the zoom1 box's caption, waiting, playing, offering, emptied.
    def.cls<StateCaption>("StateCap", CaptionSpec{"box", {{1, 1}, {2, 2}, {5, 3}, {5, 4, {"cloth_taken1"}}}});
    def.onCreate = [](ql::Module& m) {
        auto& lib = m.ext<ql::SoundLibrary>();
        lib.add("soundBg", ql::SoundRecipe::music(7));
        lib.add("itemcollect", ql::SoundRecipe::chime());
        lib.add("arrowsnd", ql::SoundRecipe::whoosh());
    };
    LevelDef lv = fixtureLevel();
    if (tweak) tweak(lv);
    registerLevel(def, std::move(lv));
    reg.add(std::move(def));
}

inline std::string freshDataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ql-inv-XXXXXX").string();
    char* d = mkdtemp(tmpl.data());
    return d ? std::string(d) : std::string();
}

struct Level {
    explicit Level(const std::function<void(LevelDef&)>& tweak = {}) {
        dataDir = freshDataDir();
        setenv("QL_DATA_DIR", dataDir.c_str(), 1);
        audio = std::make_shared<ql::RecordingBackend>(rt.scheduler());
        rt.setService(std::make_shared<ql::SoundSystem>(rt, audio));
        registerFixture(rt.registry(), tweak);
        std::string bytes, err;
        EXPECT_TRUE(ql::readFile(std::string(QL_TEST_DATA) + "/inventory/fixture.scn", bytes));
        module = ql::moduleFromBytes(rt, bytes, err);
        EXPECT_TRUE(module) << err;
        if (module) rt.stage().addChild(module->rootShared());
    }
    ~Level() {
        if (module) rt.unload(*module);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    ql::Clip* root() const { return module ? module->root() : nullptr; }
    GameMc* game() const { return root() ? GameMc::of(*root()) : nullptr; }
    Data& data() const { return *Data::of(*root()); }
    ql::Clip* at(const std::string& path) const { return game() ? game()->find(path) : nullptr; }
    containermc* slot(int n) const { return game()->slot(n); }

    static ql::Point centre(const ql::Clip& c) {
        ql::Rect b = c.stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    void clickAt(ql::Point p) {
        rt.pointerMove(p.x, p.y);
        rt.pointerDown(p.x, p.y);
        rt.pointerUp(p.x, p.y);
        rt.advance(50);
    }
    // Clicks the clip at this path below gameMc; fails the test if it is absent.
    void click(const std::string& path) {
        ql::Clip* c = at(path);
        ASSERT_TRUE(c) << "no " << path << " on " << game()->currentLabel();
        clickAt(centre(*c));
    }
    void press(ql::Clip& c) {
        ql::Point p = centre(c);
        rt.pointerMove(p.x, p.y);
        rt.pointerDown(p.x, p.y);
    }
    void dragTo(ql::Point p, ql::TimeMs after = 50) {
        rt.pointerMove(p.x, p.y);
        rt.pointerUp(p.x, p.y);
        rt.advance(after);
    }
    // Drags the slot holding `item` onto the clip at `target` (or a stage point).
    void drag(int item, const std::string& target, ql::TimeMs after = 50) {
        int n = game()->slotOfItem(item);
        ASSERT_GT(n, 0) << "item " << item << " is not held";
        ql::Clip* t = at(target);
        ASSERT_TRUE(t) << "no " << target;
        press(*slot(n));
        dragTo(centre(*t), after);
    }
    void play() {
        click("playbtn");
        rt.advance(300);  // set-up after 5 ms, music after 200 ms
    }
    // The pickup clip at `path` is clicked; its item flies in and pops up.
    void take(const std::string& path) {
        click(path + ".ob");
        rt.advance(800);
    }
    // Puts items straight into the first free slots (no flight), for table tests.
    void hold(const std::vector<int>& items) {
        for (int i : items) game()->OncompleteFunction(game()->checkEmptyPlace(), i, nullptr, kTaken[i]);
        rt.advance(300);
    }
    std::optional<ql::StoreValue> record(const std::string& key) { return game()->sharedobj.peek(key); }
    std::string recordText(const std::string& key) {
        auto v = record(key);
        return v ? ql::encodeStoreValue(*v) : "(none)";
    }

    ql::Runtime rt;
    std::shared_ptr<ql::RecordingBackend> audio;
    std::shared_ptr<ql::Module> module;
    std::string dataDir;
};

}  // namespace invtest
