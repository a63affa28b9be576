// Event dispatch: hit testing, bubbling, handler identity, roll over/out,
// click, drags.
#include "fixture.hpp"

using qltest::ModuleFixture;
using qltest::scene;

namespace {

// Set to the fixture's log in SetUp and cleared in TearDown. The handlers below write through it
// without a null check, so an event that reaches one of them must be dispatched between those two
// calls.
std::vector<std::string>* journal = nullptr;

// Stands as the scene's root and as the owner of the handlers. The methods leave the object's own
// state alone and report through journal, so one Node can listen on several clips at once.
class Node : public ql::Clip {
public:
    // Writes both names, so one entry tells which clip was hit and which clip's listener ran:
    // "press label@button" is a press on label heard by button.
    void note(ql::Event& e) {
        journal->push_back(std::string(ql::eventName(e.type)) + " " + e.targetName() + "@" + e.currentTargetName());
    }
    void other(ql::Event& e) { journal->push_back("other@" + e.currentTargetName()); }
    // Removes the handler while its own dispatch is still going through the clip's handlers. The
    // call must repeat the type, owner and method used in on(), since those three are the
    // handler's identity.
    void removeSelf(ql::Event& e) {
        e.currentTarget->off(ql::Ev::Click, this, &Node::removeSelf);
        journal->push_back("removed@" + e.currentTargetName());
    }
    // Changes the tree under a travelling event and writes nothing to the journal, so the clip it
    // listens on leaves no entry.
    void killTarget(ql::Event& e) { e.target->removeFromParent(); }
};

// panel > (button > label), cover over panel's right half.
const char* kTree = R"(
  <place name="panel" symbol="Panel" x="100" y="100"/>
  <place name="cover" symbol="Cover" x="300" y="100"/>)";
// With kTree this gives, in stage coordinates: panel 100..500 by 100..300, button 120..220 by
// 120..170, label 130..170 by 130..150 and cover 300..500 by 100..300. The points used in the
// tests are chosen from these boxes, so moving or resizing a clip means checking each of them
// again.
const char* kSymbols = R"(
  <symbol name="Panel"><art><rect x="0" y="0" w="400" h="200" fill="#333"/></art>
    <place name="button" symbol="Button" x="20" y="20"/></symbol>
  <symbol name="Button"><art><rect x="0" y="0" w="100" h="50" fill="#3a3"/></art>
    <place name="label" symbol="Label" x="10" y="10"/></symbol>
  <symbol name="Label"><art><rect x="0" y="0" w="40" h="20" fill="#fff"/></art></symbol>
  <symbol name="Cover"><art><rect x="0" y="0" w="200" h="200" fill="#a33"/></art></symbol>)";

// Members are destroyed in reverse order, log before fx, so TearDown clears journal first and it
// does not outlive the vector it points to. root is a plain pointer into the loaded scene and is
// good as long as that scene is.
struct EventTest : ::testing::Test {
    ModuleFixture fx;
    std::vector<std::string> log;
    Node* root = nullptr;
    void SetUp() override {
        journal = &log;
        // The class has to be registered before the load: the static_cast on the next line is
        // valid only if the root was built as a Node.
        fx.def.cls<Node>("T");
        root = static_cast<Node*>(fx.load(scene(kTree, kSymbols)));
    }
    void TearDown() override { journal = nullptr; }
    ql::Clip* at(const char* p) { return root->find(p); }
};

