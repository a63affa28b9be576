// Sockets played in place (a door whose bottles are tapped after they are
// set in) and the one-press button that goes straight to its end.
#include "tiny.hpp"

using tiny::Game;

namespace {

board::BoardSpec spec() {
    auto s = tiny::spec();
    for (const char* f : {"b1_hitted", "b2_hitted", "b1_done", "b2_done", "press_open", "press_hit"}) s.flags.push_back(f);
    return s;
}

// On "gates": the door with two bottles, and a four-frame button whose end is frame 3.
const std::vector<std::pair<std::string, std::string>> kScene = {
    {R"(<place name="twostep" symbol="TwoStep" frames="24" x="400" y="100"/>)",
     R"(<place name="twostep" symbol="TwoStep" frames="24" x="400" y="100"/>
    <place name="pdoor" symbol="PlayDoor" frames="24" x="100" y="250"/>
    <place name="press" symbol="Press" frames="24" x="400" y="250"/>)"},
    {"</scene>", R"(<symbol name="PlayDoor"><art><rect x="0" y="0" w="200" h="100" fill="#642"/></art>
    <place name="b1" symbol="PlayBottle1" x="10" y="10"/><place name="b2" symbol="PlayBottle2" x="110" y="10"/></symbol>
  <symbol name="PlayBottle1" frames="5"><label frame="5" name="end"/><art><rect x="0" y="0" w="60" h="60" fill="#3a6"/></art></symbol>
  <symbol name="PlayBottle2" frames="5"><label frame="5" name="end"/><art><rect x="0" y="0" w="60" h="60" fill="#36a"/></art></symbol>
  <symbol name="Press" frames="4"><label frame="3" name="end"/><art><rect x="0" y="0" w="60" h="60" fill="#a33"/></art></symbol>
</scene>)"},
};

void enter(Game& g, const std::string& label) {
    g.go("page1");
    g.go(label);
}

TEST(BoardPlayedSockets, TheHolderGoesToTheFinalPageOnlyWhenEverySocketHasPlayedToItsEnd) {
    Game g(spec(), kScene);
    g.play();
    g.lvl().setFlag("b1_hitted");
    enter(g, "gates");
    EXPECT_TRUE(g.shown("pdoor.b1"));
    EXPECT_FALSE(g.shown("pdoor.b2"));
    ql::Clip* b1 = g.at("pdoor.b1");
    EXPECT_TRUE(b1->buttonMode);
    g.click("pdoor.b1");
    g.rt.advance(60);  // part-way: left now, it waits for a tap again
    EXPECT_FALSE(g.flag("b1_done"));
    enter(g, "gates");
    EXPECT_EQ(g.at("pdoor.b1")->currentFrame(), 1);

    g.click("pdoor.b1");
    g.rt.advance(300);
    b1 = g.at("pdoor.b1");
    EXPECT_EQ(b1->currentLabel(), "end");
    EXPECT_TRUE(g.flag("b1_done"));
    EXPECT_FALSE(b1->buttonMode) << "a done socket takes no more taps";
    EXPECT_FALSE(b1->hasHandler(ql::Ev::Click, ql::HandlerKey::named(b1, "fun_b1")));
    EXPECT_EQ(g.lvl().currentLabel(), "gates") << "one of two done";

    enter(g, "gates");  // shown again: the done one stands at its end
    EXPECT_EQ(g.at("pdoor.b1")->currentLabel(), "end");
    g.lvl().setFlag("b2_hitted");
    enter(g, "gates");
    g.click("pdoor.b2");
    g.rt.advance(300);  // the last end moves the level on while the holder is shown
    EXPECT_EQ(g.lvl().currentLabel(), "page4");

    g.go("page1");
    enter(g, "gates");  // entered with all done: on to the final page at once
    EXPECT_EQ(g.lvl().currentLabel(), "page4");
}

TEST(BoardPlayedSockets, AOnePressButtonGoesStraightToItsEndAndTakesOnePress) {
    Game g(spec(), kScene);
    g.play();
    enter(g, "gates");
    g.click("press");
    ql::Clip* press = g.at("press");
    EXPECT_EQ(press->currentFrame(), 3) << "no opening frames: straight to its end";
    EXPECT_FALSE(press->isPlaying());
    EXPECT_TRUE(g.flag("press_open") && g.flag("press_hit"));
    g.lvl().setFlag("press_hit", false);
    g.click("press");
    g.rt.advance(300);
    EXPECT_EQ(press->currentFrame(), 3);
    EXPECT_FALSE(g.flag("press_hit")) << "a second press does nothing";
    enter(g, "gates");
    EXPECT_EQ(g.at("press")->currentLabel(), "end");
}

}  // namespace
