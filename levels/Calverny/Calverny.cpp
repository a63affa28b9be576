// Calverny: an old manor; light the two chapel candles and the way out opens.
// Five rooms, twenty close-ups, three inner views, seventeen items. The level
// is data on the inventory engine plus a few clips of its own (the candle
// stands, the gate and door that open by themselves, the room pictures); the
// scene is Calverny.scn (made by scene/make_scene.py). README.md has the map.
#include "Calverny.hpp"
#include "inventory/inventory.hpp"
#include "ql/module.hpp"

namespace calverny {

using namespace inventory;

namespace {

// Hover names of items 1 to 17 (item 7 is never given).
const std::vector<std::string> kItemNames = {
    "Knife",  "Symbol", "Wood", "Rope",     "Hook",          "Rod",  "Rod With Frog", "Key",          "Hammer",
    "Stone2", "Bowl",   "Matchbox", "Rod With Hook", "Frog", "Candle", "Candle",      "Rod With Hook",
};

std::vector<View> views() {
    std::vector<View> v = {
        {ViewKind::Room, "main1"},  // sets no back label
        {ViewKind::Room, "main2", "main1"},
        {ViewKind::Room, "main3", "", {}, false},  // no script at all
        {ViewKind::Room, "main4", "main3", {}, true, true},
        {ViewKind::Room, "main5", "main3", {}, true, true},
    };
    const char* backs[] = {"main1", "main1", "main1", "main1", "zoom4", "main2", "main2", "main1", "main3", "main3",
                           "main3", "main4", "main4", "main4", "main4", "main2", "main4", "main4", "main2", "main2"};
    for (int n = 1; n <= 20; ++n) v.push_back({ViewKind::Zoom, "zoom" + std::to_string(n), backs[n - 1]});
    for (int n = 1; n <= 3; ++n) v.push_back({ViewKind::Inner, "iner" + std::to_string(n)});
    return v;
}

// A drop on `target` counts where the slot overlaps the target's drop area `f`.
struct AreaDrop {
    DropShape shape = DropShape::Plain;
    std::string view = {};
    std::vector<int> items = {};
    std::string target = {};
    std::string hitFlag = {};
    std::string state = {};
};
DropRule onArea(AreaDrop d) {
    std::string area = d.target + ".f";
    return {.shape = d.shape,
            .view = std::move(d.view),
            .items = std::move(d.items),
            .targets = {{std::move(d.target), std::move(d.hitFlag)}},
            .state = std::move(d.state),
            .hitArea = std::move(area),
            .compact = d.shape == DropShape::HideOnly};
}

std::vector<DropRule> drops() {
    using S = DropShape;
    return {
        onArea({.view = "zoom1", .items = {1}, .target = "knifehit", .hitFlag = "i1_hit"}),
        onArea({.view = "zoom2", .items = {2}, .target = "Chit", .hitFlag = "i2_hit"}),
        onArea({.view = "zoom4", .items = {3}, .target = "Whit", .hitFlag = "i3_hit"}),
        onArea({.view = "zoom9", .items = {13}, .target = "Hhit", .hitFlag = "i13_hit"}),
        onArea({.view = "zoom10", .items = {14}, .target = "fhit", .hitFlag = "i14_hit"}),
        onArea({.view = "zoom11", .items = {8}, .target = "khit", .hitFlag = "i8_hit"}),
        onArea({.view = "iner1", .items = {4}, .target = "rhit", .hitFlag = "i4_hit"}),
        onArea({.view = "iner1", .items = {5}, .target = "rhit", .hitFlag = "i5_hit", .state = "a"}),
        onArea({.view = "iner2", .items = {9}, .target = "hhit", .hitFlag = "i9_hit"}),
        onArea({.view = "zoom17", .items = {11}, .target = "bhit", .hitFlag = "i11_hit"}),
        onArea({.view = "zoom19", .items = {15, 16}, .target = "Shit1", .hitFlag = "i15_hit"}),
        onArea({.shape = S::HideOnly, .view = "zoom19", .items = {kMatchbox}, .target = "Shit1", .hitFlag = "i12_hit1", .state = "a"}),
        onArea({.view = "zoom20", .items = {15, 16}, .target = "Shit2", .hitFlag = "i16_hit"}),
        onArea({.shape = S::HideOnly, .view = "zoom20", .items = {kMatchbox}, .target = "Shit2", .hitFlag = "i12_hit2", .state = "a"}),
    };
}

LevelDef level() {
    LevelDef d;
    d.rootSymbol = "Calverny";
    d.listeners = ListenerForm::Controller;
    d.restart = RestartForm::Controller;
    d.viewFrames = ViewFrames::Recording;
    d.itemNames = kItemNames;
    d.views = views();
    d.innerViews = {{6, "iner1"}, {10, "iner2"}, {17, "iner3"}};
    d.spentRules = {{6, "hok_taken1", 6}, {10, "candle_taken1", 10}, {17, "fg_taken1", 17}};
    d.drops = drops();
    d.flags = {"Clue1_Saw", "Clue2_Saw"};  // set by the controller's code; the data declares the rest
    d.sounds = {.musicSeed = 0xCA17E5A1, .chimePitch = 0.9, .whooshPitch = 1.1};
    d.keptOnResets = {"puzzlesolved1"};
    return d;
}

// The controller: the two clue views record their flag, and a play that
// starts with both candles lit has no Matchbox.
class CalvernyGame : public GameMc {
protected:
    void viewShown(const std::string& label) override {
        if (label == "zoom5") setRecordedFlag("Clue1_Saw");
        if (label == "zoom12") setRecordedFlag("Clue2_Saw");
    }
    void inerwindowfun() override {
        if (data().flag("i12_hit1") && data().flag("i12_hit2")) visiblefalse(kMatchbox);
    }
};

// A candle stand: a Candle sets it up (frames 2-24, waits at "a"), the
// Matchbox lights it ("a1" = 26 to 69). Frame 59 gives the Matchbox back
// after the first lighting and spends it after the second; the stands that
// lead on send the controller to the chapel once both are lit.
struct Candle {
    std::string candleFlag = {};  // the Candle is set up
    std::string litFlag = {};     // the Matchbox has lit it
    bool leadsOn = false;
};
class CandleStand : public TargetClip {
public:
    explicit CandleStand(const Candle& c) : TargetClip(spec(c)) {
        addFrameScript(59, [this] {
            GameMc* g = GameMc::of(*this);
            if (!g) return;
            if (bothLit()) g->visiblefalse(kMatchbox);
            else g->visibletrue(kMatchbox);
        });
        if (c.leadsOn)
            addFrameScript(70, [this] {
                if (GameMc* g = GameMc::of(*this); g && bothLit()) g->goToView("main2");
            });
    }