TEST_F(EventTest, HitTestPicksTopmostAndHonoursInputSwitches) {
    struct Case {
        const char* what;
        // Gets the root after the load and changes the switches or scales that the case is about.
        std::function<void(ql::Clip*)> setup;
        double x, y;
        const char* expected;
    };
    // For 135,135 the point is 15,15 inside button and 5,5 inside label, which is 40 by 20, so
    // label wins. 125,160 is still in button but below label's end at 150. 350,150 lies in both
    // panel and cover, and cover is placed later, so it is on top.
    std::vector<Case> cases = {
        {"deepest art", [](ql::Clip*) {}, 135, 135, "label"},
        {"own art of a parent", [](ql::Clip*) {}, 125, 160, "button"},
        {"topmost sibling", [](ql::Clip*) {}, 350, 150, "cover"},
        {"nothing: the stage", [](ql::Clip*) {}, 10, 10, "stage"},
        {"children off: parent is the target", [](ql::Clip* t) { t->find("panel.button")->mouseChildren = false; }, 135, 135, "button"},
        {"clip off: lets the point through", [](ql::Clip* t) { t->find("panel.button.label")->mouseEnabled = false; }, 135, 135, "button"},
        {"hidden takes nothing", [](ql::Clip* t) { t->find("cover")->visible = false; }, 350, 150, "panel"},
        {"scaled to nothing takes nothing", [](ql::Clip* t) { t->find("cover")->scaleX = t->find("cover")->scaleY = 0; }, 10, 10, "stage"},
        {"flattened takes nothing", [](ql::Clip* t) { t->find("cover")->scaleY = 0; }, 350, 150, "panel"},
        {"inside a flattened parent", [](ql::Clip* t) { t->find("panel")->scaleX = 0; }, 100, 135, "stage"},
        {"both off: the whole subtree passes", [](ql::Clip* t) {
             // The first switch makes button stand in for its children, the second makes button
             // itself let the point through. Together they leave panel as the next clip under the
             // point.
             auto* b = t->find("panel.button");
             b->mouseChildren = false;
             b->mouseEnabled = false;
         }, 135, 135, "panel"},
    };
    for (auto& c : cases) {
        // A new fixture for each case keeps a switch set by one case from reaching the next.
        ModuleFixture fresh;
        fresh.def.cls<Node>("T");
        c.setup(fresh.load(scene(kTree, kSymbols)));
        // A miss gives the stage and not null, which is why the name can be read without a check.
        ql::Clip* hit = fresh.rt.hitTest(c.x, c.y);
        EXPECT_EQ(hit->name, c.expected) << c.what;
    }
}

TEST_F(EventTest, BubblesAlongAPathFixedAtTheStartWithTargetNames) {
    // The listeners share one owner, so the part after "@" comes from the clip they were
    // registered on, not from root.
    at("panel.button.label")->on(ql::Ev::Press, root, &Node::note);
    at("panel.button")->on(ql::Ev::Press, root, &Node::note);
    at("panel")->on(ql::Ev::Press, root, &Node::killTarget);  // takes the label out mid-dispatch
    root->on(ql::Ev::Press, root, &Node::note);
    fx.rt.stage().on(ql::Ev::Press, root, &Node::note);
    fx.rt.pointerDown(135, 135);
    // There is no "@panel" entry because killTarget writes none. The root and the stage still get
    // the event after label has left the tree, and the target's name is still label.
    EXPECT_EQ(log, (std::vector<std::string>{"press label@label", "press label@button", "press label@root",
                                             "press label@stage"}));
}

TEST_F(EventTest, RegisteringTwiceChangesNothingAndRemovalWorksFromInside) {
    auto* b = at("panel.button");
    b->on(ql::Ev::Click, root, &Node::note);
    // Same type, owner and method as the line before, so it adds nothing: one click gives one
    // "click" entry.
    b->on(ql::Ev::Click, root, &Node::note);
    // Sits between two other handlers on purpose: when it takes itself out, the handler after it
    // must still run in the same dispatch.
    b->on(ql::Ev::Click, root, &Node::removeSelf);
    b->on(ql::Ev::Click, root, &Node::other);
    fx.click(b);
    fx.click(b);
    EXPECT_EQ(log, (std::vector<std::string>{"click button@button", "removed@button", "other@button",
                                             "click button@button", "other@button"}));
    // A single off() is enough although note was registered twice.
    b->off(ql::Ev::Click, root, &Node::note);
    b->off(ql::Ev::Click, root, &Node::other);
    log.clear();
    fx.click(b);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    at("cover")->on(ql::Ev::Click, root, &Node::note);
    at("panel.button")->on(ql::Ev::Click, root, &Node::note);
    fx.rt.pointerDown(350, 150);
    // The press was on cover and the release is on button, so neither gets a click.
    fx.rt.pointerUp(125, 160);
    EXPECT_TRUE(log.empty());
    fx.rt.pointerDown(350, 150);
    // Ten pixels away from the press but still on cover: the target has to match, not the point.
    fx.rt.pointerUp(360, 160);
    EXPECT_EQ(log, (std::vector<std::string>{"click cover@cover"}));
}

