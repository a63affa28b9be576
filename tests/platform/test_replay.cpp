// The replay driver's refusal of malformed lines, each expectation failing
// when what it names is not so, scripts failing on an engine fault, and the
// session's scratch save folder and file size cap.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "fixture.hpp"
#include "ql/loader.hpp"
#include "ql/sound.hpp"
#include "ql/store.hpp"
#include "replay.hpp"
#include "session.hpp"

namespace {

// Feeds replay lines and whole scripts to a driver over small in-memory scenes and checks the
// returned bool, the error text and the runtime's clock. Tests that address clips load a scene,
// build the driver on the fixture's runtime, hand it the module's root and then run lines. Two
// tables pair a line with a piece of the error it must give, matched as a substring so the rest of
// the wording may change. The last two tests work with real temp folders and the process
// environment, and put both back when they finish.
TEST(ReplayDriver, MalformedWaitsAreRefusedAndTimeStandsStill) {
    qltest::ModuleFixture fx;
    fx.load(qltest::scene(""));
    ql::replay::Driver driver(fx.rt);
    // Covers a missing amount, a negative one, a word, two numbers past the signed 64-bit range
    // (about 9.2e18), and a word too many. 4e12 would fit in 64 bits and must still be refused.
    for (const char* line : {"wait", "wait -5", "wait abc", "wait 1e19", "wait 1e300", "wait 4e12", "wait 5 6"}) {
        SCOPED_TRACE(line);
        std::string error;
        // Read afresh for each line, so a line that moves the clock is blamed itself and not the
        // ones after it.
        const ql::TimeMs before = fx.rt.now();
        EXPECT_FALSE(driver.runLine(line, error));
        EXPECT_NE(error.find("wait"), std::string::npos) << error;
        EXPECT_EQ(fx.rt.now(), before);
    }
    // A good line after the refusals shows the driver still works. The clock must read exactly
    // 2500, which also proves that nothing was added to it before.
    std::string error;
    EXPECT_TRUE(driver.runLine("wait 2500", error)) << error;
    EXPECT_EQ(fx.rt.now(), 2500);
}

// A root that answers flags, as the engines' level roots do.
class FlagRoot : public ql::Clip {
public:
    // Three answers are possible, and the driver words them apart: asking for "shut" says it saw
    // false, while "nope" is reported as no flag at all. Returning false for an unknown name would
    // hide a typo.
    std::optional<bool> queryFlag(const std::string& name) const override {
        static const std::map<std::string, bool> flags = {{"open", true}, {"shut", false}};
        auto it = flags.find(name);
        // The bool is wrapped because nullopt and a plain bool have no common type for the
        // conditional operator.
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
// box, shy and later are all of symbol Box, so each brings its own lid. That gives the table
// nested paths under a shown, a hidden and a not yet placed parent.
const char* kExpectSymbols = R"(<symbol name="Box" w="20" h="20"><place name="lid" symbol="Lid"/></symbol>
  <symbol name="Lid" w="20" h="5"/>)";

TEST(ReplayDriver, EachExpectationFailsWhenItShould) {
    struct Case {
        const char* line;
        const char* failure;  // nullptr: the expectation holds
    };
    // A clip counts as hidden when it or its parent is invisible, or when the scene places it on
    // another frame. A name that the scene places nowhere fails instead, so a mistyped path cannot
    // pass "expect hidden". All cases share one driver and one scene, so they must not change
    // state.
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
        {"expect flag open true", nullptr},
        {"expect flag shut false", nullptr},
        {"expect flag shut False", "use expect flag NAME [true|false]"},
        {"expect flag open yes", "use expect flag NAME [true|false]"},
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
    // Binds the root's class name, the same "T" given to the scene below, to FlagRoot. It has to
    // come before the load, which creates the root.
    fx.def.cls<FlagRoot>("T");
    // Only ShootingSound is registered. soundBg is in no library here, and "expect sound soundBg
    // 0" still holds, because zero playing is a valid count.
    fx.def.onCreate = [](ql::Module& m) { m.ext<ql::SoundLibrary>().add("ShootingSound", ql::SoundRecipe::click()); };
    auto audio = std::make_shared<ql::RecordingBackend>(fx.rt.scheduler());
    fx.rt.setService(std::make_shared<ql::SoundSystem>(fx.rt, audio));
    ql::Clip* root = fx.load(qltest::scene(kExpectScene, kExpectSymbols, "T", 2));
    ASSERT_TRUE(root);
    // Holds the timeline on frame 1. On frame 2 the label, the frame number and the visibility of
    // box and later would all differ from the table.
    root->stop();
    ql::replay::Driver driver(fx.rt);
    driver.setRoot(fx.module->rootShared());
    // This line and the sound started below are what the log and sound expectations look for, so
    // both must be in place before the table runs. The sound is started once: a count of 1 holds
    // and a count of 2 fails.
    ql::logLine("hello there");
    ql::playSound(*root, "ShootingSound");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        // Compares both ways: a line without a failure text must succeed, and one with a text must
        // be refused.
        EXPECT_EQ(driver.runLine(c.line, error), c.failure == nullptr) << error;
        if (c.failure) {
            EXPECT_NE(error.find(c.failure), std::string::npos) << error;
        }
    }
}

// Every verb refuses words it does not take, and a refused line does nothing.
TEST(ReplayDriver, MalformedLinesOfEveryVerbAreRefused) {
    struct Case {
        const char* line;
        // Must not be null in this table, since it goes straight into find().
        const char* failure;
    };
    // One word after a pointer verb is read as a path, so "move 5" complains of a missing clip,
    // while two words must both be numbers. Frames count from 1, which rules out 0. A screenshot
    // needs a name before .png and may not carry a folder, even with the right extension.
    const Case cases[] = {
        {"click", "use click PATH or click X Y"},
        {"click box shy", "use click PATH or click X Y"},
        {"click 10 20 30", "use click PATH or click X Y"},
        {"click 10 abc", "use click PATH or click X Y"},
        {"press", "use press PATH or press X Y"},
        {"press box now", "use press PATH or press X Y"},
        {"move 5", "no clip '5'"},
        {"move 1 2 3", "use move PATH or move X Y"},
        {"release box", "release: takes no argument"},
        {"drag box", "use 'drag PATH onto PATH'"},
        {"drag box to shy", "use 'drag PATH onto PATH'"},
        {"drag box onto shy later", "use 'drag PATH onto PATH'"},
        {"type", "use type \"TEXT\""},
        {"type a b", "use type \"TEXT\""},
        {"key", "use key NAME"},
        {"key Enter Tab", "use key NAME"},
        {"screenshot", "use screenshot FILE.png"},
        {"screenshot shot.jpg", "use screenshot FILE.png"},
        {"screenshot .png", "use screenshot FILE.png"},
        {"screenshot ../shot.png", "no folder"},
        {"screenshot a.png b.png", "use screenshot FILE.png"},
        {"expect", "expect: what?"},
        {"expect label .", "use expect label PATH VALUE"},
        {"expect label . start extra", "use expect label PATH VALUE"},
        {"expect frame . one", "no frame number"},
        {"expect frame . 0", "no frame number"},
        {"expect frame . 1.5", "no frame number"},
        {"expect visible", "use expect visible PATH"},
        {"expect hidden box shy", "use expect hidden PATH"},
        {"expect text msg", "use expect text PATH"},
        {"expect flag", "use expect flag NAME [true|false]"},
        {"expect flag open true false", "use expect flag NAME [true|false]"},
        {"expect sound", "use expect sound CLASS [COUNT]"},
        {"expect sound soundBg -1", "use expect sound CLASS [COUNT]"},
        {"expect log", "use expect log"},
        {"expect log \"a\" \"b\"", "use expect log"},
        {"fly box", "unknown action 'fly'"},
    };
    qltest::ModuleFixture fx;
    fx.def.cls<FlagRoot>("T");
    ql::Clip* root = fx.load(qltest::scene(kExpectScene, kExpectSymbols, "T", 2));
    ASSERT_TRUE(root);
    root->stop();
    ql::replay::Driver driver(fx.rt);
    driver.setRoot(fx.module->rootShared());
    // Nothing here creates this folder, and it must not exist beforehand: the last check takes its
    // absence as proof that the refused screenshots wrote nothing.
    driver.setScreenshotDir((std::filesystem::temp_directory_path() / "ql-replay-refused").string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const ql::TimeMs before = fx.rt.now();
        EXPECT_FALSE(driver.runLine(c.line, error));
        EXPECT_NE(error.find(c.failure), std::string::npos) << error;
        EXPECT_EQ(fx.rt.now(), before) << "a refused line does nothing";
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "ql-replay-refused"));
}

