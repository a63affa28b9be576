// Level forms without pickup clips or a finale: room pickups that the room
// page's own frame script wires, and an end screen of the level's own label
// reached by a target's end state.
#include "tiny.hpp"

using tiny::Game;

namespace {

// page2 holds the map as a room pickup; page3 a boat that takes p1 and ends
// the level; page7 is the end screen with its play-again button.
const std::vector<std::pair<std::string, std::string>> kScene = {
    {R"(<place name="shelf" symbol="Shelf" frames="18" x="400" y="100"/>)",
     R"(<place name="shelf" symbol="Shelf" frames="18" x="400" y="100"/>
    <place name="map" symbol="Socket" frames="18" x="600" y="100"/>
    <place name="playagnbtn" symbol="Button" frames="29" x="300" y="300"/>)"},
    {R"(<place name="chest" symbol="Chest" frames="19" x="100" y="100"/>)",
     R"(<place name="boat" symbol="Boat" frames="19" x="500" y="250"/>
    <place name="chest" symbol="Chest" frames="19" x="100" y="100"/>)"},
    {"</scene>", R"(<symbol name="Boat" frames="5"><label frame="5" name="end"/><art><rect x="0" y="0" w="80" h="60" fill="#842"/></art>
    <place name="p1" symbol="Socket" x="30" y="20"/></symbol>
</scene>)"},
};

board::BoardSpec spec() {
    auto s = tiny::spec();
    s.roomPickups = {{"page2", {"map"}}};
    s.endScreen = "page7";
    return s;
}

TEST(BoardRoomPickups, TheRoomPageWiresItsItemsAndATakenOneStaysGone) {
    Game g(spec(), kScene);
    g.play();
    g.go("page2");
    ql::Clip* map = g.at("map");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->buttonMode);
    EXPECT_TRUE(map->hasHandler(ql::Ev::Click, ql::HandlerKey::named(&g.lvl(), "fun_map")));
    EXPECT_FALSE(g.shown("board.map"));
    g.click("map");
    EXPECT_TRUE(g.flag("map_taken"));
    EXPECT_FALSE(g.shown("map"));
    EXPECT_TRUE(g.shown("board.map"));
    EXPECT_FALSE(map->hasHandler(ql::Ev::Click, ql::HandlerKey::named(&g.lvl(), "fun_map")));
    g.go("page1");
    g.go("page2");
    EXPECT_FALSE(g.shown("map"));
    EXPECT_FALSE(g.at("map")->hasHandler(ql::Ev::Click, ql::HandlerKey::named(&g.lvl(), "fun_map")));
}

TEST(BoardEndScreen, ATargetsEndStateEndsTheLevelAlsoWhenMadeAnewWithItsRoom) {
    auto s = spec();
    s.rules.push_back({"page3", {"p1"}, "boat", 1, {board::setFlag("p1_hitted"), board::hideItem(), board::showSocket(),
                                                      board::playTarget(2)}});
    for (bool leaveFirst : {false, true}) {
        SCOPED_TRACE(leaveFirst ? "left while it played" : "watched to its end");
        Game g(s, kScene);
        ql::LogCapture log;
        g.play();
        g.give({"p1"});
        g.go("page3");
        g.drag("p1", "boat");
        ASSERT_TRUE(g.flag("p1_hitted"));
        if (leaveFirst) {
            g.go("page2");
            g.go("page3");  // made anew: frame 1 finds p1 placed, "end" ends the level
        } else {
            g.rt.advance(1000);
        }
        EXPECT_EQ(g.lvl().currentLabel(), "page7");
        EXPECT_EQ(g.lvl().find("boat"), nullptr);
        EXPECT_EQ(g.lvl().find("chest"), nullptr) << "the abandoned room's clips are gone";
        EXPECT_EQ(g.rt.dragged(), nullptr);
        EXPECT_FALSE(log.contains("board:"));
        const int clock = g.lvl().timerCount;
        g.rt.advance(3000);
        EXPECT_EQ(g.lvl().currentLabel(), "page7");
        EXPECT_EQ(g.lvl().timerCount, clock) << "the clock stops on the end screen";
        g.click("playagnbtn");
        EXPECT_EQ(g.lvl().currentLabel(), "start");
    }
}

}  // namespace
