// Board items, hover names, drag and drop rules.
#include "tiny.hpp"

using tiny::Game;

namespace {
// The box also stands on z2, under the clue, so that a drop there tests the view alone.
const std::vector<std::pair<std::string, std::string>> kBoxOnTwoViews = {
    {R"(<place name="box" symbol="Box" frames="21")", R"(<place name="box" symbol="Box" frames="21-22")"}};

// Home is the posX and posY that the item itself carries. Both the level and the runtime must have
// let go of the drag, since each keeps its own record of it.
void expectHome(Game& g, const std::string& item) {
    ql::Clip* c = g.at("board." + item);
    EXPECT_EQ(c->x, c->propNumber("posX", -1)) << item;
    EXPECT_EQ(c->y, c->propNumber("posY", -1)) << item;
    EXPECT_EQ(g.lvl().dragItem(), nullptr);
    EXPECT_EQ(g.rt.dragged(), nullptr);
}
}  // namespace

// Each case plays a new game, holds all three items and drags one of them. The "wrong view" and
// "no overlap" cases differ from "match" in a single condition, so a failure points at the
// condition that was not tested.
TEST(BoardDrop, RulesApplyOnlyOnTheirViewItemFrameAndOverlap) {
    struct Case {
        const char* what;
        const char* view;
        const char* item;
        const char* onto;  // nullptr: released on the background, away from every target
        bool clueAtEnd;
        const char* flag;
        bool set;
    };
    const Case cases[] = {
        {"match", "z1", "p1", "box", false, "p1_hitted", true},
        {"wrong view", "z2", "p1", "box", false, "p1_hitted", false},
        {"wrong item", "z1", "lens", "box", false, "lens_hitted", false},
        {"no overlap", "z1", "p1", nullptr, false, "p1_hitted", false},
        {"target not on the rule's frame", "z2", "tool", "clue", false, "tool_hitted", false},
        {"target on the rule's frame", "z2", "tool", "clue", true, "tool_hitted", true},
        {"target no longer on frame 1", "z2", "lens", "clue", true, "lens_hitted", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game g(tiny::spec(), kBoxOnTwoViews);
        g.play();
        g.give({"p1", "lens", "tool"});
        g.go(c.view);
        // The same jump to "end" works both ways: it brings the clue to the frame the tool's rule
        // wants and takes it off frame 1, where the lens's rule wants it.
        if (c.clueAtEnd) g.at("clue")->gotoAndStop("end");
        g.press("board." + std::string(c.item));
        if (c.onto) g.releaseOn(c.onto);
        else g.releaseAt(60, 300);
        EXPECT_EQ(g.flag(c.flag), c.set);
        EXPECT_EQ(g.shown("board." + std::string(c.item)), !c.set);  // each matching rule hides the item
        // Hit or miss, the item must be back home; this is checked only while the level still
        // shows the view of the case.
        if (g.lvl().currentLabel() == c.view) expectHome(g, c.item);
    }
}

// Two drops on one target: the first only fills its socket, the second completes the set and sets
// the box playing to "end", where the card appears.
TEST(BoardDrop, SocketsFillAndTheLastOnePlaysTheTarget) {
    Game g;
    g.play();
    g.give({"p1", "p2"});
    g.go("z1");
    ql::LogCapture log;
    g.drag("p1", "box");
    EXPECT_TRUE(log.contains("2 1"));  // name length and suffix
    EXPECT_TRUE(g.shown("box.p1"));
    EXPECT_FALSE(g.shown("box.p2"));
    // One socket of two is filled, so the box must not have started yet.
    EXPECT_EQ(g.at("box")->currentFrame(), 1);
    expectHome(g, "p1");
    g.drag("p2", "box");
    EXPECT_TRUE(g.at("box")->isPlaying());
    g.rt.advance(1000);
    EXPECT_EQ(g.at("box")->currentLabel(), "end");
    EXPECT_TRUE(g.shown("box.card"));
}

TEST(BoardDrop, SuffixForms) {
    struct Case {
        board::Suffix form;
        const char* name;
        const char* suffix;
    };
    // SecondCharacter takes everything from the second character on, so "l12" gives "12";
    // LastCharacter takes just one, so it gives "2". Names too short for their form give an empty
    // suffix instead of failing.
    const Case cases[] = {
        {board::Suffix::SecondCharacter, "p1", "1"},  {board::Suffix::SecondCharacter, "l12", "12"},
        {board::Suffix::SecondCharacter, "x", ""},    {board::Suffix::LastCharacter, "tp2", "2"},
        {board::Suffix::LastCharacter, "l12", "2"},   {board::Suffix::LastCharacter, "", ""},
    };
    for (auto& c : cases) {
        auto s = tiny::spec();
        s.forms.suffix = c.form;
        // suffixOf() needs only the spec, so the level is built without a game around it.
        board::BoardLevel lvl(s);
        EXPECT_EQ(lvl.suffixOf(c.name), c.suffix) << c.name;
    }
}

// The rule builds its flag name from the dropped item: "tp2" has the suffix "2", which makes
// "t2_hitted". Under the SecondCharacter form the suffix would be "p2" and the flag "tp2_hitted",
// so the test tells the two forms apart.
TEST(BoardDrop, LastCharacterSuffixComposesFlagsFromTheLastCharacter) {
    auto s = tiny::spec();
    s.forms.suffix = board::Suffix::LastCharacter;
    s.items.push_back({"tp2", "Tape"});
    s.flags.push_back("t2_hitted");
    s.rules.push_back({"z1", {"tp2"}, "box", 1, {board::setFlag(board::suffixed("t", "_hitted"))}});
    // Listing the item in the spec is not enough: the board also needs a clip of that name, so the
    // scene gains one beside the reward.
    Game g(s, {{R"(<place name="reward" symbol="Item" x="510" y="10"/>)",
                R"(<place name="reward" symbol="Item" x="510" y="10"/><place name="tp2" symbol="Item" x="560" y="10"/>)"}});
    g.play();
    g.give({"tp2"});
    g.go("z1");
    g.drag("tp2", "box");
    EXPECT_TRUE(g.flag("t2_hitted"));
}

// Two rules match the same drop. With chain 0 they are independent and both set their flags; with
// the shared chain 7 the first match shuts out the second.
TEST(BoardDrop, ChainedRulesApplyOnlyTheFirstMatch) {
    for (int chain : {0, 7}) {
        auto s = tiny::spec();
        s.flags.insert(s.flags.end(), {"first", "second"});
        // Put in front of the level's own rules, so that the one setting p1_hitted comes after the
        // chain.
        s.rules.insert(s.rules.begin(), {{"z1", {"p1"}, "box", 1, {board::setFlag("first")}, {}, {}, chain},
                                         {"z1", {"p1"}, "box", 1, {board::setFlag("second")}, {}, {}, chain}});
        Game g(s);
        g.play();
        g.give({"p1"});
        g.go("z1");
        g.drag("p1", "box");
        EXPECT_TRUE(g.flag("first"));
        EXPECT_EQ(g.flag("second"), chain == 0) << "chain " << chain;
        EXPECT_TRUE(g.flag("p1_hitted"));  // the rule after the chain is still tested
    }
}

TEST(BoardDrop, DepartureRunsAfterTheEffectsOfItsRule) {
    auto s = tiny::spec();
    // Declared before the game because the departure callback writes to both through references
    // and must not outlive them.
    bool sawHidden = false;
    std::string target;
    s.rules[0].departure = [&](board::BoardLevel&, const board::Drop& d) {
        // The rule hides its item, so an item already invisible here shows that the effects ran
        // before the departure.
        sawHidden = !d.item.visible;
        target = d.target.name;
    };
    Game g(s);
    g.play();
    g.give({"p1"});
    g.go("z1");
    g.drag("p1", "box");
    EXPECT_TRUE(sawHidden);
    EXPECT_EQ(target, "box");
}

TEST(BoardDrop, ASecondPressWhileDraggingDoesNothing) {
    Game g;
    g.play();
    g.give({"p1", "p2"});
    g.go("z1");
    g.press("board.p1");
    ql::Clip* p1 = g.at("board.p1");
    // This press must neither replace the held item nor begin a second drag; the release below
    // then counts for p1 alone.
    g.press("board.p2");
    EXPECT_EQ(g.lvl().dragItem(), p1);
    g.releaseOn("box");
    EXPECT_TRUE(g.flag("p1_hitted"));
    EXPECT_FALSE(g.flag("p2_hitted"));
}

// A release where nothing of the level lies (the strip between the room and
// the board), with the dragged item hidden by its view so it is not hit either.
TEST(BoardDrop, ReleaseOutsideTheLevelEndsADragOnlyInTheStageForm) {
    // The same gesture is played in both forms: under Timeline the level still holds the item
    // after the release, under Stage the drag ends and the card goes home.
    for (auto form : {board::Listeners::Timeline, board::Listeners::Stage}) {
        auto s = tiny::spec();
        s.forms.listeners = form;
        Game g(s);
        g.play();
        g.give({"card"});
        g.press("board.card");
        g.releaseAt(700, 410);
        bool stage = form == board::Listeners::Stage;
        EXPECT_EQ(g.lvl().dragItem() == nullptr, stage);
        if (stage) expectHome(g, "card");
    }
}

TEST(BoardDrop, HoverNamesShowInDisptxt) {
    Game g;
    g.play();
    g.give({"card"});
    ql::Clip* card = g.at("board.card");
    auto p = Game::centre(*card);
    g.rt.pointerMove(p.x, p.y);
    EXPECT_EQ(g.text("disptxt"), "Card");
    EXPECT_TRUE(g.rt.wantsHandCursor());
    // Same x but off the card, so the name must be cleared again.
    g.rt.pointerMove(p.x, 300);
    EXPECT_EQ(g.text("disptxt"), "");
}

// A rule may hit-test one clip and play a clip inside it: the lens on the
// box plays the sketch drawn on it, while the box stays where it stands.
TEST(BoardDrop, PlayChildPlaysTheClipInsideTheTargetThatWasHit) {
    // In both cases the sketch is there; only the name given to playChild differs. A wrong name
    // must leave the sketch on frame 1 and log a line, while the rule's other effects, the flag
    // and the hidden item, still apply.
    struct Case {
        const char* what;
        const char* child;
        bool played;
    };
    const Case cases[] = {{"the child is there", "sketch", true}, {"no such child", "missing", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        board::BoardSpec s = tiny::spec();
        // Placed first so that it is tested before the level's own rules.
        s.rules.insert(s.rules.begin(), {"z1", {"lens"}, "box", 1, {board::setFlag("lens_hitted"), board::hideItem(), board::playChild(c.child)}});
        Game g(s, {{R"(<place name="card" symbol="Item" frames="12")",
                    R"(<place name="sketch" symbol="Clue" x="0" y="0"/><place name="card" symbol="Item" frames="12")"}});
        g.play();
        g.give({"lens"});
        g.go("z1");
        ql::LogCapture log;
        g.drag("lens", "box");
        EXPECT_TRUE(g.flag("lens_hitted"));
        EXPECT_FALSE(g.shown("board.lens"));
        EXPECT_EQ(g.at("box")->currentFrame(), 1);
        g.rt.advance(500);
        EXPECT_EQ(g.at("box.sketch")->currentFrame(), c.played ? 6 : 1);
        // The clue counts as seen only if the sketch really played, so this flag must follow the
        // frame.
        EXPECT_EQ(g.flag("clue1_seen"), c.played);
        EXPECT_EQ(log.contains("board: target 'box' has no child 'missing'"), !c.played);
    }
}
