// The typed-code lock: a click opens it to its code screen, where OK
// compares the whole typed text with the code and needs the lock's clues.
#include "tiny.hpp"

using tiny::Game;

namespace {

board::BoardSpec spec() {
    auto s = tiny::spec();
    for (const char* f : {"code_open", "code_apply"}) s.flags.push_back(f);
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

}  // namespace
