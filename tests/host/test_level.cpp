// Loading a level with progress, the home button over it, quitting it.
#include "host_fixture.hpp"
#include "ql/loader.hpp"
#include "test_levels.hpp"

namespace {

using host::Globals;

TEST(PercentLoaded, RoundsUpAndIsZeroWithoutATotal) {
    struct Case {
        size_t loaded, total;
        int percent;
    };
    // Any started percent counts in full: 1 of 1000 gives 1, and 999 of 1000 already gives 100. A
    // zero total gives 0 whatever has been loaded.
    for (Case c : {Case{0, 0, 0}, Case{5, 0, 0}, Case{0, 100, 0}, Case{1, 100, 1}, Case{1, 1000, 1}, Case{50, 100, 50},
                   Case{999, 1000, 100}, Case{100, 100, 100}, Case{1, 3, 34}, Case{32768, 100000, 33}})
        EXPECT_EQ(host::percentLoaded(c.loaded, c.total), c.percent) << c.loaded << "/" << c.total;
}

// The home button rule over (has gameMc, root label, gameMc label), with
// unlabelled frames taking the label before them.
TEST(HomeButtonRule, HidesOnTitleInstructionsEndAndHelp) {
    // Root frames: 1 start, 2 (start), 3 help, 4 inst, 5 end, 6 page1, 7 (page1).
    // gameMc frames: 1 start, 2 (start), 3 inst, 4 game, 5 end, 6 help.
    const std::string symbols = R"(
      <symbol name="Plain" frames="7">
        <label frame="1" name="start"/><label frame="3" name="help"/><label frame="4" name="inst"/>
        <label frame="5" name="end"/><label frame="6" name="page1"/>
      </symbol>
      <symbol name="WithGame" frames="7">
        <label frame="1" name="start"/><label frame="3" name="help"/><label frame="4" name="inst"/>
        <label frame="5" name="end"/><label frame="6" name="page1"/>
        <place name="gameMc" symbol="Game"/>
      </symbol>
      <symbol name="Game" frames="6">
        <label frame="1" name="start"/><label frame="3" name="inst"/><label frame="4" name="game"/>
        <label frame="5" name="end"/><label frame="6" name="help"/>
      </symbol>)";
    ql::Runtime rt;
    ql::ModuleDef def;
    // The definition carries nothing but a name, which is enough for the scenes below to find
    // their module registered.
    def.name = "HostLabels";
    rt.registry().add(def);
    // Both scenes share the same symbols and differ only in which one is the root.
    auto make = [&](const char* root) {
        std::string error;
        auto m = ql::moduleFromBytes(rt, "<scene module=\"HostLabels\" root=\"" + std::string(root) + "\">" + symbols + "</scene>", error);
        EXPECT_TRUE(m) << error;
        return m;
    };
    // These hold the modules alive while the loop works with plain references to their roots.
    auto plain = make("Plain"), withGame = make("WithGame");
    struct Case {
        bool withGame;
        int rootFrame, gameFrame;
        bool hidden;
    };
    // With gameMc, the root's own "start" no longer hides the button: root frame 1 with gameMc
    // frame 4, "game", shows it. "help" works the other way round: it hides on the root (frame 3)
    // but not in gameMc (frame 6).
    const Case cases[] = {
        // Without gameMc the root's label decides: "start", "inst", "end", "help" hide.
        {false, 1, 0, true}, {false, 2, 0, true}, {false, 3, 0, true}, {false, 4, 0, true},
        {false, 5, 0, true}, {false, 6, 0, false}, {false, 7, 0, false},
        // With gameMc: its "start", "inst" or "end", or the root's "help".
        {true, 6, 1, true}, {true, 6, 2, true}, {true, 6, 3, true}, {true, 6, 4, false},
        {true, 6, 5, true}, {true, 6, 6, false}, {true, 3, 4, true}, {true, 1, 4, false},
        {true, 4, 4, false}, {true, 5, 4, false}, {true, 7, 4, false},
    };
    for (const Case& c : cases) {
        ql::Clip& root = *(c.withGame ? withGame : plain)->root();
        root.gotoAndStop(c.rootFrame);
        // Set after the root, so that moving the root cannot disturb the frame chosen for gameMc.
        if (c.withGame) root.child("gameMc")->gotoAndStop(c.gameFrame);
        EXPECT_EQ(host::hidesHomeButton(root), c.hidden)
            << "gameMc " << c.withGame << ", root frame " << c.rootFrame << ", gameMc frame " << c.gameFrame;
    }
}