// A root whose box logs what an engine logs when its data and scene disagree.
class FaultyRoot : public ql::Clip {
public:
    FaultyRoot() {
        // The handlers are attached in a frame script because the constructor runs before the
        // scene's children are placed. Both names must be on frame 1, as child() is used without a
        // check.
        addFrameScript(1, [this] {
            stop();
            // box and shy are the same symbol with the same kind of handler. Only the logged text
            // differs, so that alone decides whether the script fails.
            child("box")->on(ql::Ev::Click, this, "fault", [](ql::Event&) {
                ql::logLine("board: 'sbox' has no socket 'b3'");
            });
            child("shy")->on(ql::Ev::Click, this, "note", [](ql::Event&) { ql::logLine("a note, no fault"); });
        });
    }
};

TEST(ReplayDriver, AScriptFailsOnTheLineThatLogsAnEngineFault) {
    qltest::ModuleFixture fx;
    fx.def.cls<FaultyRoot>("T");
    ASSERT_TRUE(fx.load(qltest::scene(R"(<place name="box" symbol="Box" x="10" y="10"/>
      <place name="shy" symbol="Box" x="60" y="10"/>)",
                                      kExpectSymbols)));
    ql::replay::Driver driver(fx.rt);
    driver.setRoot(fx.module->rootShared());
    std::string error;
    // A handler that logs an ordinary note leaves the script passing and the fault list empty.
    EXPECT_TRUE(driver.runScript("click shy\nwait 10\n", "fine", error)) << error;
    EXPECT_TRUE(driver.faults().empty());
    EXPECT_FALSE(driver.runScript("click shy\nclick box\nwait 10\n", "faulty", error));
    // The error joins the script's name, the line number counted from 1 and the line's text, then
    // the fault. faults() keeps the bare log text without that prefix.
    EXPECT_EQ(error, "faulty:2: click box\n  engine fault: board: 'sbox' has no socket 'b3'");
    EXPECT_EQ(driver.faults(), std::vector<std::string>{"board: 'sbox' has no socket 'b3'"});
}

