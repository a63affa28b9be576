// Jasperlode: a jungle camp behind a locked gate. Four rooms, twenty-four
// close-ups, six inner views, twenty-four items. The level is data on the
// inventory engine: controller listeners, plain view frames, the root restart,
// socket boxes with a socket per item, two-stage targets, and a gate that
// keeps input off while it sends the level to the clearing, where the finale
// turns it on. The scene is Jasperlode.scn (made by scene/make_scene.py);
// README.md has the map.
#include "inventory/inventory.hpp"
#include "Jasperlode.hpp"
#include "ql/module.hpp"

namespace jasperlode {

using namespace inventory;

namespace {

// Hover names of items 1 to 24, exactly as shown.
const std::vector<std::string> kItemNames = {
    "Symbol", "Axe",  "Symbol", "Tool",  "Stick", "Magudi part", "Magudi part", "Steel",
    "Wood",   "ball", "ball",   "Hook",  "Rope",  "Knife",       "Cage",        "Snake",
    "Egg",    "Flower", "key",  "Wood",  "Magudi", "Ball",       "Hook",        "Cage",
};

std::vector<View> views() {
    std::vector<View> v;
    for (int n = 1; n <= 4; ++n) v.push_back({ViewKind::Room, "main" + std::to_string(n)});
    const char* backs[] = {"main1", "main4", "main2", "main2", "main3", "main1", "main2", "main2",
                           "main3", "main1", "main4", "main4", "main2", "main1", "main4", "main1",
                           "main2", "main2", "main3", "main4", "main3", "main2", "main1", "main1"};
    for (int n = 1; n <= 24; ++n) {
        std::vector<std::string> sets;
        if (n >= 8 && n <= 11) sets.push_back("Clue" + std::to_string(n - 7) + "_Saw");
        v.push_back({ViewKind::Zoom, "zoom" + std::to_string(n), backs[n - 1], sets});
    }
    for (int n = 1; n <= 6; ++n) v.push_back({ViewKind::Inner, "iner" + std::to_string(n)});
    return v;
}

// Each item of a box has its own socket: c1, c2 (, c3) in the items' order.
struct BoxDrop {
    std::string view = {};
    std::vector<int> items = {};
    std::string flagPrefix = {};
    std::string solvedFlag = {};
};
DropRule socketBox(BoxDrop d) {
    Sockets sockets{.flagPrefix = std::move(d.flagPrefix),
                    .childPrefix = "c",
                    .count = int(d.items.size()),
                    .itemPerSocket = d.items,
                    .solvedFlag = std::move(d.solvedFlag)};
    return {.shape = DropShape::Socket,
            .view = std::move(d.view),
            .items = std::move(d.items),
            .targets = {{"box", ""}},
            .sockets = std::move(sockets)};
}

std::vector<DropRule> drops() {
    return {
        dropOn({.view = "zoom3", .item = 2, .target = "tree", .hitFlag = "hammer_hit1"}),
        socketBox({.view = "zoom4", .items = {1, 3}, .flagPrefix = "symbol_hit", .solvedFlag = "symbolhitsolved"}),
        socketBox({.view = "zoom16", .items = {10, 11, 22}, .flagPrefix = "ball_hit", .solvedFlag = "ballhitsolved"}),
        dropOn({.view = "zoom19", .item = 14, .target = "parrothome", .hitFlag = "knife_hit1"}),
        dropOn({.view = "zoom20", .item = 21, .target = "snake", .hitFlag = "magudi_hit1"}),
        dropOn({.view = "zoom20", .item = 23, .target = "snake", .hitFlag = "hook_hit1", .state = "s3"}),
        dropOn({.view = "zoom21", .item = 24, .target = "birds", .hitFlag = "house_hit1"}),
        dropOn({.view = "zoom23", .item = 18, .target = "box", .hitFlag = "flower_hit1"}),
        dropOn({.view = "zoom24", .item = 19, .target = "door", .hitFlag = "key_hit1"}),
        dropOn({.view = "iner1", .item = 4, .target = "magudi", .hitFlag = "player_hit1"}),
        dropOn({.view = "iner2", .item = 6, .target = "magudi", .hitFlag = "coconut_hit1"}),
        dropOn({.view = "iner2", .item = 7, .target = "magudi", .hitFlag = "magudipart_hit1", .state = "s3"}),
        dropOn({.view = "iner4", .item = 13, .target = "hook", .hitFlag = "rope_hit1"}),
        dropOn({.view = "iner4", .item = 12, .target = "hook", .hitFlag = "hook_hit2", .state = "s3"}),
        dropOn({.view = "iner5", .item = 16, .target = "house", .hitFlag = "snake_hit1"}),
    };
}

LevelDef level() {
    LevelDef d;
    d.rootSymbol = "Jasperlode";
    d.listeners = ListenerForm::Controller;
    d.restart = RestartForm::Root;
    d.viewFrames = ViewFrames::Plain;
    d.itemNames = kItemNames;
    d.views = views();
    d.innerViews = {{5, "iner1"}, {20, "iner2"}, {9, "iner3"}, {8, "iner4"}, {15, "iner5"}, {17, "iner6"}};
    // Each reads the slot afresh: a removal moves the next item down into it.
    d.spentReading = SpentReading::EachRule;
    d.spentRules = {{5, "magudi_taken1", 5},  {20, "magudi_taken2", 20}, {9, "ball_taken3", 9},
                    {8, "hook_taken2", 8},    {15, "house_taken2", 15},  {17, "flower_taken1", 17}};
    d.drops = drops();
    d.flags = {"stick_taken1"};  // the shared Stick pickup; the data declares the rest
    d.sounds = {.musicSeed = 0x1A5FE10D, .chimePitch = 1.15, .whooshPitch = 0.9};
    return d;
}

// A target that waits at frame 1 for its first item and at "s3" for its second;
// input goes off on frame 2 and on `secondOff`.
struct TwoStage {
    std::string firstHit = {};
    std::string secondHit = {};
    int firstOn = 0;
    int secondOff = 0;
    int secondOn = 0;
    Offer product = {};
};
TargetSpec twoStage(TwoStage t) {
    return {.stages = {{"", {std::move(t.firstHit)}}, {"s3", {std::move(t.secondHit)}}},
            .inputOff = {2, t.secondOff},
            .inputOn = {t.firstOn, t.secondOn},
            .ending = {{std::move(t.product)}}};
}

std::vector<int> faces(const int* code, int n) { return {code, code + n}; }

void addClips(ql::ModuleDef& def) {
    def.cls<TargetClip>("Symbol6_63", plainTarget("hammer_hit1", 43, {3, "symbol_taken2"}));       // tree, zoom3
    def.cls<TargetClip>("Symbol3_71", plainTarget("knife_hit1", 35, {15, "house_taken1"}));       // parrothome, zoom19
    def.cls<TargetClip>("Bird_Cagecopy_69", plainTarget("house_hit1", 35, {17, "egg_taken1"}));   // birds, zoom21
    def.cls<TargetClip>("Flower_Key_7", plainTarget("flower_hit1", 31, {19, "key_taken1"}));      // box, zoom23
    def.cls<TargetClip>("Symbol11_83", plainTarget("player_hit1", 53, {20, "magudi_taken1"}));    // magudi, iner1
    def.cls<TargetClip>("Bird_Cage_89", plainTarget("snake_hit1", 29, {24, "house_taken2"}));     // house, iner5
    def.cls<TargetClip>("Symbol14_85", twoStage({.firstHit = "coconut_hit1", .secondHit = "magudipart_hit1", .firstOn = 9,
                                                  .secondOff = 11, .secondOn = 38, .product = {21, "magudi_taken2"}}));
    def.cls<TargetClip>("Symbol30_88", twoStage({.firstHit = "rope_hit1", .secondHit = "hook_hit2", .firstOn = 11, .secondOff = 13,
                                                  .secondOn = 23, .product = {23, "hook_taken2"}}));
    def.cls<TargetClip>("green_Snake_74",
                        twoStage({.firstHit = "magudi_hit1", .secondHit = "hook_hit1", .firstOn = 46, .secondOff = 48, .secondOn = 88,
                                  .product = {.item = 16, .takenFlag = "snake_taken1", .companion = "ob1"}}));
    def.cls<TargetClip>("Symbol8_60", socketTarget({.flagPrefix = "symbol_hit", .count = 2, .solvedFlag = "symbolhitsolved", .inputOn = 16,
                                                    .ending = {{{4, "player_taken1"}}}}));  // box, zoom4
    def.cls<TargetClip>("Symbol25_11", socketTarget({.flagPrefix = "ball_hit", .count = 3, .solvedFlag = "ballhitsolved", .inputOn = 15,
                                                     .ending = {{{12, "hook_taken1"}}}}));  // box, zoom16
    // The gate: input goes off as it opens and stays off while it sends the
    // level to the clearing, where the finale turns it on again.
    def.cls<TargetClip>("Symbol39copy_82", TargetSpec{.stages = {{"", {"key_hit1"}}}, .inputOff = {2}, .ending = {{}, "main1"}, .inputHeld = true});
    def.cls<FinaleClip>("Symbol39_10", FinaleSpec{.startFlag = "key_hit1", .inputOffFrame = 2});

    def.cls<DialLock>("Symbol19_76", DialSpec{.targetFaces = faces(kStrongboxCode, 4),
                                              .clues = {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
                                              .solvedFlag = "clickNum1_Corrected",
                                              .inputOnFrame = 16,
                                              .ending = {{{8, "steel_taken1"}}}});
    def.cls<DialLock>("Symbol37_58", DialSpec{.targetFaces = faces(kEggCode, 2), .clues = {"Clue5_Saw", "Clue6_Saw"},
                                              .solvedFlag = "clickNum2_Corrected", .inputOnFrame = 16,
                                              .ending = {{{18, "flower_taken1"}}}});
    def.cls<ClickOpener>("Symbol22_86", OpenerSpec{.openFlag = "open1", .inputOffFrame = 2, .inputOnFrame = 27, .ending = {{{22, "ball_taken3"}}}});
    def.cls<ClickOpener>("Symbol36_90", OpenerSpec{.openFlag = "open2", .inputOffFrame = 2, .inputOnFrame = 18, .ending = {{}, "", {"Clue5_Saw"}}});
    def.cls<ClickOpener>("Symbol36copy_91", OpenerSpec{.openFlag = "open3", .inputOffFrame = 2, .inputOnFrame = 18, .ending = {{}, "", {"Clue6_Saw"}}});

    // Captions that tell each state of their clip; the lines are in scene/places.py.
    def.cls<StateCaption>("SnakeCaption", CaptionSpec{"snake", {{1, 1}, {2, 2}, {47, 3}, {48, 4}, {89, 5}, {89, 6, {"snake_taken1"}}}});
    def.cls<StateCaption>("StickCaption", CaptionSpec{"magudi", {{1, 1}, {2, 2}, {54, 3}, {54, 4, {"magudi_taken1"}}}});
    def.cls<StateCaption>("PipeCaption",
                          CaptionSpec{"magudi", {{1, 1}, {2, 2}, {10, 3}, {11, 4}, {39, 5}, {39, 6, {"magudi_taken2"}}}});
    def.cls<StateCaption>("LogCaption", CaptionSpec{"opener", {{1, 1}, {2, 2}, {28, 3}, {28, 4, {"ball_taken3"}}}});
    def.cls<StateCaption>("SteelCaption",
                          CaptionSpec{"hook", {{1, 1}, {2, 2}, {12, 3}, {13, 4}, {24, 5}, {24, 6, {"hook_taken2"}}}});
    def.cls<StateCaption>("CageCaption", CaptionSpec{"house", {{1, 1}, {2, 2}, {30, 3}, {30, 4, {"house_taken2"}}}});
    def.cls<StateCaption>("EggCaption", CaptionSpec{"egg", {{1, 1}, {2, 2}, {17, 3}, {17, 4, {"flower_taken1"}}}});

    def.cls<PickupClip>("Symbol9_5", Offer{1, "symbol_taken1"});
    def.cls<PickupClip>("Symbol10_79", Offer{2, "hammer_taken1"});
    def.cls<PickupClip>("Symbol61_17", Offer{6, "coconut_taken1"});
    def.cls<PickupClip>("Symbol62_65", Offer{7, "magudipart_taken1"});
    def.cls<PickupClip>("Symbol64_66", Offer{9, "wood_taken1"});
    def.cls<PickupClip>("Symbol65_19", Offer{10, "ball_taken1"});
    def.cls<PickupClip>("Symbol67_80", Offer{11, "ball_taken2"});
    def.cls<PickupClip>("Symbol72_67", Offer{13, "rope_taken1"});
    def.cls<PickupClip>("Symbol75_68", Offer{14, "knife_taken1"});
    // The Stick is the engine's own pickup, Symbol39_41.
}

}  // namespace

}  // namespace jasperlode

void registerJasperlode(ql::ModuleRegistry& reg) {
    ql::ModuleDef def;
    def.name = "Jasperlode";
    jasperlode::addClips(def);
    inventory::registerLevel(def, jasperlode::level());
    reg.add(std::move(def));
}
