// Brisdane: a snowed-in mountain outpost; start the helicopter and fly out.
// Three rooms, twelve close-ups, fourteen items, three inner views. The level
// is data on the inventory engine; the scene is Brisdane.scn (made by
// scene/make_scene.py). See README.md for the map and the puzzle chain.
#include "Brisdane.hpp"

#include "inventory/inventory.hpp"
#include "ql/module.hpp"

namespace {

using namespace inventory;

const std::vector<std::string> kItemNames = {"Stone", "Stone", "Axe",     "Cloth", "Stick",     "Bottle", "Axe",
                                             "Box",   "Iron",  "Scissor", "Ice",   "Firestick", "Iron",   "Key"};

std::vector<View> views() {
    std::vector<View> v = {
        {ViewKind::Room, "main1", "", {}, true},
        {ViewKind::Room, "main2", "", {}, true},
        // The shed's frame has no script: it does not become the place where play begins.
        {ViewKind::Room, "main3", "", {}, false},
    };
    const char* backs[] = {"main1", "main3", "main1", "main3", "main2", "main2",
                           "main2", "main3", "main1", "main3", "main2", "main2"};
    for (int n = 1; n <= 12; ++n) v.push_back({ViewKind::Zoom, "zoom" + std::to_string(n), backs[n - 1], {}, true});
    for (int n = 1; n <= 3; ++n) v.push_back({ViewKind::Inner, "iner" + std::to_string(n), "", {}, true});
    return v;
}

std::vector<DropRule> drops() {
    DropRule stones;
    stones.shape = DropShape::Socket;
    stones.view = "iner1";
    stones.items = {1, 2};
    stones.targets = {{"firestick", ""}};
    stones.state = "s3";
    stones.sockets.flagPrefix = "stone_hit";
    stones.sockets.count = 2;
    stones.sockets.solvedFlag = "stonesolved";
    return {
        dropOn({.view = "zoom4", .item = 3, .target = "barrel", .hitFlag = "axe_hit1"}),
        dropOn({.view = "zoom8", .item = 7, .target = "stone", .hitFlag = "axe_hit2"}),
        dropOn({.view = "zoom12", .item = 14, .target = "heli", .hitFlag = "key_hit1"}),
        dropOn({.view = "iner1", .item = 4, .target = "firestick", .hitFlag = "cloth_hit1"}),
        stones,
        dropOn({.view = "iner2", .item = 10, .target = "ironbackect", .hitFlag = "scissor_hit1"}),
        dropOn({.view = "iner3", .item = 13, .target = "keybox", .hitFlag = "iron_hit1", .state = "s1"}),
        dropOn({.view = "iner3", .item = 6, .target = "keybox", .hitFlag = "bottle_hit1", .state = "s3"}),
        dropOn({.view = "iner3", .item = 12, .target = "keybox", .hitFlag = "firestick_hit1", .state = "s5"}),
        dropOn({.view = "iner3", .item = 11, .target = "keybox", .hitFlag = "cloth_hit2", .state = "s7"}),
    };
}

LevelDef level() {
    LevelDef d;
    d.rootSymbol = "Brisdane";
    d.listeners = ListenerForm::Stage;
    d.restart = RestartForm::Root;
    d.viewFrames = ViewFrames::Recording;
    d.itemNames = kItemNames;
    d.views = views();
    d.innerViews = {{5, "iner1"}, {9, "iner2"}, {8, "iner3"}};
    d.spentRules = {{5, "firestick_taken1", 5}, {9, "iron_taken2", 9}, {8, "key_taken1", 8}};
    d.drops = drops();
    d.flags = {"stick_taken1"};  // the shared Stick pickup; the data declares the rest
    d.sounds = {.musicSeed = 0xB215DA9E, .chimePitch = 1.0, .whooshPitch = 1.0};
    return d;
}

void addClips(ql::ModuleDef& def) {
    def.cls<PickupClip>("Symbol2_64", Offer{1, "stone_taken1"});
    def.cls<PickupClip>("Symbol36_59", Offer{2, "stone_taken2"});
    def.cls<PickupClip>("Symbol37_7", Offer{3, "axe_taken1"});
    def.cls<PickupClip>("Symbol40_43", Offer{6, "bottle_taken1"});
    def.cls<PickupClip>("Symbol13_71", Offer{7, "axe_taken2"});
    def.cls<PickupClip>("Symbol19_72", Offer{9, "iron_taken1"});
    def.cls<PickupClip>("Symbol21_73", Offer{10, "scissor_taken1"});
    def.cls<PickupClip>("Symbol22_74", Offer{11, "cloth_taken2"});

    def.cls<TargetClip>("Symbol1copy10_57", plainTarget("axe_hit1", 44, {4, "cloth_taken1"}));     // barrel
    def.cls<TargetClip>("Symbol14_58", plainTarget("axe_hit2", 44, {8, "box_taken1"}));           // stone
    def.cls<TargetClip>("Symbol42_81", plainTarget("scissor_hit1", 31, {13, "iron_taken2"}));     // ironbackect

    TargetSpec firestick;  // cloth first, then a socket box of two stones
    firestick.stages = {{"", {"cloth_hit1"}}, {.wait = "s3", .done = {"stonesolved"}, .socketFlagPrefix = "stone_hit", .socketCount = 2}};
    firestick.inputOff = {2, 22};
    firestick.inputOn = {20, 48};
    firestick.ending.offers = {{12, "firestick_taken1"}};
    def.cls<TargetClip>("Symbol10_77", firestick);

    TargetSpec keybox;  // four stages: iron, bottle, firestick, ice
    keybox.stages = {{"", {"iron_hit1"}}, {"s3", {"bottle_hit1"}}, {"s5", {"firestick_hit1"}}, {"s7", {"cloth_hit2"}}};
    keybox.inputOff = {2, 41, 93, 176};
    keybox.inputOn = {39, 91, 174, 217};
    keybox.ending.offers = {{14, "key_taken1"}};
    def.cls<TargetClip>("Symbol44_84", keybox);

    TargetSpec heli;  // the cockpit: the key starts the engine, then out to the helipad
    heli.stages = {{"", {"key_hit1"}}};
    heli.inputOff = {2};
    heli.inputOn = {109};
    heli.ending.sendController = "main2";
    def.cls<TargetClip>("Symbol49copy_75", heli);

    def.cls<FinaleClip>("Symbol49_46", FinaleSpec{.startFlag = "key_hit1", .playFrom = "s2", .inputOffFrame = 74});
    def.cls<HandCursorClip>("Symbol41_39");
    def.cls<CaptionClip>("Symbol59copy2_268");
}

}  // namespace

void registerBrisdane(ql::ModuleRegistry& reg) {
    ql::ModuleDef def;
    def.name = "Brisdane";
    addClips(def);
    registerLevel(def, level());
    reg.add(std::move(def));
}
