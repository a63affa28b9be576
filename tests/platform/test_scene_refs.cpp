// The scene check: each kind of reference a level's code makes, held and
// not held by a small scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixture.hpp"
#include "ql/module.hpp"
#include "ql/scene_refs.hpp"

namespace {

// Root: "start" on 1, "room" on 3..5; box (a Box) on 1..2, door on 3.
// Box: 4 frames, "end" on 4, its lid on frame 4 only.
const char* kRoot = R"(
  <label frame="1" name="start"/><label frame="3" name="room"/>
  <place name="box" symbol="Box" frames="1-2"/>
  <place name="door" symbol="Door" frames="3"/>)";
const char* kSymbols = R"(<symbol name="Box" frames="4"><label frame="4" name="end"/>
    <place name="lid" symbol="Lid" frames="4"/></symbol>
  <symbol name="Lid" frames="2"/><symbol name="Door"/>)";

TEST(SceneRefs, EachReferenceTheSceneDoesNotHoldIsReported) {
    std::string error;
    const std::string xml = qltest::scene(kRoot, kSymbols, "T", 5);
    auto scene = ql::parseScene(xml.data(), xml.size(), error);
    ASSERT_TRUE(scene) << error;
    struct Case {
        const char* what;
        std::function<void(ql::SceneRefs&)> ref;
        const char* fault;  // nullptr: held
    };
    using R = ql::SceneRefs;
    const Case cases[] = {
        {"symbol", [](R& r) { r.symbol("Box", "x"); }, nullptr},
        {"no symbol", [](R& r) { r.symbol("Bx", "x"); }, "x: no symbol 'Bx'"},
        // Everything asked of a missing symbol is one fault: the symbol is what is wrong.
        {"no symbol, asked for often",
         [](R& r) {
             r.symbol("Bx", "x");
             r.label("Bx", "end", "y");
             r.frame("Bx", 2, "", "z");
             r.child("Bx", "lid", "", "w");
         },
         "x: no symbol 'Bx'"},
        {"label", [](R& r) { r.label("T", "room", "x"); }, nullptr},
        {"no label", [](R& r) { r.label("T", "rooom", "x"); }, "'T' has no label 'rooom'"},
        {"frame", [](R& r) { r.frame("Box", 4, "end", "x"); }, nullptr},
        {"no frame", [](R& r) { r.frame("Box", 5, "", "x"); }, "'Box' has no frame 5"},
        {"frame under another label", [](R& r) { r.frame("T", 2, "room", "x"); },
         "frame 2 of 'T' is in 'start', not 'room'"},
        {"child on its label", [](R& r) { r.child("T", "door", "room", "x"); }, nullptr},
        {"child not on that label", [](R& r) { r.child("T", "box", "room", "x"); }, "no instance 'box' on frame 3"},
        {"child on an unknown label", [](R& r) { r.child("T", "box", "hall", "x"); }, "no label 'hall'"},
        {"nested child", [](R& r) { r.child("T", "box.lid", "", "x"); }, nullptr},
        {"nested typo", [](R& r) { r.child("T", "box.lip", "", "x"); }, "no instance 'lip' in 'box'"},
        {"child on the last frame", [](R& r) { r.childOn("Box", "lid", R::kLastFrame, "x"); }, nullptr},
        {"child not on frame 1", [](R& r) { r.childOn("Box", "lid", 1, "x"); }, "no instance 'lid' on frame 1"},
        {"child's frame", [](R& r) { r.childFrame("T", "box.lid", 2, "x"); }, nullptr},
        {"child's missing frame", [](R& r) { r.childFrame("T", "box.lid", 3, "x"); }, "'box.lid' in 'T' has no frame 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ql::SceneRefs refs;
        c.ref(refs);
        auto faults = ql::checkSceneRefs(*scene, refs);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        }
    }
}

// A role is described only when it is bound with the data its describe
// takes; bound otherwise (a subclass that hides its data), the check names it.
struct Lamp : ql::Clip {
    Lamp() = default;
    explicit Lamp(std::string) {}
    static void describe(ql::SceneRefs& r, const std::string& symbol, const std::string& bulb) {
        r.child(symbol, bulb, "", "lamp");
    }
};
struct Plain : ql::Clip {};

TEST(SceneRefs, OnlyRolesBoundWithTheirDataAreDescribed) {
    ql::ModuleDef def;
    def.cls<Lamp>("WithData", std::string("bulb"));
    def.cls<Lamp>("WithoutData");
    def.cls<Plain>("NoDescribe");
    def.cls<Lamp>("Rebound", std::string("bulb"));
    def.cls<Plain>("Rebound");
    EXPECT_EQ(def.described, std::set<std::string>{"WithData"});
}

}  // namespace
