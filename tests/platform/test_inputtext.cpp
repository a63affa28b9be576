// Input text fields: typing, backspace, the length limit, characters beyond
// ASCII, focus by press, the replay driver's type and key, and unload.
#include "fixture.hpp"
#include "ql/inputtext.hpp"
#include "replay.hpp"

using qltest::ModuleFixture;
using qltest::scene;

namespace {

// A typed-code lock's screen: code box, a second field, a message field, OK.
const char* kPlaces = R"(
  <textfield name="boxone" x="100" y="100" w="120" h="30" input="1" max="5"></textfield>
  <textfield name="other" x="100" y="200" w="120" h="30" input="1"></textfield>
  <textfield name="resultbox" x="100" y="300" w="200" h="30">message</textfield>
  <place name="ok_btn" symbol="Btn" x="300" y="100"/>)";
const char* kSymbols = R"(<symbol name="Btn"><art><rect x="0" y="0" w="60" h="30" fill="#3a3"/></art></symbol>)";

// The three pointers belong to the loaded scene and must not be used once the module is gone.
struct InputTest : ::testing::Test {
    ModuleFixture fx;
    ql::TextField* boxone = nullptr;
    ql::TextField* other = nullptr;
    ql::TextField* resultbox = nullptr;
    void SetUp() override {
        // resultbox has no input attribute, which makes it the display field among the three.
        fx.load(scene(kPlaces, kSymbols));
        boxone = fx.root()->childAs<ql::TextField>("boxone");
        other = fx.root()->childAs<ql::TextField>("other");
        resultbox = fx.root()->childAs<ql::TextField>("resultbox");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointers without checking them.
        ASSERT_TRUE(boxone && other && resultbox);
    }
};