TEST(ReplaySession, ASceneFileOverTheLoadersCapIsRefusedUnread) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("ql-replay-cap-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The temporary stream closes at the end of this statement, so its text is on disk before
        // the file is resized.
        std::ofstream(dir / "Huge.scn") << "<scene/>";
    }
    // One byte past the cap is the smallest size that must be refused.
    fs::resize_file(dir / "Huge.scn", ql::kMaxLoadBytes + 1);  // sparse: nothing is written
    ql::replay::Session session(dir.string());
    std::string error;
    EXPECT_FALSE(session.startModule("Huge.scn", error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    fs::remove_all(dir);
}

// The tools' runs never touch the player's save: a scratch folder unless
// QL_DATA_DIR names one, each run its own, gone at the end.
TEST(ReplaySession, SavesGoToAScratchFolderUnlessOneIsNamed) {
    namespace fs = std::filesystem;
    const char* was = std::getenv("QL_DATA_DIR");
    // Copied, because changing the environment may invalidate the pointer getenv returned.
    const std::string saved = was ? was : "";
    ::unsetenv("QL_DATA_DIR");
    // Declared outside the block so the paths can still be checked once the scratch objects are
    // destroyed.
    std::string first, second;
    {
        ql::replay::ScratchDataDir a;
        ASSERT_FALSE(a.made().empty());
        first = a.made();
        EXPECT_EQ(std::string(std::getenv("QL_DATA_DIR")), first);
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_EQ(ql::defaultDataDir(), first);
        // Leaves a file behind, so the cleanup has to remove a folder that is not empty.
        std::ofstream(fs::path(first) / "save.db") << "x";
        ::unsetenv("QL_DATA_DIR");
        // The variable was cleared just before. Otherwise b would find a's folder named there,
        // take it as the caller's choice and make none.
        ql::replay::ScratchDataDir b;
        second = b.made();
        EXPECT_NE(second, first) << "runs side by side share no folder";
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(std::getenv("QL_DATA_DIR"), nullptr);
    ::setenv("QL_DATA_DIR", "/tmp/named-by-the-caller", 1);
    {
        ql::replay::ScratchDataDir named;
        // An empty made() means no folder was created, so there is none to remove and the caller's
        // value stays through destruction.
        EXPECT_TRUE(named.made().empty());
        EXPECT_EQ(std::string(std::getenv("QL_DATA_DIR")), "/tmp/named-by-the-caller");
    }
    EXPECT_EQ(std::string(std::getenv("QL_DATA_DIR")), "/tmp/named-by-the-caller");
    // An empty copy stands for a variable that was unset, or set to nothing. Either way it ends up
    // unset.
    if (saved.empty()) ::unsetenv("QL_DATA_DIR");
    else ::setenv("QL_DATA_DIR", saved.c_str(), 1);
}

}  // namespace