TEST_F(EventTest, RollOverAndOutFollowThePointerAndHiding) {
    // cover listens too, though the pointer does not enter it in this test; an entry from it would
    // show up as an extra line.
    for (const char* p : {"panel", "panel.button", "cover"}) {
        at(p)->on(ql::Ev::RollOver, root, &Node::note);
        at(p)->on(ql::Ev::RollOut, root, &Node::note);
    }
    // Both clips are entered in one move, and the outer one reports first.
    fx.rt.pointerMove(125, 160);  // into button (and panel)
    EXPECT_EQ(log, (std::vector<std::string>{"rollOver panel@panel", "rollOver button@button"}));
    log.clear();
    // This is 10,150 inside panel, while button ends at 70 there.
    fx.rt.pointerMove(110, 250);  // still panel, out of button: no bubbling, no repeat
    EXPECT_EQ(log, (std::vector<std::string>{"rollOut button@button"}));
    log.clear();
    fx.rt.pointerMove(125, 160);
    log.clear();
    at("panel.button")->visible = false;  // hiding the hovered clip rolls it out on the next tick
    // The pointer has not moved, so it is the tick that looks again at what lies under it. panel
    // is still there and stays rolled over until the pointer leaves.
    fx.rt.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"rollOut button@button"}));
    log.clear();
    fx.rt.pointerLeave();
    EXPECT_EQ(log, (std::vector<std::string>{"rollOut panel@panel"}));
}

TEST_F(EventTest, AWheelThatScrollsAClipAwayRollsItOutAtOnce) {
    auto* button = at("panel.button");
    button->on(ql::Ev::RollOut, root, &Node::note);
    // A lambda has no method pointer to be told by, so the string key takes that place beside the
    // owner. The wheel event hits button and bubbles to panel, whose handler moves button from y
    // 20 to 320, out from under the pointer.
    at("panel")->on(ql::Ev::Wheel, root, "scroll", [button](ql::Event&) { button->y += 300; });
    fx.rt.pointerMove(125, 160);
    fx.rt.wheel(125, 160, 1);
    // No tick or move came in between, so the wheel call itself has to update the hover state.
    EXPECT_EQ(log, (std::vector<std::string>{"rollOut button@button"}));
}

TEST_F(EventTest, PointerLeaveReachesOnlyTheStage) {
    // Should stay silent although the pointer was over the root's content: this event is sent to
    // the stage alone.
    root->on(ql::Ev::PointerLeave, root, &Node::note);
    fx.rt.stage().on(ql::Ev::PointerLeave, root, &Node::note);
    fx.rt.pointerMove(135, 135);
    fx.rt.pointerLeave();
    EXPECT_EQ(log, (std::vector<std::string>{"pointerLeave stage@stage"}));
}

TEST_F(EventTest, DraggingLockedOffsetBoundedAndEndingWithItsClip) {
    auto* cover = at("cover");
    // Puts the pointer 10,10 inside cover, which stands at 300,100. That is the offset the first
    // drag keeps, so moving to 320,130 gives 310,120.
    fx.rt.pointerMove(310, 110);
    fx.rt.startDrag(cover, false);
    fx.rt.pointerMove(320, 130);
    EXPECT_DOUBLE_EQ(cover->x, 310);  // keeps its offset from the pointer
    EXPECT_DOUBLE_EQ(cover->y, 120);
    // Replaces the running drag on the same clip. The rectangle limits the clip's position:
    // 500,400 becomes 200,50.
    fx.rt.startDrag(cover, true, ql::Rect{0, 0, 200, 50});
    fx.rt.pointerMove(500, 400);
    EXPECT_DOUBLE_EQ(cover->x, 200);  // origin under the pointer, clamped into the box
    EXPECT_DOUBLE_EQ(cover->y, 50);
    // One drag at a time: a new drag replaces the old one.
    auto* panel = at("panel");
    fx.rt.startDrag(panel, true);
    fx.rt.pointerMove(50, 60);
    EXPECT_DOUBLE_EQ(cover->x, 200);
    EXPECT_DOUBLE_EQ(panel->x, 50);
    // The drag is not stopped by hand; once its clip is out of the tree, the next move must leave
    // nothing being dragged.
    panel->removeFromParent();
    fx.rt.pointerMove(70, 80);
    EXPECT_EQ(fx.rt.dragged(), nullptr);
}