    static void describe(ql::SceneRefs& r, const std::string& symbol, const Candle& c) {
        TargetClip::describe(r, symbol, spec(c));
        r.frame(symbol, c.leadsOn ? 70 : 59, "", "candle stand " + symbol);
    }

private:
    static TargetSpec spec(const Candle& c) {
        return {.stages = {{"", {c.candleFlag}}, {"a", {c.litFlag}}}, .inputOff = {2, 26}, .inputOn = {24, 69}};
    }
    bool bothLit() const {
        const Data* d = Data::of(*this);
        return d && d->flag("i12_hit1") && d->flag("i12_hit2");
    }
};

// A gate or door that opens once, by itself, when shown after its condition
// became true; its last frame records it open.
struct Passage {
    std::string condition = {};
    std::string openFlag = {};
    int inputOn = 0;  // the frame that turns input back on
};
class PassageClip : public ql::Clip {
public:
    explicit PassageClip(const Passage& p) : condition_(p.condition), open_(p.openFlag) {
        addFrameScript(1, [this, inputOn = p.inputOn] {
            stop();
            if (!added_) {
                added_ = true;
                addFrameScript(totalFrames(), [this] { opened(); });
                addFrameScript(2, [this] {
                    if (Data* d = Data::of(*this)) d->enablefalse(this);
                });
                addFrameScript(inputOn, [this] {
                    if (Data* d = Data::of(*this)) d->enabletrue();
                });
            }
            Data* d = Data::of(*this);
            if (!d || !d->flag(condition_)) return;
            if (d->flag(open_)) gotoAndStop(totalFrames());
            else gotoAndPlay(2);
        });
    }