TEST_F(InputTest, TypedTextWithBackspaceAndLimitReadsBackExactly) {
    struct Case {
        const char* what;
        // 0 means no limit.
        int maxChars;
        std::vector<std::string> input;  // "\b" is a Backspace key
        std::string text;
    };
    // A piece that does not fit is cut, not refused as a whole: with limit 3, "62" and "945" give
    // "629". Text that is over the limit is lost, so in "628", "4", Backspace, "9" the key removes
    // the 8 and not the 4. The characters beyond ASCII take two, three and four bytes, so a limit
    // or a Backspace that worked in bytes would split them.
    const Case cases[] = {
        {"plain", 0, {"629"}, "629"},
        {"blanks kept", 0, {" 6 2 9 "}, " 6 2 9 "},
        {"backspace", 0, {"628", "\b", "9"}, "629"},
        {"backspace past the start", 0, {"6", "\b", "\b", "\b", "86"}, "86"},
        {"in pieces", 0, {"7", "09", "18"}, "70918"},
        {"limit", 3, {"62", "945"}, "629"},
        {"room again after backspace", 3, {"628", "4", "\b", "9"}, "629"},
        {"new lines dropped", 0, {"6\n2\r9"}, "629"},
        {"accents", 0, {"caf\xc3\xa9"}, "caf\xc3\xa9"},
        {"backspace takes a whole character", 0, {"\xe2\x82\xac\xf0\x9f\x94\x91", "\b"}, "\xe2\x82\xac"},
        {"limit counts characters", 2, {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\x91"}, "\xc3\xa9\xe2\x82\xac"},
        {"backspace to empty", 0, {"\xf0\x9f\x94\x91", "\b"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same field serves all cases, so text and limit are set anew each time. The click
        // then finds the field focused already from the second case on, and it must keep the
        // focus.
        other->text.clear();
        other->maxChars = c.maxChars;
        fx.click(other);
        ASSERT_EQ(fx.rt.focus(), other);
        for (auto& in : c.input) {
            // Only an element that is exactly "\b" becomes a key press; anything else goes in as
            // text.
            if (in == "\b") fx.rt.key("Backspace");
            else fx.rt.textInput(in);
        }
        EXPECT_EQ(other->text, c.text);
    }
}

TEST_F(InputTest, PressFocusesAFieldAndPressingElsewhereTakesTheFocusAway) {
    fx.rt.textInput("1");
    EXPECT_EQ(boxone->text, "") << "nothing has the focus yet";
    fx.click(boxone);
    EXPECT_EQ(fx.rt.focus(), boxone);
    fx.rt.textInput("62");
    fx.click(other);
    EXPECT_EQ(fx.rt.focus(), other);
    fx.rt.textInput("x");
    fx.rt.key("Backspace");
    // One more than there is to delete: the first takes the x, the second finds other empty and
    // must not reach back into boxone, which still holds "62".
    fx.rt.key("Backspace");
    fx.click(boxone);
    fx.rt.textInput("9");
    EXPECT_EQ(boxone->text, "629");
    EXPECT_EQ(other->text, "");

    // OK takes the focus: what is typed next goes nowhere, and the code stays.
    fx.click(fx.root()->child("ok_btn"));
    EXPECT_EQ(fx.rt.focus(), nullptr);
    fx.rt.textInput("0");
    // With no focus the key must be ignored as well, or the code would lose its 9.
    fx.rt.key("Backspace");
    EXPECT_EQ(boxone->text, "629");

    // A display field takes neither the press nor typing.
    fx.click(resultbox);
    EXPECT_EQ(fx.rt.focus(), nullptr);
    fx.rt.textInput("!");
    EXPECT_EQ(resultbox->text, "message");
}

TEST_F(InputTest, ReplayTypeAndKeyReachTheFieldThePlayerClicked) {
    ql::replay::Driver driver(fx.rt);
    // The driver needs the root before the script runs, since the script names clips such as
    // boxone by their names in that scene.
    driver.setRoot(fx.module->rootShared());
    std::string error;
    EXPECT_TRUE(driver.runScript("click boxone\n"
                                 "type \"628\"\n"
                                 "key Backspace\n"
                                 "type \"9\"\n"
                                 "expect text boxone \"629\"\n"
                                 "click other\n"
                                 "type \"70918\"\n"
                                 "expect text other \"70918\"\n"
                                 "expect text boxone \"629\"\n",
                                 "lock", error))
        << error;
    // Read straight from the field, so the result does not rest on the driver's own "expect"
    // alone.
    EXPECT_EQ(boxone->text, "629");
}

TEST_F(InputTest, UnloadTakesTheFocusWithTheModule) {
    fx.click(boxone);
    ASSERT_EQ(fx.rt.focus(), boxone);
    fx.rt.unload(*fx.module);
    // Gives up the fixture's hold on the module too. From here on boxone may be gone, so the rest
    // of the test talks to the runtime alone.
    fx.module.reset();
    EXPECT_EQ(fx.rt.focus(), nullptr);
    // Typing after the unload must find no focus and do nothing.
    fx.rt.textInput("629");
    fx.rt.key("Backspace");
}

TEST_F(InputTest, MadeFieldTakesFocusAndItsLimit) {
    // The new field becomes a child of the root, which the pointer is compared with below; the
    // last argument is its character limit.
    ql::TextField* f = ql::makeInputField(*fx.root(), "code", {400, 300, 100, 30}, 4);
    ASSERT_TRUE(f);
    EXPECT_EQ(fx.root()->child("code"), f);
    EXPECT_TRUE(f->input);
    fx.click(f);
    EXPECT_EQ(fx.rt.focus(), f);
    fx.rt.textInput("123456");
    EXPECT_EQ(f->text, "1234");

    struct Case {
        const char* what;
        ql::Rect box;
        int maxChars;
    };
    // Each bad value must give null, exactly one log line and no child left behind under the name.
    // The box has no width in the first case, and the limit is -1 in the second, where 0 would
    // mean no limit.
    for (Case c : {Case{"empty box", {0, 0, 0, 30}, 0}, Case{"negative limit", {0, 0, 100, 30}, -1}}) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the line count starts from zero.
        ql::LogCapture log;
        EXPECT_EQ(ql::makeInputField(*fx.root(), "bad", c.box, c.maxChars), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(fx.root()->child("bad"), nullptr);
    }
}

}  // namespace
