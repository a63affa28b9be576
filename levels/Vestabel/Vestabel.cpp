// Vestabel: a hunting lodge and its yard; open the lodge door. Two rooms,
// 32 close-ups, one inner view (the Scroll), 21 items, ten dial locks and a
// colour-tile door panel. The level is data on the inventory engine plus a
// few clips of its own; the scene is Vestabel.scn (made by scene/make_scene.py).
// README.md has the map, the clue answers and the puzzle chain.
#include "Vestabel.hpp"

#include <map>
#include <string>

#include "inventory/inventory.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"

namespace vestabel {

using namespace inventory;

namespace {

constexpr int kFirstHammer = 3;
constexpr int kScroll = 8;

// Hover names of items 1 to 21.
const std::vector<std::string> kItemNames = {
    "stick", "Spade",  "Hammer", "Stick", "Stick", "Arrow",  "Key",    "Scroll", "Hammer", "Button", "Bow",
    "Hook",  "Symbol", "Cutter", "Leaf",  "Fire",  "Symbol", "Symbol", "Button", "Button", "Button",
};

// zoom1..zoom32: the room (main1 or main2) its down arrow leads back to.
constexpr int kBackRoom[32] = {2, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2,
                               1, 2, 1, 2, 1, 1, 2, 2, 1, 2, 1, 2, 1, 1, 1, 1};
// The views that show a clue, and the clue flag each sets when shown.
const std::map<int, std::string> kClueOfView = {{1, "Clue1_Saw"},  {4, "Clue3_Saw"},  {7, "Clue4_Saw"},
                                                {9, "Clue5_Saw"},  {10, "Clue6_Saw"}, {14, "Clue8_Saw"},
                                                {19, "Clue10_Saw"}};

std::vector<View> views() {
    std::vector<View> v = {{ViewKind::Room, "main1"}, {ViewKind::Room, "main2"}};
    for (int n = 1; n <= 32; ++n) {
        std::vector<std::string> sets;
        if (auto clue = kClueOfView.find(n); clue != kClueOfView.end()) sets.push_back(clue->second);
        v.push_back({ViewKind::Zoom, "zoom" + std::to_string(n), "main" + std::to_string(kBackRoom[n - 1]), sets});
    }
    v.push_back({ViewKind::Inner, "iner1", "", {"Clue9_Saw"}});
    return v;
}

// The three nails of the tree in zoom12, tried in order.
std::vector<DropTarget> nails(const std::string& flagStem) {
    std::vector<DropTarget> t;
    for (int k = 1; k <= 3; ++k) t.push_back({"tree.i" + std::to_string(k), flagStem + std::to_string(k)});
    return t;
}

std::vector<DropRule> drops() {
    return {
        dropOn({.view = "zoom6", .item = 2, .target = "box", .hitFlag = "spade_hit1", .state = "s1"}),
        {DropShape::Step, "zoom12", {1, 4, 5}, nails("wood_hit"), "s1", "tree"},
        {DropShape::HideOnly, "zoom12", {kFirstHammer}, nails("hammer_hit"), "s2", "tree"},
        dropOn({.view = "zoom16", .item = 7, .target = "box", .hitFlag = "key_hit1", .state = "s1"}),
        dropOn({.view = "zoom18", .item = 9, .target = "box", .hitFlag = "plier_hit1", .state = "s1"}),
        dropOn({.view = "zoom22", .item = 12, .target = "box", .hitFlag = "hook_hit1", .state = "s1"}),
        dropOn({.view = "zoom24", .item = 14, .target = "tree", .hitFlag = "cutter_hit1", .state = "s1"}),
        dropOn({.view = "zoom25", .item = 15, .target = "fire", .hitFlag = "leaf_hit1", .state = "s1"}),
        dropOn({.view = "zoom26", .item = 16, .target = "fire", .hitFlag = "fire_hit1", .state = "s1"}),
        {DropShape::Socket,
         "zoom28",
         {13, 17, 18},
         {{"box", ""}},
         "s1",
         "",
         {"symbol_hit", "c", 3, {13, 17, 18}, "symbolhitsolved", true, 300}},
        dropOn({.view = "zoom29", .item = 11, .target = "board", .hitFlag = "bow_hit1", .state = "s1", .shape = DropShape::Step}),
        dropOn({.view = "zoom29", .item = 6, .target = "board", .hitFlag = "arrow_hit1", .state = "s2"}),
        {DropShape::Socket,
         "zoom32",
         {10, 19, 20, 21},
         {{"box", ""}},
         "s1",
         "",
         {"button_hit", "c", 4, {}, "buttonhitsolved", false, 300}},
    };
}

LevelDef level() {
    LevelDef d;
    d.rootSymbol = "Vestabel";
    d.listeners = ListenerForm::Controller;
    d.restart = RestartForm::Root;
    d.viewFrames = ViewFrames::Plain;
    d.itemNames = kItemNames;
    d.views = views();
    d.innerViews = {{kScroll, "iner1"}};
    d.drops = drops();
    d.flags = {"stick_taken1"};  // the shared Stick pickup; the data declares the rest
    d.sounds = {.musicSeed = 0x5E57AB31, .chimePitch = 1.2, .whooshPitch = 0.85};
    return d;
}

// Takes the Scroll out of the inventory if it is still there.
void spendScroll(GameMc& g) {
    if (g.slotOfItem(kScroll)) g.visiblefalse(kScroll);
}

// The controller: the Scroll leaves the inventory once its lock is solved,
// also when the player left the lock's view before it played open.
class VestabelGame : public GameMc {
protected:
    void viewShown(const std::string& label) override {
        if (label.rfind("iner", 0) != 0 && data().flag("clickNum8_Corrected")) spendScroll(*this);
    }
};

// The lock gated by the Scroll's clue (Symbol19_43) takes the Scroll as it opens.
class ScrollLock : public DialLock {
public:
    explicit ScrollLock(DialSpec spec) : DialLock(std::move(spec)) {
        addFrameScript(12, [this] {
            if (GameMc* g = GameMc::of(*this)) spendScroll(*g);
        });
    }
};

// A nail of the tree: a stick steps it to "s2", the first Hammer strikes it
// from "s3"; frame 42 gives the Hammer back or, after the third nail, spends
// it and finishes the tree.
class NailSocket : public TargetClip {
public:
    explicit NailSocket(int k) : TargetClip(spec(k)) { addFrameScript(42, [this] { struck(); }); }
    static void describe(ql::SceneRefs& r, const std::string& symbol, int k) { TargetClip::describe(r, symbol, spec(k)); }

private:
    static TargetSpec spec(int k) {
        return {{{"s1", {"wood_hit" + std::to_string(k)}}, {"s2", {"hammer_hit" + std::to_string(k)}}}, {3}, {42}, {}};
    }
    void struck() {
        GameMc* g = GameMc::of(*this);
        Data* d = Data::of(*this);
        if (!g || !d) return;
        if (d->flag("hammer_hit1") && d->flag("hammer_hit2") && d->flag("hammer_hit3")) {
            g->visiblefalse(kFirstHammer);
            if (ql::Clip* tree = parent()) tree->gotoAndStop(2);
        } else {
            g->visibletrue(kFirstHammer);
        }
    }
};
void addLocks(ql::ModuleDef& def) {
    def.cls<DialLock>("Symbol2_28", DialSpec{kPostCode, {"Clue1_Saw"}, "clickNum1_Corrected", 12, {{}, "", {"Clue2_Saw"}}});
    def.cls<DialLock>("Symbol9_83", DialSpec{kGardenBoxCode, {"Clue2_Saw"}, "clickNum2_Corrected", 12, {{{1, "wood_taken1"}}}});
    def.cls<DialLock>("Symbol38_30", DialSpec{kCabinetCode, {"Clue3_Saw"}, "clickNum3_Corrected", 12, {{{2, "spade_taken1"}}}});
    def.cls<DialLock>("Symbol22_36", DialSpec{kShedCode, {"Clue4_Saw"}, "clickNum4_Corrected", 12, {{{4, "wood_taken2"}}}});
    def.cls<DialLock>("Symbol26_87", DialSpec{kSeaChestCode, {"Clue5_Saw", "Clue6_Saw"}, "clickNum5_Corrected", 12, {{{5, "wood_taken3"}}}});
    def.cls<DialLock>("Symbol13_93", DialSpec{kMailboxCode, {"Clue7_Saw"}, "clickNum6_Corrected", 12, {{{6, "arrow_taken1"}}}});
    def.cls<DialLock>("Symbol32_40", DialSpec{kSafeCode, {"Clue8_Saw"}, "clickNum7_Corrected", 12, {{{7, "key_taken1"}}}});
    def.cls<ScrollLock>("Symbol19_43", DialSpec{kDeskCode, {"Clue9_Saw"}, "clickNum8_Corrected", 12, {{{9, "hammer_taken2"}}}});
    def.cls<DialLock>("Symbol7_97", DialSpec{kDogHouseCode, {"Clue10_Saw"}, "clickNum9_Corrected", 15, {{{11, "bow_taken1"}}}});
    def.cls<DialLock>("Symbol71_8", DialSpec{kClockCode, {"Clue11_Saw"}, "clickNum10_Corrected", 15, {{{20, "button_taken3"}}}});
}

void addClips(ql::ModuleDef& def) {
    addLocks(def);
    def.cls<TargetClip>("Symbol44_33", plainTarget("spade_hit1", 34, {3, "hammer_taken1"}));
    def.cls<TargetClip>("Symbol1_95", plainTarget("key_hit1", 33, {8, "scroll_taken1"}));
    def.cls<TargetClip>("Symbol24_96", plainTarget("plier_hit1", 38, {10, "button_taken1"}));
    def.cls<TargetClip>("Symbol48_47", plainTarget("hook_hit1", 38, {13, "symbol_taken1"}));
    def.cls<TargetClip>("Symbol10_99", plainTarget("cutter_hit1", 30, {15, "leaf_taken1"}));
    def.cls<TargetClip>("Symbol61_11", plainTarget("leaf_hit1", 30, {16, "fire_taken1"}));
    def.cls<TargetClip>("Symbol14_102", plainTarget("fire_hit1", 57, {17, "symbol_taken2"}));
    // The board: the Bow steps it to "s2", the Arrow plays it from "s3".
    def.cls<TargetClip>("Symbol2_49", TargetSpec{.stages = {{"", {"bow_hit1"}}, {"s2", {"arrow_hit1"}}}, .inputOff = {3}, .inputOn = {26},
                                                  .ending = {{}, "", {"Clue11_Saw"}}});
    def.cls<TargetClip>("Symbol28_111", TargetSpec{{{"", {"hammer_hit1", "hammer_hit2", "hammer_hit3"}}}, {}, {}, {{}, "", {"Clue7_Saw"}}});
    def.cls<NailSocket>("Symbol12_90", 1);
    def.cls<NailSocket>("Symbol12copy_91", 2);
    def.cls<NailSocket>("Symbol12copy2_92", 3);
    def.cls<TargetClip>("Symbol51_104", TargetSpec{.stages = {{.done = {"symbolhitsolved"}, .socketFlagPrefix = "symbol_hit", .socketChildPrefix = "c", .socketCount = 3}},
                                                   .inputOff = {2}, .inputOn = {15}, .ending = {{{19, "button_taken2"}}}});
    def.cls<PickupClip>("Symbol36_50", Offer{12, "hook_taken1"});
    def.cls<PickupClip>("Symbol37_109", Offer{14, "cutter_taken1"});
    def.cls<PickupClip>("Symbol46_52", Offer{18, "symbol_taken3"});
    def.cls<PickupClip>("Symbol56_79", Offer{21, "button_taken4"});
    def.cls<FinaleClip>("Symbol71copy_16", FinaleSpec{.startFlag = "puzzlesolved1", .inputOffFrame = 2});
    def.cls<PassThroughClip>("Symbol14_110");  // the sunbeam over the hall's hotspots
    def.cls<ColourTileBox>("Symbol1copy5_112", true);  // solving it leads on to main1
    def.cls<ColourTileBox>("Symbol1copy6_17", false);
    def.cls<Symbol4_20>("Symbol4_20");
    def.cls<VestabelGame>("GameMc");
}

}  // namespace

// ---- the door panel: button sockets, then the colour tiles ----

namespace {
constexpr int kMarked = 2;
const TileGroup* groupOf(int id) {
    for (auto& g : kTileGroups)
        if (g.id == id) return &g;
    return nullptr;
}
}  // namespace

ColourTileBox::ColourTileBox(bool leadsOn) : leadsOn_(leadsOn) {
    addFrameScript(1, [this] { socketFrame(); });
    addFrameScript(2, [this] { tileFrame(); });
    addFrameScript(3, [this] { lastFrame(); });
}

void ColourTileBox::describe(ql::SceneRefs& r, const std::string& symbol, bool) {
    const std::string what = "colour tile box " + symbol;
    for (int k = 1; k <= 4; ++k) r.childOn(symbol, "c" + std::to_string(k), 1, what + " socket");
    for (auto& g : kTileGroups)
        for (int k = 1; k <= g.size; ++k) r.childOn(symbol, std::string(1, g.letter) + std::to_string(k), 2, what + " tile");
    r.frame(symbol, 3, "", what + " solved");
}

void ColourTileBox::socketFrame() {
    stop();
    inventory::Data* d = inventory::Data::of(*this);
    if (!d) return;
    if (d->flag("buttonhitsolved")) {
        gotoAndStop(2);
        return;
    }
    for (int k = 1; k <= 4; ++k)
        if (ql::Clip* c = child("c" + std::to_string(k))) c->visible = d->flag("button_hit" + std::to_string(k));
}

void ColourTileBox::tileFrame() {
    stop();
    clearPuzzle();
    inventory::Data* d = inventory::Data::of(*this);
    if (d && d->puzzlesolved1())
        gotoAndStop(totalFrames());
    else
        init();
}

void ColourTileBox::lastFrame() {
    stop();
    if (!leadsOn_) return;
    if (inventory::GameMc* g = inventory::GameMc::of(*this)) g->goToView("main1");
}

namespace {
// The named fields of each group, by group number - 1.
int ColourTileBox::*const kCounts[] = {&ColourTileBox::r_count, &ColourTileBox::b_count, &ColourTileBox::g_count,
                                       &ColourTileBox::y_count};
bool ColourTileBox::*const kFinished[] = {&ColourTileBox::r_ok, &ColourTileBox::b_ok, &ColourTileBox::g_ok,
                                          &ColourTileBox::y_ok};
}  // namespace

int& ColourTileBox::count(const TileGroup& g) {
    return this->*kCounts[g.id - 1];
}
bool& ColourTileBox::finished(const TileGroup& g) {
    return this->*kFinished[g.id - 1];
}

ql::Clip* ColourTileBox::tile(const TileGroup& g, int k) const {
    return child(std::string(1, g.letter) + std::to_string(k));
}

void ColourTileBox::clearPuzzle() {
    for (auto& g : kTileGroups) {
        count(g) = 0;
        finished(g) = false;
    }
    current_id = 0;
}

void ColourTileBox::init() {
    for (auto& g : kTileGroups)
        for (int k = 1; k <= g.size; ++k) {
            ql::Clip* t = tile(g, k);
            if (!t) {
                ql::logLine("colour tiles: no tile " + std::string(1, g.letter) + std::to_string(k));
                continue;
            }
            t->gotoAndStop(1);
            t->setProp("id", double(g.id));
            t->buttonMode = true;
            t->on(ql::Ev::Click, this, &ColourTileBox::rclickfun);
        }
}

void ColourTileBox::rclickfun(ql::Event& e) {
    if (e.currentTarget) touch(*e.currentTarget);
}

void ColourTileBox::clearUnfinished() {
    for (auto& g : kTileGroups) {
        if (finished(g)) continue;
        count(g) = 0;
        for (int k = 1; k <= g.size; ++k)
            if (ql::Clip* t = tile(g, k)) t->gotoAndStop(1);
    }
}

bool ColourTileBox::allFinished() {
    for (auto& g : kTileGroups)
        if (!finished(g)) return false;
    return true;
}

void ColourTileBox::touch(ql::Clip& t) {
    const TileGroup* g = groupOf(int(t.propNumber("id")));
    if (!g || currentFrame() != 2) return;
    if (t.currentFrame() != kMarked) {
        if (current_id == 0 || current_id == g->id) {
            t.gotoAndStop(kMarked);
            if (++count(*g) >= g->size) {
                finished(*g) = true;
                current_id = 0;
            } else {
                current_id = g->id;
            }
        } else {
            clearUnfinished();
            current_id = g->id;
        }
    }
    if (!allFinished()) return;
    inventory::Data* d = inventory::Data::of(*this);
    if (d) d->setFlag("puzzlesolved1");
    // Off until the finale turns it on again: a plain switch, not tied to this box.
    if (leadsOn_ && d) d->enablefalse();
    gotoAndStop(3);
}

void ColourTileBox::resetfuncall() {
    if (currentFrame() == 2) clearUnfinished();
}

Symbol4_20::Symbol4_20() {
    addFrameScript(1, [this] {
        stop();
        buttonMode = true;
        on(ql::Ev::Click, this, &Symbol4_20::pressed);
    });
}

void Symbol4_20::pressed(ql::Event&) {
    if (auto* box = dynamic_cast<ColourTileBox*>(parent())) box->resetfuncall();
}

}  // namespace vestabel

void registerVestabel(ql::ModuleRegistry& reg) {
    ql::ModuleDef def;
    def.name = "Vestabel";
    vestabel::addClips(def);
    inventory::registerLevel(def, vestabel::level());
    reg.add(std::move(def));
}