class Level : public HostTest {
protected:
    void SetUp() override {
        publishTestApp();
        prepare();
        launchApp();
        toMenuScreen();
    }
    // Runs after the usual files are written and before the runtime exists, so an override can
    // replace any of them before the app reads it.
    virtual void prepare() {}
    ql::Clip* homeBtn() const { return menuClip("homeBtn"); }
    // False also when the button is missing altogether, not only when it is hidden.
    bool homeShown() const { return homeBtn() && homeBtn()->visible; }
    void clickLevel(const std::string& path) {
        ASSERT_TRUE(level());
        click(level()->find(path));
    }
    // Presses the home button and requires the level to be gone and the menu page back. As in
    // other helpers, a failed ASSERT ends only the helper and the calling test continues.
    void quit() {
        click(homeBtn());
        ASSERT_FALSE(level());
        ASSERT_EQ(menu()->currentLabel(), "menu");
    }
};

TEST_F(Level, LoadsWithProgressThenRunsUnderTheHomeButton) {
    const size_t size = std::filesystem::file_size(appDir / "Publish/Quenlow - 01.scn");
    // A tap without the pause, because the 50 ms that click adds would run past the loading steps
    // watched below.
    tap(menuClip("PanelMc.Cont")->childAt(0));
    EXPECT_EQ(menu()->currentLabel(), "init");
    EXPECT_EQ(Globals::of(*menu()).SelectedSWF, "Quenlow - 01.scn");
    std::vector<int> frames = {menuClip("loader_mc")->currentFrame()};
    for (int ms = 0; ms < 20 && menu()->currentLabel() == "init"; ++ms) {
        advance(1);
        // The bar can disappear once loading ends, hence the null check. A frame is noted only
        // when it differs from the last one.
        if (ql::Clip* bar = menuClip("loader_mc"); bar && (frames.empty() || frames.back() != bar->currentFrame()))
            frames.push_back(bar->currentFrame());
    }
    std::vector<int> expected = {1};
    // The file arrives in chunks of 32 KB and the percent is used as the bar's frame. For a file
    // of 100008 bytes the steps 32768, 65536 and 98304 give frames 33, 66 and 99 after the initial
    // 1. The last chunk adds no frame, since the menu then moves on to "game".
    for (size_t got = 32 * 1024; got < size; got += 32 * 1024) expected.push_back(host::percentLoaded(got, size));
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(menu()->currentLabel(), "game");
    EXPECT_GE(logIndex("Globals.SelectedSWF: Quenlow - 01.scn"), 0);
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->parent(), menuClip("ContainerMc"));
    EXPECT_EQ(level()->currentLabel(), "start");
    EXPECT_FALSE(homeShown()) << "hidden from the level's first frame";
}

TEST_F(Level, HomeButtonFollowsAPlainLevelsScreens) {
    pressIcon(1);
    EXPECT_FALSE(homeShown());
    clickLevel("help_btn");
    EXPECT_EQ(level()->currentLabel(), "help");
    EXPECT_FALSE(homeShown());
    clickLevel("back_btn");
    clickLevel("play_btn");
    EXPECT_EQ(level()->currentLabel(), "page1");
    EXPECT_TRUE(homeShown());
    clickLevel("next_btn");
    EXPECT_EQ(level()->currentFrame(), 4);
    EXPECT_TRUE(homeShown()) << "an unlabelled frame takes the label before it";
    clickLevel("win_btn");
    EXPECT_EQ(level()->currentLabel(), "cong");
    EXPECT_TRUE(homeShown()) << "the win screen shows it";
}

