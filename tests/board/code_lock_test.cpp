// The typed-code lock: a click opens it to its code screen, where OK
// compares the whole typed text with the code and needs the lock's clues.
#include "tiny.hpp"

using tiny::Game;

namespace {

board::BoardSpec spec() {
    auto s = tiny::spec();
    for (const char* f : {"code_open", "code_apply", "keypad_apply", "call_open", "phone_apply"}) s.flags.push_back(f);
    return s;
}

// On "gates": a six-frame lock; "end" (3) is its code screen, "end1" (6) its last frame.
const std::vector<std::pair<std::string, std::string>> kScene = {
    {R"(<place name="twostep" symbol="TwoStep" frames="24" x="400" y="100"/>)",
     R"(<place name="twostep" symbol="TwoStep" frames="24" x="400" y="100"/>
    <place name="code" symbol="Code" frames="24" x="100" y="250"/>)"},
    {"</scene>", R"(<symbol name="Code" frames="6"><label frame="3" name="end"/><label frame="6" name="end1"/>
    <art><rect x="0" y="0" w="300" h="120" fill="#246"/></art>
    <textfield name="boxone" frames="3" x="10" y="10" w="120" h="30" size="18" input="1" max="8"></textfield>
    <place name="ok_btn" symbol="Button" frames="3" x="150" y="10"/>
    <textfield name="resultbox" frames="3" x="10" y="60" w="280" h="30" size="18"></textfield></symbol>
</scene>)"},
};

// A keypad (its code screen on frame 1, "end" 4 offers the map) and a phone
// (a call button on frame 1, "end" 3 its code screen, "end1" 5).
const std::vector<std::pair<std::string, std::string>> kPads = {
    {R"(<place name="twostep" symbol="TwoStep" frames="24" x="400" y="100"/>)",
     R"(<place name="twostep" symbol="TwoStep" frames="24" x="400" y="100"/>
    <place name="pad" symbol="Keypad" frames="24" x="20" y="250"/>
    <place name="phone" symbol="Phone" frames="24" x="340" y="250"/>)"},
    {"</scene>", R"(<symbol name="Keypad" frames="4"><label frame="4" name="end"/>
    <art><rect x="0" y="0" w="300" h="120" fill="#246"/></art>
    <textfield name="boxone" frames="1" x="10" y="10" w="120" h="30" size="18" input="1" max="8"></textfield>
    <place name="ok_btn" symbol="Button" frames="1" x="150" y="10"/>
    <textfield name="resultbox" frames="1" x="10" y="60" w="280" h="30" size="18"></textfield>
    <place name="map" symbol="Button" frames="4" x="10" y="10"/></symbol>
  <symbol name="Phone" frames="6"><label frame="3" name="end"/><label frame="5" name="end1"/>
    <art><rect x="0" y="0" w="300" h="120" fill="#246"/></art>
    <place name="callbtn" symbol="Button" frames="1" x="10" y="10"/>
    <textfield name="boxone" frames="3" x="10" y="10" w="120" h="30" size="18" input="1" max="8"></textfield>
    <place name="ok_btn" symbol="Button" frames="3" x="150" y="10"/>
    <textfield name="resultbox" frames="3" x="10" y="60" w="280" h="30" size="18"></textfield></symbol>
</scene>)"},
};

std::string field(Game& g, const std::string& path) {
    auto* t = dynamic_cast<ql::TextField*>(g.at(path));
    return t ? t->text : "<none>";
}

// To the code screen by a click on the closed lock.
void open(Game& g) {
    g.go("page1");
    g.go("gates");
    g.click("code");
    g.rt.advance(200);
    ASSERT_EQ(g.at("code")->currentLabel(), "end");
}

TEST(BoardCodeLock, OkTakesOnlyTheWholeCodeWithItsCluesAndPlaysOnFromTheCodeScreen) {
    struct Case {
        std::string typed;
        bool clue;
        bool opens;
    };
    const Case cases[] = {{"42", true, true},  {"42", false, false}, {" 42", true, false},
                          {"42 ", true, false}, {"421", true, false}, {"", true, false}};
    for (auto& c : cases) {
        SCOPED_TRACE("'" + c.typed + "' clue " + std::to_string(c.clue));
        Game g(spec(), kScene);
        g.play();
        g.lvl().setFlag("clue1_seen", c.clue);
        open(g);
        EXPECT_TRUE(g.flag("code_open"));
        g.rt.textInput(c.typed);  // the code screen focused the field
        EXPECT_EQ(field(g, "code.boxone"), c.typed);
        g.click("code.ok_btn");
        g.rt.advance(60);
        EXPECT_EQ(g.flag("code_apply"), c.opens);
        if (c.opens) {
            EXPECT_GT(g.at("code")->currentFrame(), 3) << "the code screen's script does not stop it again";
            continue;
        }
        EXPECT_EQ(g.at("code")->currentFrame(), 3);
        EXPECT_EQ(field(g, "code.resultbox"), "Wrong code");
        EXPECT_EQ(field(g, "code.boxone"), c.typed) << "a refusal keeps what was typed";
        EXPECT_TRUE(g.at("code.ok_btn")->buttonMode);
    }
}

// Made anew from the flags: opened, straight to the code screen with OK
// armed; solved, on through it to "end1".
TEST(BoardCodeLock, ShownAgainItStandsWhereItsFlagsSay) {
    Game g(spec(), kScene);
    g.play();
    g.lvl().setFlag("code_open");
    g.go("page1");
    g.go("gates");
    EXPECT_EQ(g.at("code")->currentLabel(), "end");
    EXPECT_TRUE(g.at("code.ok_btn")->buttonMode);
    g.lvl().setFlag("code_apply");
    g.go("page1");
    g.go("gates");
    EXPECT_EQ(g.at("code")->currentLabel(), "end1");
}

// The keypad form: OK on frame 1; the code plays it open to "end", which
// offers its item; shown again solved, it stands there.
TEST(BoardCodeLock, KeypadTakesItsCodeOnItsFirstFrame) {
    Game g(spec(), kPads);
    g.play();
    g.go("page1");
    g.go("gates");
    g.click("pad.boxone");
    g.rt.textInput("42");
    g.click("pad.ok_btn");
    EXPECT_FALSE(g.flag("keypad_apply")) << "its clue is not seen yet";
    EXPECT_EQ(field(g, "pad.resultbox"), "Wrong code");
    g.lvl().setFlag("clue1_seen");
    g.click("pad.ok_btn");
    EXPECT_TRUE(g.flag("keypad_apply"));
    g.rt.advance(300);
    EXPECT_EQ(g.at("pad")->currentLabel(), "end");
    EXPECT_TRUE(g.at("pad.map")->visible);
    g.go("page1");
    g.go("gates");
    EXPECT_EQ(g.at("pad")->currentLabel(), "end");
}

// The call form: a child button opens it under a flag of its own; the code
// sets what follows it at once and spends its board items; shown again, it
// stands on the code screen, then on "end1".
TEST(BoardCodeLock, PhoneOpensByItsButtonAndRestsWhereItsFlagsSay) {
    Game g(spec(), kPads);
    g.play();
    g.lvl().takeItem("tool");
    g.go("page1");
    g.go("gates");
    g.click("phone");  // the phone itself takes no call
    EXPECT_FALSE(g.flag("call_open"));
    g.click("phone.callbtn");
    EXPECT_TRUE(g.flag("call_open"));
    g.go("page1");
    g.go("gates");
    ASSERT_EQ(g.at("phone")->currentLabel(), "end");
    EXPECT_TRUE(g.at("phone.ok_btn")->buttonMode);
    g.lvl().setFlag("clue1_seen");
    g.rt.textInput("42");
    g.click("phone.ok_btn");
    EXPECT_TRUE(g.flag("phone_apply"));
    EXPECT_TRUE(g.flag("clue2_seen")) << "seen as soon as the code is taken";
    EXPECT_FALSE(g.at("board.tool")->visible);
    g.lvl().setFlag("clue2_seen", false);
    g.go("page1");
    g.go("gates");
    EXPECT_EQ(g.at("phone")->currentLabel(), "end1");
    EXPECT_TRUE(g.flag("clue2_seen"));
}

}  // namespace
