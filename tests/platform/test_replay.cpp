// The replay driver's refusal of malformed lines, and each expectation
// failing when what it names is not so.
#include <map>

#include "fixture.hpp"
#include "ql/sound.hpp"
#include "replay.hpp"

namespace {

TEST(ReplayDriver, MalformedWaitsAreRefusedAndTimeStandsStill) {
    qltest::ModuleFixture fx;
    fx.load(qltest::scene(""));
    ql::replay::Driver driver(fx.rt);
    for (const char* line : {"wait", "wait -5", "wait abc", "wait 1e19", "wait 1e300", "wait 4e12", "wait 5 6"}) {
        SCOPED_TRACE(line);
        std::string error;
        const ql::TimeMs before = fx.rt.now();
        EXPECT_FALSE(driver.runLine(line, error));
        EXPECT_NE(error.find("wait"), std::string::npos) << error;
        EXPECT_EQ(fx.rt.now(), before);
    }
    std::string error;
    EXPECT_TRUE(driver.runLine("wait 2500", error)) << error;
    EXPECT_EQ(fx.rt.now(), 2500);
}

// A root that answers flags, as the engines' level roots do.
class FlagRoot : public ql::Clip {
public:
    std::optional<bool> queryFlag(const std::string& name) const override {
        static const std::map<std::string, bool> flags = {{"open", true}, {"shut", false}};
        auto it = flags.find(name);
        return it == flags.end() ? std::nullopt : std::optional<bool>(it->second);
    }
};

// Frame 1 "start" shows box (with its lid) and the hidden shy; frame 2
// "room" places later. Lid is placed only inside Box.
const char* kExpectScene = R"(
  <label frame="1" name="start"/><label frame="2" name="room"/>
  <place name="box" symbol="Box" frames="1" x="10" y="10"/>
  <place name="shy" symbol="Box" frames="1" x="60" y="10" visible="0"/>
  <place name="later" symbol="Box" frames="2" x="10" y="60"/>
  <textfield name="msg" x="0" y="100" w="100" h="20">hi</textfield>)";
const char* kExpectSymbols = R"(<symbol name="Box" w="20" h="20"><place name="lid" symbol="Lid"/></symbol>
  <symbol name="Lid" w="20" h="5"/>)";

TEST(ReplayDriver, EachExpectationFailsWhenItShould) {
    struct Case {
        const char* line;
        const char* failure;  // nullptr: the expectation holds
    };
    const Case cases[] = {
        {"expect label . start", nullptr},
        {"expect label . room", "expected label 'room' on '.', saw 'start'"},
        {"expect label ghost start", "no clip 'ghost'"},
        {"expect frame . 1", nullptr},
        {"expect frame . 2", "expected frame '2' on '.', saw '1'"},
        {"expect visible box.lid", nullptr},
        {"expect visible shy", "it is hidden"},
        {"expect visible later", "no clip 'later'"},
        {"expect visible ghost", "no clip 'ghost'"},
        {"expect hidden shy", nullptr},
        {"expect hidden shy.lid", nullptr},
        {"expect hidden later", nullptr},  // placed, on another frame
        {"expect hidden later.lid", nullptr},
        {"expect hidden box", "it is shown"},
        {"expect hidden ghost", "no such clip"},
        {"expect hidden box.ghost", "no such clip"},
        {"expect hidden later.ghost", "no such clip"},
        {"expect hidden lid", "no such clip"},  // only inside Box
        {"expect text msg \"hi\"", nullptr},
        {"expect text msg \"ho\"", "expected text \"ho\" in 'msg', saw \"hi\""},
        {"expect text box \"hi\"", "not a text field"},
        {"expect flag open", nullptr},
        {"expect flag shut false", nullptr},
        {"expect flag shut", "expected flag shut true, saw false"},
        {"expect flag open false", "expected flag open false, saw true"},
        {"expect flag nope", "no flag 'nope'"},
        {"expect sound ShootingSound", nullptr},
        {"expect sound soundBg", "playing: ShootingSound"},
        {"expect sound ShootingSound 1", nullptr},
        {"expect sound ShootingSound 2", "playing 2 times; playing: ShootingSound"},
        {"expect sound soundBg 0", nullptr},
        {"expect sound ShootingSound x", "use expect sound CLASS [COUNT]"},
        {"expect log \"hello there\"", nullptr},
        {"expect log \"goodbye\"", "expected a log line"},
        {"expect colour box red", "unknown expectation"},
    };
    qltest::ModuleFixture fx;
    fx.def.cls<FlagRoot>("T");
    fx.def.onCreate = [](ql::Module& m) { m.ext<ql::SoundLibrary>().add("ShootingSound", ql::SoundRecipe::click()); };
    auto audio = std::make_shared<ql::RecordingBackend>(fx.rt.scheduler());
    fx.rt.setService(std::make_shared<ql::SoundSystem>(fx.rt, audio));
    ql::Clip* root = fx.load(qltest::scene(kExpectScene, kExpectSymbols, "T", 2));
    ASSERT_TRUE(root);
    root->stop();
    ql::replay::Driver driver(fx.rt);
    driver.setRoot(fx.module->rootShared());
    ql::logLine("hello there");
    ql::playSound(*root, "ShootingSound");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_EQ(driver.runLine(c.line, error), c.failure == nullptr) << error;
        if (c.failure) {
            EXPECT_NE(error.find(c.failure), std::string::npos) << error;
        }
    }
}

}  // namespace