TEST_F(EventTest, HandlersOfAGoneOwnerDoNotRun) {
    auto* b = at("panel.button");
    auto owner = std::static_pointer_cast<Node>(fx.module->make("T"));
    b->on(ql::Ev::Click, owner.get(), &Node::note);
    // Drops the test's reference while the registration on button stays in place. The click has to
    // find that the owner is gone and skip the handler.
    owner.reset();
    fx.click(b);
    EXPECT_TRUE(log.empty());
}

TEST(Geometry, BoundsHitTestsAndSizes) {
    ModuleFixture fx;
    auto* r = fx.load(scene(kTree, kSymbols));
    auto* panel = r->find("panel");
    EXPECT_EQ(panel->stageBounds().x, 100);
    EXPECT_EQ(panel->stageBounds().w, 400);
    // Width follows from scale and back: 400 * 0.5 is 200, and asking for 800 sets the scale to
    // 800 / 400 = 2.
    panel->scaleX = 0.5;
    EXPECT_DOUBLE_EQ(panel->width(), 200);
    panel->setWidth(800);
    EXPECT_DOUBLE_EQ(panel->scaleX, 2);
    EXPECT_TRUE(panel->hitTestObject(r->find("cover")));
    // At scale 2 panel reaches from 100 to 900, so cover at 300 overlaps it and cover at 2000 does
    // not.
    r->find("cover")->x = 2000;
    EXPECT_FALSE(panel->hitTestObject(r->find("cover")));
    // The parent's scale applies to the child's position: 100 + 20 * 2 is 140 across, and 100 + 20
    // is 120 down.
    auto p = r->find("panel.button")->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(p.x, 140);
    EXPECT_DOUBLE_EQ(p.y, 120);
}

}  // namespace

namespace {
TEST(TextInput, BadUtf8IsDroppedAndTheLimitCountsCharacters) {
    qltest::ModuleFixture fx;
    auto* r = fx.load(qltest::scene(R"(<textfield name="code" x="0" y="0" w="200" h="30" input="1" max="4"/>)"));
    fx.click(r->child("code"));
    ASSERT_NE(fx.rt.focus(), nullptr);
    // Dropped are a lone continuation byte, a lead byte followed by another lead byte, the new
    // line, and a three-byte character cut short at the end. What stays is three characters in
    // four bytes.
    fx.rt.textInput(std::string("a\x80\xC3") + "\xC3\xA9" + "\n" + "b\xE2\x82");
    // The literal is split because a hex escape takes as many hex digits as follow, and "b" would
    // count as one.
    EXPECT_EQ(r->childAs<ql::TextField>("code")->text, "a\xC3\xA9" "b");
    // Room for one more character under the limit of 4. Counted in bytes the field would be full
    // already and x would be refused.
    fx.rt.textInput("xyz");
    EXPECT_EQ(r->childAs<ql::TextField>("code")->text, "a\xC3\xA9" "bx");
    fx.rt.key("Backspace");
    fx.rt.key("Backspace");
    EXPECT_EQ(r->childAs<ql::TextField>("code")->text, "a\xC3\xA9");
}
}  // namespace

namespace {

// How long input has been off: from the first turn-off, until it is turned
// on or its module unloads.
TEST(InputOff, CountsFromTheFirstTurnOffUntilOnOrUnload) {
    ModuleFixture fx;
    fx.load(scene(""));
    ql::Runtime& rt = fx.rt;
    EXPECT_EQ(rt.inputOffForMs(), 0);
    rt.setInputOff(true, fx.module->id());
    rt.advance(300);
    // A repeated turn-off must not restart the count: the result is 300 + 300, not 300.
    rt.setInputOff(true, fx.module->id());  // still off: the count goes on
    rt.advance(300);
    EXPECT_EQ(rt.inputOffForMs(), 600);
    // Turning on ends the count although the id given here is not the one that turned input off.
    rt.setInputOff(false, 0);
    EXPECT_EQ(rt.inputOffForMs(), 0);
    rt.setInputOff(true, fx.module->id());
    rt.advance(700);
    rt.unload(*fx.module);
    EXPECT_EQ(rt.inputOffForMs(), 0) << "a level that goes takes its hold with it";
}

}  // namespace