TEST_F(Level, QuittingLeavesNothingOfTheLevelRunning) {
    pressIcon(1);
    clickLevel("play_btn");
    clickLevel("key");  // picked up: it follows the pointer
    advance(2500);
    // These checks show that a timer, music, a drag and a pointer handler are really active before
    // quitting. Without them the checks afterwards could pass with nothing to stop.
    ASSERT_EQ(testLevelProbe().ticks, 2);
    ASSERT_EQ(sound().playing(), std::vector<std::string>{"soundBg"});
    ASSERT_TRUE(rt().dragged());
    ASSERT_TRUE(rt().stage().hasAnyHandler(ql::Ev::PointerMove));

    quit();
    // Read after quitting, because the press on the home button itself moves the pointer while the
    // level still listens.
    const int moves = testLevelProbe().stageMoves;
    EXPECT_TRUE(sound().playing().empty());
    EXPECT_EQ(sound().stopAllCalls(), 1);
    EXPECT_FALSE(rt().dragged());
    EXPECT_FALSE(rt().stage().hasAnyHandler(ql::Ev::PointerMove));
    EXPECT_EQ(menuClip("ContainerMc"), nullptr);
    // Expired means that no owner is left: the level is destroyed, not merely taken off the stage.
    EXPECT_TRUE(menu()->swfObj.expired());
    EXPECT_FALSE(menu()->hasAnyHandler(ql::Ev::EnterFrame));
    // Time enough for a surviving timer to tick again, followed by pointer movement that a
    // surviving handler would count.
    advance(5000);
    clickAt(400, 300);
    EXPECT_EQ(testLevelProbe().ticks, 2);
    EXPECT_EQ(testLevelProbe().stageMoves, moves);
}

TEST_F(Level, QuitReturnsToTheSamePageAndTheLevelStartsAfresh) {
    // The left button slides the panel left, which brings up the second page. The 800 ms let the
    // slide finish before an icon is pressed.
    click("left_btn");
    advance(800);
    pressIcon(9);  // row 9, first on page 2, opens the gameMc level
    ASSERT_TRUE(level());
    clickLevel("gameMc.next_btn");
    clickLevel("gameMc.next_btn");
    quit();
    advance(10);
    // Pages are 800 wide, so the second one sits at -800. Both the stored position and the rebuilt
    // panel must agree on it.
    EXPECT_EQ(Globals::of(*menu()).PanelPos, -800);
    EXPECT_EQ(menuClip("PanelMc.Cont")->x, -800);
    // Neither arrow is faded, since the second of four pages has a neighbour on both sides.
    EXPECT_FALSE(menuClip("left_btn")->alpha < 1);
    EXPECT_FALSE(menuClip("right_btn")->alpha < 1);
    // Still 32 after the return: showing the menu again must not add the rows a second time.
    EXPECT_EQ(menuClip("PanelMc.Cont")->numChildren(), 32);

    pressIcon(9);
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->child("gameMc")->currentLabel(), "start");
    // One start for each opening. Together with the "start" label this shows that the second visit
    // got a new level rather than the one left two screens on.
    EXPECT_EQ(testLevelProbe().starts, 2);
}

TEST_F(Level, SecondPressOnTheHomeButtonDoesNothing) {
    pressIcon(1);
    clickLevel("play_btn");
    tap(homeBtn());
    // No time passes between the two taps, so the second comes before the app has had a frame to
    // react. A single stopAll call shows that the quit ran once.
    tap(homeBtn());
    advance(50);
    EXPECT_FALSE(level());
    EXPECT_EQ(sound().stopAllCalls(), 1);
}