    static void describe(ql::SceneRefs& r, const std::string& symbol, const Passage& p) {
        r.reads(p.condition);
        r.sets(p.openFlag);
        r.frame(symbol, p.inputOn, "", "passage " + symbol + " input-on frame");
    }

private:
    void opened() {
        stop();
        if (GameMc* g = GameMc::of(*this)) g->setRecordedFlag(open_);
    }
    std::string condition_, open_;
    bool added_ = false;
};

// A picture of an item that is taken elsewhere; it goes once the item is.
class RoomPicture : public ql::Clip {
public:
    explicit RoomPicture(std::string takenFlag) : flag_(std::move(takenFlag)) {
        addFrameScript(1, [this] {
            ql::Clip* ob = child("ob");
            Data* d = Data::of(*this);
            if (ob && d && d->flag(flag_)) ob->visible = false;
        });
    }

    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::string& takenFlag) {
        r.childOn(symbol, "ob", 1, "room picture " + symbol);
        r.reads(takenFlag);
    }

private:
    std::string flag_;
};

TargetSpec single(const std::string& hitFlag, int inputOn, Ending end) {
    return {.stages = {{"", {hitFlag}}}, .inputOff = {2}, .inputOn = {inputOn}, .ending = std::move(end)};
}

std::vector<int> faces(const int* code, int n) { return {code, code + n}; }

void addClips(ql::ModuleDef& def) {
    def.cls<TargetClip>("Symbol4_22", single("i1_hit", 35, {{{2, "closer_taken1"}}}));   // knifehit
    def.cls<TargetClip>("Symbol5_102", single("i2_hit", 54, {}));                       // Chit
    def.cls<TargetClip>("Symbol1copy_15", single("i3_hit", 165, {}));                   // Whit
    def.cls<TargetClip>("Symbol13_78", single("i13_hit", 81, {{{17, "fn_taken1"}}}));   // Hhit
    def.cls<TargetClip>("Symbol14_82", single("i14_hit", 109, {{{8, "key_taken2"}}}));  // fhit
    def.cls<TargetClip>("Symbol15_106", single("i8_hit", 35, {{}, "main3"}));          // khit
    def.cls<TargetClip>("Symbol22_121", single("i9_hit", 34, {{{15, "candle_taken1"}}}));  // hhit
    def.cls<TargetClip>("Symbol24_95", single("i11_hit", 30, {{{16, "candle_taken2"}}}));  // bhit
    def.cls<TargetClip>("Symbol3copy13_118", TargetSpec{.stages = {{"", {"i4_hit"}}, {"a", {"i5_hit"}}}, .inputOff = {2, 22}, .inputOn = {20, 43},
                                                        .ending = {{{13, "hok_taken1"}}}});  // rhit
    def.cls<TargetClip>("Symbol5copy_18", TargetSpec{{{"", {"i2_hit"}}}});  // the Symbol door seen from the hall
    // The candle stands in the chapel (which lead on) and seen from the hall.
    def.cls<CandleStand>("Symbol1copy7_111", Candle{.candleFlag = "i15_hit", .litFlag = "i12_hit1", .leadsOn = true});
    def.cls<CandleStand>("Symbol1copy8_115", Candle{.candleFlag = "i16_hit", .litFlag = "i12_hit2", .leadsOn = true});
    def.cls<CandleStand>("Symbol1copy5_69", Candle{.candleFlag = "i15_hit", .litFlag = "i12_hit1", .leadsOn = false});
    def.cls<CandleStand>("Symbol1copy6_72", Candle{.candleFlag = "i16_hit", .litFlag = "i12_hit2", .leadsOn = false});

    def.cls<DialLock>("Symbol7_59", DialSpec{.targetFaces = faces(kChestCode, 4), .clues = {"Clue1_Saw"}, .solvedFlag = "num1_Corrected",
                                            .inputOnFrame = 19, .ending = {{{4, "rope_taken1"}}}, .dialPrefix = "N"});
    def.cls<DialLock>("Symbol52_107", DialSpec{.targetFaces = faces(kGardenCode, 3), .clues = {"Clue2_Saw"}, .solvedFlag = "num2_Corrected",
                                              .ending = {{}, "zoom13"}, .dialPrefix = "N"});
    def.cls<PassageClip>("Symbol17_89", Passage{.condition = "i8_hit", .openFlag = "open2", .inputOn = 49});  // the gate in main3
    def.cls<PassageClip>("Symbol19_91", Passage{.condition = "num2_Corrected", .openFlag = "open1", .inputOn = 10});  // the garden door in zoom13
    def.cls<FinaleClip>("Symbol27_67", FinaleSpec{.startFlag = "i12_hit1", .inputOffFrame = 2, .alsoNeeds = {"i12_hit2"}, .doneFlag = "open3"});

    def.cls<PickupClip>("Symbol2copy_81", Offer{1, "knife_taken1"});
    def.cls<PickupClip>("Symbol35_103", Offer{3, "stick_taken1"});
    def.cls<PickupClip>("Symbol10copy_63", Offer{5, "key_taken1"});
    def.cls<PickupClip>("Symbol36_104", Offer{6, "rod_taken1"});
    def.cls<PickupClip>("Tween13copy_94", Offer{9, "hammer_taken1"});
    def.cls<PickupClip>("Symbol40_108", Offer{10, "vase_taken1"});
    def.cls<PickupClip>("Symbol42_109", Offer{11, "milk_taken1"});
    def.cls<PickupClip>("Symbol43_110", Offer{kMatchbox, "matchbox_taken1"});
    def.cls<PickupClip>("Symbol45_123", Offer{14, "fg_taken1"});
    def.cls<RoomPicture>("Symbol12_13", std::string("rod_taken1"));
    def.cls<RoomPicture>("Symbol56_19", std::string("stick_taken1"));
    def.cls<RoomPicture>("Symbol57_65", std::string("milk_taken1"));
    def.cls<RoomPicture>("Symbol59_100", std::string("vase_taken1"));
    def.cls<RoomPicture>("Symbol60_101", std::string("matchbox_taken1"));
    // The lock post in the garden: its dials' first faces, and the code once it is open.
    def.cls<RoomPicture>("LockPostDials", std::string("num2_Corrected"));
    // The inner views say what to do and to tap what they make (lines in scene/places.py).
    def.cls<StateCaption>("RodCaption", CaptionSpec{"rhit", {{1, 1}, {2, 2}, {21, 3}, {22, 4}, {44, 5}, {44, 6, {"hok_taken1"}}}});
    def.cls<StateCaption>("StoneCaption", CaptionSpec{"hhit", {{1, 1}, {2, 2}, {34, 3}, {34, 4, {"candle_taken1"}}}});
    def.cls<StateCaption>("FrogCaption", CaptionSpec{"frog", {{1, 1}, {1, 2, {"fg_taken1"}}}});
    def.cls<PassThroughClip>("Symbol2_58");  // the cobweb across the hall's corner
    def.cls<CalvernyGame>("GameMc");
}

}  // namespace

}  // namespace calverny

void registerCalverny(ql::ModuleRegistry& reg) {
    ql::ModuleDef def;
    def.name = "Calverny";
    calverny::addClips(def);
    inventory::registerLevel(def, calverny::level());
    reg.add(std::move(def));
}
