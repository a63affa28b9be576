// Fenwhistle: a haunted mill house; give the ghost its Chain and its Scroll
// and it lets you go. Five rooms, twenty-four close-ups, three inner views,
// twenty-three items. The level is data on the inventory engine plus its own
// clips (the stand, the eyes, the doors, the stepped flowers, the wheel and
// the controller that arms the flowers); the scene is Fenwhistle.scn (made by
// scene/make_scene.py). README.md has the map.
#include <algorithm>

#include "Fenwhistle.hpp"
#include "inventory/inventory.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"

namespace fenwhistle {

using namespace inventory;

namespace {

const std::vector<std::string> kItemNames = {
    "Stand",  "Symbol piece", "Chisel", "Button", "Button", "Button",   "Button",   "Symbol piece",
    "Red button", "Flower",   "Flower", "Flower", "Flower", "Key",      "POt",      "Skull",
    "Chain",  "candle",       "Skeleton", "Scroll", "Symbol", "Red button", "Clue paper",
};

std::vector<View> views() {
    std::vector<View> v;
    for (int n = 1; n <= 5; ++n) v.push_back({ViewKind::Room, "main" + std::to_string(n), "", {}, false});
    const char* backs[] = {"main3", "main1", "main1", "main2", "main1", "main2", "main2", "main1",
                           "main2", "main2", "main2", "main3", "main3", "main3", "main3", "main3",
                           "main4", "main4", "main5", "main4", "main5", "main5", "main5", "zoom23"};
    for (int n = 1; n <= 24; ++n) v.push_back({ViewKind::Zoom, "zoom" + std::to_string(n), backs[n - 1]});
    v.push_back({ViewKind::Inner, "iner1"});
    v.push_back({ViewKind::Inner, "iner2"});
    v.push_back({ViewKind::Inner, "iner3", "", {"Clue2_Saw"}});
    return v;
}

struct SocketDrop {
    std::string view = {};
    std::vector<int> items = {};
    std::string target = {};
    Sockets sockets = {};
    std::vector<std::string> needs = {};
};
DropRule sockets(SocketDrop d) {
    return {.shape = DropShape::Socket,
            .view = std::move(d.view),
            .items = std::move(d.items),
            .targets = {{std::move(d.target), ""}},
            .sockets = std::move(d.sockets),
            .needs = std::move(d.needs)};
}

std::vector<DropRule> drops() {
    return {
        sockets({.view = "main5", .items = {17, kScroll}, .target = "ghost",
                 .sockets = {.flagPrefix = "ghostpart_hit", .childPrefix = "c", .count = 2, .itemPerSocket = {17, kScroll},
                             .solvedFlag = "ghostparthitsolved"}, .needs = {"Clue1_Saw"}}),
        dropOn({.view = "zoom1", .item = 14, .target = "door", .hitFlag = "key_hit1", .hitArea = "door.F", .needs = {"open1"}}),
        dropOn({.view = "zoom3", .item = 1, .target = "stand", .hitFlag = "stand_hit1"}),
        // The Chisel stays in its slot, hidden; the eye gives it back or spends it.
        {.shape = DropShape::HideOnly,
         .view = "zoom5",
         .items = {kChisel},
         .targets = {{"eye1", "chisel_hit1"}, {"eye2", "chisel_hit2"}},
         .needs = {"stand_hit1"}},
        sockets({.view = "zoom10", .items = {4, 5, 6, 7}, .target = "box",
                 .sockets = {.flagPrefix = "button_hit", .childPrefix = "c", .count = 4, .solvedFlag = "buttonhitsolved"}}),
        dropOn({.view = "zoom11", .item = 21, .target = "door", .hitFlag = "symbol_hit1"}),
        sockets({.view = "zoom15", .items = {10, 11, 12, 13}, .target = "box",
                 .sockets = {.flagPrefix = "flower_hit", .childPrefix = "c", .count = 4, .itemPerSocket = {10, 11, 12, 13},
                             .solvedFlag = "flowerhitsolved"}}),
        sockets({.view = "zoom18", .items = {9, 22}, .target = "box",
                 .sockets = {.flagPrefix = "redbutton_hit", .childPrefix = "c", .count = 2, .itemPerSocket = {9, 22},
                             .solvedFlag = "redbuttonhitsolved"}}),
        dropOn({.view = "zoom19", .item = 16, .target = "hole", .hitFlag = "skull_hit1"}),
        dropOn({.view = "zoom21", .item = 18, .target = "board", .hitFlag = "candle_hit1"}),
        dropOn({.view = "zoom23", .item = 19, .target = "wall", .hitFlag = "skeleton_hit1"}),
    };
}

LevelDef level() {
    LevelDef d;
    d.rootSymbol = "Fenwhistle";
    d.listeners = ListenerForm::Controller;
    d.restart = RestartForm::Root;
    d.viewFrames = ViewFrames::Plain;
    d.itemNames = kItemNames;
    d.views = views();
    d.innerViews = {{2, "iner1"}, {8, "iner1"}, {kPot, "iner2"}, {kCluePaper, "iner3"}};
    // Either Symbol piece may have opened the board: both go once the Symbol is taken.
    d.spentRules = {{2, "symbol_taken1", 2}, {2, "symbol_taken1", 8}, {8, "symbol_taken1", 2},
                    {8, "symbol_taken1", 8}, {kPot, "redbutton_taken2", kPot}};
    d.drops = drops();
    d.flags = {"animation_play2"};  // set by the main2 door's code; the data declares the rest
    d.sounds = {.musicSeed = 0xFE4A1751, .chimePitch = 1.2, .whooshPitch = 0.9};
    return d;
}

// The controller arms the three stepped flowers (mv1..mv3) while their
// Flower is still to be taken.
class FenwhistleGame : public GameMc {
public:
    void c(int k) {
        ql::Clip* mv = find("mv" + std::to_string(k));
        if (!mv) {
            ql::logLine("Fenwhistle: no mv" + std::to_string(k) + " to arm");
            return;
        }
        bool armed = !data().flag("flower_taken" + std::to_string(k));
        mv->buttonMode = armed;
        if (armed) mv->on(ql::Ev::Click, this, &FenwhistleGame::mvfunc);
        else mv->off(ql::Ev::Click, this, &FenwhistleGame::mvfunc);
    }
    // A click carries the clip on to its next stop; one while it moves changes nothing.
    void mvfunc(ql::Event& e) {
        ql::Clip* mv = e.currentTarget;
        if (mv && mv->currentFrame() != mv->totalFrames()) mv->play();
    }
    // The Button that went into hole k of the button box (0: none yet), so the
    // box shows each Button in its own colour, also when it is shown again.
    int buttonIn(int k) const { return k >= 1 && k <= kButtonHoles ? buttonIn_[size_t(k)] : 0; }
    // Hole k shows the Button's own colour: frame 1 to 4 for Buttons 4 to 7.
    static void showButton(ql::Clip& box, int k, int item) {
        if (ql::Clip* c = box.child("c" + std::to_string(k)); c && item >= kFirstButton)
            c->gotoAndStop(item - kFirstButton + 1);
    }

protected:
    void viewShown(const std::string& label) override {
        for (int k = 1; k <= 3; ++k)
            if (label == "zoom" + std::to_string(11 + k)) c(k);
        // The ghost's end waits for its room: a player who left it in the ghost's
        // last 300 ms is brought back, so the finished level always ends.
        if (label != "main5" && data().flag("ghostparthitsolved")) goToView("main5");
    }
    void socketFilled(ql::Clip& box, int socket, int item) override {
        if (currentLabel() != "zoom10" || socket < 1 || socket > kButtonHoles) return;
        buttonIn_[size_t(socket)] = item;
        showButton(box, socket, item);
    }

private:
    static constexpr int kButtonHoles = 4, kFirstButton = 4;
    std::array<int, kButtonHoles + 1> buttonIn_{};
};

// The button box shows each Button that went in, in its colour.
class Symbol19_81 : public TargetClip {
public:
    explicit Symbol19_81(TargetSpec spec) : TargetClip(std::move(spec)) {
        addFrameScript(1, [this] {
            auto* g = dynamic_cast<FenwhistleGame*>(GameMc::of(*this));
            for (int k = 1; g && k <= 4; ++k) FenwhistleGame::showButton(*this, k, g->buttonIn(k));
        });
    }
};

void inputOff(ql::Clip& c) {
    if (Data* d = Data::of(c)) d->enablefalse(&c);
}
void inputOn(ql::Clip& c) {
    if (Data* d = Data::of(c)) d->enabletrue();
}

// A stepped flower: each click plays it on to its next stop; the last one
// offers the Flower.
class SteppedClip : public ql::Clip {
public:
    SteppedClip(int k, Offer flower) : k_(k), flower_(std::move(flower)) {
        for (int f : {1, 7, 18, 28, 39, 47, 58, 66, 77}) addFrameScript(f, [this] { stop(); });
        addFrameScript(kLast, [this] {
            stop();
            if (auto* g = dynamic_cast<FenwhistleGame*>(GameMc::of(*this))) g->c(k_);
            offerPickup(*this, flower_);
        });
    }
    static constexpr int kLast = 91;
    static void describe(ql::SceneRefs& r, const std::string& symbol, int, const Offer& flower) {
        r.childOn(symbol, flower.child, kLast, "stepped flower " + symbol + " offers");
        r.sets(flower.takenFlag);
    }

private:
    int k_;
    Offer flower_;
};

// The stand (Symbol28_15): the Stand set on it raises it to "s3"; once both eyes are
// struck it opens ("s4" on) on the Symbol piece, once.
class Stand : public TargetClip {
public:
    explicit Stand(TargetSpec spec) : TargetClip(std::move(spec)) {
        addFrameScript("s3", [this] {
            const Data* d = Data::of(*this);
            if (d && d->flag("chisel_hit1") && d->flag("chisel_hit2")) gotoAndPlay("s4");
        });
    }
};

// An eye (Symbol44copy_7, Symbol44copy2_8): struck with the Chisel it plays; at frame 59 the Chisel comes back,
// or, after the second eye, is spent and the level returns to the hall.
class Eye : public TargetClip {
public:
    explicit Eye(TargetSpec spec) : TargetClip(std::move(spec)) {
        addFrameScript(59, [this] {
            GameMc* g = GameMc::of(*this);
            const Data* d = Data::of(*this);
            if (!g || !d) return;
            if (d->flag("chisel_hit1") && d->flag("chisel_hit2")) {
                g->visiblefalse(kChisel);
                g->goToView("main1");
            } else {
                g->visibletrue(kChisel);
            }
        });
    }
};

// The Symbol's door (Symbol24_135): its frame 19 sends the level to "main2" with input
// still off; the main2 door turns it on when it has opened.
class SymbolDoor : public TargetClip {
public:
    explicit SymbolDoor(TargetSpec spec) : TargetClip(std::move(spec)) {
        addFrameScript(19, [this] {
            if (GameMc* g = GameMc::of(*this)) g->goToView("main2");
        });
    }
};

// The main2 door (Symbol25_90) opens by itself on the first showing after the Symbol is
// in place, and stays open.
class Main2Door : public TargetClip {
public:
    explicit Main2Door(TargetSpec spec) : TargetClip(std::move(spec)) {
        addFrameScript(1, [this] {
            const Data* d = Data::of(*this);
            if (d && d->flag("symbol_hit1")) gotoAndPlay(2);
        });
        addFrameScript(49, [this] {
            if (Data* d = Data::of(*this)) d->setFlag("animation_play2");
        });
    }
};

// The wheel (Symbol47copy2_136): a hub L1 and a ring L2..L9 of tiles with one gap; a touched
// tile slides into the gap beside it. Dealt afresh on every showing.
class Wheel : public ql::Clip {
public:
    Wheel() {
        addFrameScript(1, [this] {
            stop();
            init();
        });
        addFrameScript(2, [this] { inputOff(*this); });
        addFrameScript(14, [this] { inputOn(*this); });
        addFrameScript(15, [this] { offerPickup(*this, {kScroll, "scroll_taken1"}); });
    }
    ql::Clip* piece(int k) const { return child("L" + std::to_string(k)); }
    void init() {
        for (int k = 1; k <= kPieces; ++k) {
            ql::Clip* p = piece(k);
            if (!p) {
                ql::logLine("wheel: no piece L" + std::to_string(k));
                continue;
            }
            p->gotoAndStop(stoparr[k]);
            p->buttonMode = true;
            p->mouseChildren = false;
            p->on(ql::Ev::Click, this, &Wheel::L_clkfun);
        }
    }
    void L_clkfun(ql::Event& e) {
        ql::Clip* p = e.currentTarget;
        int k = 0;
        for (int n = 1; n <= kPieces && !k; ++n)
            if (piece(n) == p) k = n;
        if (!k) return;
        for (int n : firstarr[size_t(k)]) {
            ql::Clip* q = piece(n);
            if (q && q->currentFrame() == 1) {
                q->gotoAndStop(p->currentFrame());
                p->gotoAndStop(1);
                break;
            }
        }
        checkfun();
    }
    void checkfun() {
        for (int k = 1; k <= kPieces; ++k)
            if (!piece(k) || piece(k)->currentFrame() != k) return;
        if (Data* d = Data::of(*this)) d->setFlag("puzzlesolved1");
        for (int k = 1; k <= kPieces; ++k) {
            piece(k)->buttonMode = false;
            piece(k)->off(ql::Ev::Click, this, &Wheel::L_clkfun);
        }
        // Bound to this wheel while it is shown; a wheel made anew is dealt again.
        delay(400, [this] { gotoAndPlay(2); });
    }
    static void describe(ql::SceneRefs& r, const std::string& symbol) {
        const std::string what = "wheel " + symbol;
        for (int k = 1; k <= kPieces; ++k) r.childOn(symbol, "L" + std::to_string(k), 1, what);
        r.childOn(symbol, "ob", 15, what + " offers");
        r.sets("scroll_taken1");
        r.sets("puzzlesolved1");
    }
};

// The chest's dial lock (Symbol42_110): its last frame also takes the Clue paper away.
class ChestLock : public DialLock {
public:
    explicit ChestLock(DialSpec spec) : DialLock(std::move(spec)) {
        addFrameScript(17, [this] {
            if (GameMc* g = GameMc::of(*this)) g->visiblefalse(kCluePaper);
        });
    }
};

// A picture of a thing that changes: frame k + 1 once the first k of its
// flags are set, so a room shows what its close-up shows. It takes no input:
// touches reach the hotspot or clip under it.
class RoomPicture : public ql::Clip {
public:
    explicit RoomPicture(std::vector<std::string> flags) : flags_(std::move(flags)) {
        addFrameScript(1, [this] {
            stop();
            mouseEnabled = false;
            mouseChildren = false;
            const Data* d = Data::of(*this);
            int k = 0;
            while (d && size_t(k) < flags_.size() && d->flag(flags_[size_t(k)])) ++k;
            if (k > 0) gotoAndStop(std::min(k + 1, totalFrames()));
        });
    }

    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::vector<std::string>& flags) {
        r.frame(symbol, 2, "", "room picture " + symbol);
        for (auto& f : flags) r.reads(f);
    }

private:
    std::vector<std::string> flags_;
};

void addPictures(ql::ModuleDef& def) {
    const std::pair<const char*, std::vector<std::string>> pictures[] = {
        {"PicPlinth", {"stand_hit1", "animation_play1"}}, {"PicMask", {"chisel_hit1", "chisel_hit2"}},
        {"PicButtonBox", {"buttonhitsolved"}},           {"PicLever", {"open1"}},
        {"PicIronDoor", {"open1", "key_hit1"}},          {"PicFlowerBox", {"flowerhitsolved", "key_taken1"}},
        {"PicCupboard", {"open2", "flower_taken4"}},     {"PicChest", {"clickNum1_Corrected"}},
        {"PicRedPanel", {"redbuttonhitsolved"}},         {"PicCabinet", {"open3", "open4"}},
        {"PicTrap", {"skull_hit1"}},                     {"PicBoard", {"candle_hit1"}},
        {"PicWall", {"skeleton_hit1"}},                 {"PicStand", {"stand_taken1"}},
        {"PicButton1", {"button_taken1"}},               {"PicChisel", {"chisel_taken1"}},
        {"PicButton3", {"button_taken3"}},               {"PicButton4", {"button_taken4"}},
        {"PicCandle", {"candle_taken1"}},                {"PicBolt", {"open1"}},
        {"PicSeal", {"open3"}},                          {"PicBud1", {"flower_taken1"}},
        {"PicBud2", {"flower_taken2"}},                  {"PicBud3", {"flower_taken3"}},
        {"BudHead1", {"flower_taken1"}},                 {"BudHead2", {"flower_taken2"}},
        {"BudHead3", {"flower_taken3"}},                 {"PicWheelHatch", {"puzzlesolved1"}},
    };
    for (auto& [cls, flags] : pictures) def.cls<RoomPicture>(cls, flags);
}

TargetSpec single(const std::string& hitFlag, int frames, Ending end = {}) {
    return {.stages = {{"", {hitFlag}}}, .inputOff = {2}, .inputOn = {frames - 1}, .ending = std::move(end)};
}

void addClips(ql::ModuleDef& def) {
    def.cls<FenwhistleGame>("GameMc");
    def.cls<SteppedClip>("Symbol27copy2_95", 1, Offer{10, "flower_taken1"});
    def.cls<SteppedClip>("Symbol27copy3_96", 2, Offer{11, "flower_taken2"});
    def.cls<SteppedClip>("Symbol27copy4_97", 3, Offer{12, "flower_taken3"});
    def.cls<Stand>("Symbol28_15", TargetSpec{.stages = {{"", {"stand_hit1"}}, {"s3", {"animation_play1"}}},
                                             .inputOff = {2, 63},
                                             .inputOn = {61, 109},
                                             .ending = {{{2, "doorpiece_taken1"}}, "", {"animation_play1"}}});
    def.cls<Eye>("Symbol44copy_7", single("chisel_hit1", 60));
    def.cls<Eye>("Symbol44copy2_8", single("chisel_hit2", 60));
    def.cls<SymbolDoor>("Symbol24_135", TargetSpec{.stages = {{"", {"symbol_hit1"}}}, .inputOff = {2}});
    def.cls<Main2Door>("Symbol25_90", single("animation_play2", 50));
    def.cls<Wheel>("Symbol47copy2_136");
    def.cls<ChestLock>("Symbol42_110", DialSpec{.targetFaces = {kChestCode, kChestCode + 3}, .clues = {"Clue2_Saw"},
                                                .solvedFlag = "clickNum1_Corrected", .inputOnFrame = 16,
                                                .ending = {{{19, "skeleton_taken1"}}}});

    def.cls<TargetClip>("Symbol34_132", single("key_hit1", 30));  // the iron door in zoom1
    def.cls<TargetClip>("Symbol45_116", single("skull_hit1", 38, {{{17, "chain_taken1"}}}));
    def.cls<TargetClip>("Symbol5_114", single("candle_hit1", 35, {{}, "", {"Clue1_Saw"}}));
    def.cls<TargetClip>("Symbol47_122", TargetSpec{.stages = {{"", {"skeleton_hit1"}}, {"s3", {"puzzlesolved1"}}}, .inputOff = {2}, .inputOn = {32},
                                                    .ending = {{{kScroll, "scroll_taken1"}}}});
    def.cls<Symbol19_81>("Symbol19_81", socketTarget({.flagPrefix = "button_hit", .count = 4, .solvedFlag = "buttonhitsolved", .inputOn = 16,
                                                      .ending = {{{8, "doorpiece_taken2"}, {.item = 9, .takenFlag = "redbutton_taken1", .child = "ob1"}}}}));
    def.cls<TargetClip>("Symbol32_98", socketTarget({.flagPrefix = "flower_hit", .count = 4, .solvedFlag = "flowerhitsolved", .inputOn = 46,
                                                     .ending = {{{14, "key_taken1"}}}}));
    def.cls<TargetClip>("Symbol39_104", socketTarget({.flagPrefix = "redbutton_hit", .count = 2, .solvedFlag = "redbuttonhitsolved", .inputOn = 14,
                                                      .ending = {{{16, "skull_taken1"}}}}));
    // The symbol board: a socket per piece held; both held, it offers the Symbol.
    def.cls<TargetClip>("Symbol23_148", TargetSpec{.stages = {{.done = {"doorpiece_taken1", "doorpiece_taken2"}, .socketFlagPrefix = "doorpiece_taken",
                                                                 .socketChildPrefix = "c", .socketCount = 2}},
                                                    .ending = {{{21, "symbol_taken1"}}}});
    def.cls<FinaleClip>("Symbol4_117", FinaleSpec{.startFlag = "ghostparthitsolved", .inputOffFrame = 2, .doneFlag = "ghostparthitsolved",
                                                   .sockets = {.socketFlagPrefix = "ghostpart_hit", .socketChildPrefix = "c", .socketCount = 2}});

    def.cls<ClickOpener>("Symbol29copy_134", OpenerSpec{.openFlag = "open1", .inputOffFrame = 2, .inputOnFrame = 55});
    def.cls<ClickOpener>("Symbol29_92", OpenerSpec{.openFlag = "open2", .inputOffFrame = 2, .inputOnFrame = 56, .ending = {{{13, "flower_taken4"}}}});
    def.cls<ClickOpener>("Symbol38_152", OpenerSpec{.openFlag = "open3", .inputOffFrame = 2, .inputOnFrame = 44, .ending = {{{22, "redbutton_taken2"}}}});
    def.cls<ClickOpener>("Symbol7_106", OpenerSpec{.openFlag = "open4", .armedWhen = {"open3"}, .inputOffFrame = 2, .inputOnFrame = 147,
                                                        .ending = {{{kCluePaper, "cluepaper_taken1"}}}});

    // The joined sun says to tap it, and that it is taken.
    def.cls<StateCaption>("SunCaption", CaptionSpec{"sunboard", {{1, 1}, {2, 2}, {2, 3, {"symbol_taken1"}}}});

    def.cls<PickupClip>("Symbol3_22", Offer{1, "stand_taken1"});
    def.cls<PickupClip>("Symbol15_86", Offer{kChisel, "chisel_taken1"});
    def.cls<PickupClip>("Symbol17_87", Offer{4, "button_taken1"});
    def.cls<PickupClip>("Symbol46_88", Offer{5, "button_taken2"});
    def.cls<PickupClip>("Symbol61_23", Offer{6, "button_taken3"});
    def.cls<PickupClip>("Symbol62_89", Offer{7, "button_taken4"});
    def.cls<PickupClip>("Symbol72_108", Offer{kPot, "pot_taken1"});
    def.cls<PickupClip>("Symbol73_109", Offer{18, "candle_taken1"});
    addPictures(def);
}

}  // namespace

}  // namespace fenwhistle

void registerFenwhistle(ql::ModuleRegistry& reg) {
    ql::ModuleDef def;
    def.name = "Fenwhistle";
    fenwhistle::addClips(def);
    inventory::registerLevel(def, fenwhistle::level());
    reg.add(std::move(def));
}