// Every file that does not give a level takes the read-error road: back to
// the menu page, which says so, the failure logged, nothing left in the
// container. A level that opens afterwards clears the notice.
struct BadLevelFile {
    // The path goes into the catalogue row as it stands; logged needs to be only a part of the log
    // line.
    const char* path;
    const char* logged;
};
// Entry i goes into row 9 + i, so these eight fill rows 9 to 16, exactly the second page. A ninth
// would land on the third page, where the test does not turn. The path that starts with ".." names
// a file that exists, so it is refused for its form and not for being absent.
const BadLevelFile kBadLevelFiles[] = {
    {"Quenlow - 03.scn", "file not found: 'Quenlow - 03.scn'"},
    {"garbage.scn", "level not loaded: module load failed"},
    {"nobody.scn", "no code registered for module 'NoSuchLevel'"},
    {"menu-again.scn", "module 'Pellmoor' refused"},
    {"", "load refused: empty path"},
    {"/etc/hostname", "load refused: absolute path"},
    {"../Publish/Quenlow - 01.scn", "load refused: path leaves the content folder"},
    {"Quenlow\x07 - 01.scn", "file not found: 'Quenlow\\x07 - 01.scn'"},
};

class BadLevelFiles : public Level {
protected:
    std::string notice() const {
        auto* field = menu()->childAs<ql::TextField>("notice_txt");
        return field ? field->text : "(no notice field)";
    }
    void prepare() override {
        writeFile("Publish/garbage.scn", "\x89PNG not a scene at all");
        writeFile("Publish/nobody.scn", R"(<scene module="NoSuchLevel" root="R"><symbol name="R"/></scene>)");
        // A valid scene whose module has registered code, so the only thing left to refuse is the
        // module's name.
        std::filesystem::copy_file(appDir / "Publish/Pellmoor.scn", appDir / "Publish/menu-again.scn");
        auto rows = numberedRows(32);
        // Starts at index 8, replacing the rows from 9 on. Publishing again overwrites the
        // catalogue that publishTestApp wrote, and row 1 keeps its working level for the end of
        // the test.
        for (size_t i = 0; i < std::size(kBadLevelFiles); ++i) rows[8 + i].path = kBadLevelFiles[i].path;
        publishCatalogue(rows);
    }
};

TEST_F(BadLevelFiles, ReturnToTheSameMenuPage) {
    click("left_btn");
    advance(800);
    for (size_t i = 0; i < std::size(kBadLevelFiles); ++i) {
        SCOPED_TRACE(kBadLevelFiles[i].path);
        // Emptied for each file, so the log checks below cannot be met by lines from an earlier
        // press.
        log.clear();
        pressIcon(int(9 + i));
        EXPECT_EQ(menu()->currentLabel(), "menu");
        EXPECT_FALSE(level());
        EXPECT_EQ(Globals::of(*menu()).PanelPos, -800);
        EXPECT_GE(logIndex("Globals.SelectedSWF: "), 0);
        EXPECT_GE(logIndex(kBadLevelFiles[i].logged), 0);
        // The control character from the last path may appear in the log only in its escaped form,
        // never as the raw byte.
        for (auto& line : log.lines()) EXPECT_EQ(line.find('\x07'), std::string::npos);
        EXPECT_EQ(notice(), host::kLevelUnopened);
        advance(10);
    }
    EXPECT_EQ(menuClip("PanelMc.Cont")->numChildren(), 32) << "the menu works on";
    // The right button leads back to the first page, where row 1 opens a real level.
    click("right_btn");
    advance(800);
    pressIcon(1);
    ASSERT_TRUE(level());
    clickLevel("play_btn");
    // The notice belongs to the menu page, so the test quits the level to see that opening it
    // cleared the text.
    tap(homeBtn());
    advance(50);
    EXPECT_EQ(menu()->currentLabel(), "menu");
    EXPECT_EQ(notice(), "");
}

}  // namespace
