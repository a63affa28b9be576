// Loading modules, text and pictures: success, progress and every error.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fixture.hpp"
#include "ql/render.hpp"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, runtime and owner clip. Only content/ is given to the runtime as
// its content folder; what a test puts beside it in dir counts as outside but is still removed at
// the end.
struct LoaderTest : ::testing::Test {
    fs::path dir;
    std::unique_ptr<ql::Runtime> rt;
    std::shared_ptr<ql::Clip> owner;
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("ql-loader-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "content" / "sub");
        ql::RuntimeConfig cfg;
        cfg.contentDir = (dir / "content").string();
        rt = std::make_unique<ql::Runtime>(cfg);
        ql::ModuleDef def;
        // The scene files name this module. The definition holds nothing but the name, which is
        // enough for scenes without classes of their own.
        def.name = "Good";
        rt->registry().add(def);
        owner = std::make_shared<ql::Clip>();
        // Loads are made on behalf of a clip in the tree; the later tests take it away to see the
        // load end.
        rt->stage().addChild(owner);
    }
    void TearDown() override {
        // The owner and the runtime go first, so the folder is removed when nothing is left to
        // read from it.
        owner.reset();
        rt.reset();
        fs::remove_all(dir);
    }
    // Binary mode keeps the bytes as given. The stream is a temporary and closes at the end of the
    // statement, so the file is complete on return. The folder in rel must exist already.
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream(dir / "content" / rel, std::ios::binary) << bytes;
    }
    // An empty error means that no error event came. gotText is needed apart from text because an
    // empty file delivers an empty string.
    struct Result {
        std::string error;
        std::shared_ptr<ql::Module> module;
        std::string text;
        bool gotText = false;
        std::vector<std::pair<size_t, size_t>> progress;
    };
    // Runs one load from start to end. The handlers write into the local r by reference, so the
    // load has to finish within the advance() below, before r is returned.
    Result loadModule(const std::string& path) {
        Result r;
        ql::LoadEvents ev;
        // An error event with no text is stored as "?", so that it still counts as an error for
        // the callers that test for empty.
        ev.error = [&](const std::string& e) { r.error = e.empty() ? "?" : e; };
        ev.module = [&](std::shared_ptr<ql::Module> m) { r.module = m; };
        ev.progress = [&](size_t a, size_t b) { r.progress.push_back({a, b}); };
        auto req = ql::loadModule(owner.get(), path, ev);
        EXPECT_TRUE(r.error.empty() && !r.module) << "nothing may arrive inside the call";
        // Time moves only when the test says so, and the load is delivered in here.
        rt->advance(100);
        return r;
    }
};

const char* kGood = R"(<scene module="Good" root="Main"><symbol name="Main" frames="3"><label frame="1" name="start"/></symbol></scene>)";

TEST_F(LoaderTest, LoadsAModuleInChunksWithProgressOnItsFirstFrame) {
    std::string big = kGood;
    // Blanks between two elements change nothing in the scene but make the file too long for one
    // chunk.
    big.insert(big.find("<symbol"), std::string(100000, ' '));
    // The byte order mark in front must be skipped, or the scene would not parse.
    write("sub/level.scn", "\xEF\xBB\xBF" + big);
    auto r = loadModule("sub/level.scn");
    ASSERT_TRUE(r.module) << r.error;
    EXPECT_EQ(r.module->root()->currentFrame(), 1);
    EXPECT_EQ(r.module->root()->currentLabel(), "start");
    // At least three reports show that the file came in pieces; the last one must have the loaded
    // count equal to the total.
    EXPECT_GE(r.progress.size(), 3u);
    EXPECT_EQ(r.progress.back().first, r.progress.back().second);
    EXPECT_EQ(fs::path(r.module->baseDir).filename(), "sub");
}

TEST_F(LoaderTest, EveryBadModuleFileIsAnErrorEvent) {
    write("malformed.scn", "<scene module=\"Good\" root=\"Main\"><symbol");
    write("unregistered.scn", R"(<scene module="Nobody" root="M"><symbol name="M"/></scene>)");
    write("notscene.scn", "<html/>");
    write("empty.scn", "");
    write("noroot.scn", R"(<scene module="Good" root="Missing"><symbol name="M"/></scene>)");
    write("entity.scn", R"(<!DOCTYPE s [<!ENTITY x SYSTEM "file:///etc/passwd">]><scene module="Good" root="M"><symbol name="M">&x;</symbol></scene>)");
    // A folder with a scene's name: the path exists but there is no file to read.
    fs::create_directories(dir / "content" / "adir.scn");
    fs::create_directories(dir / "outside");
    // A good scene, so a refusal can come only from where it lies and not from what it holds.
    std::ofstream(dir / "outside" / "x.scn") << kGood;
    fs::create_symlink(dir / "outside" / "x.scn", dir / "content" / "link.scn");
    // A folder beside the content folder whose name starts like it.
    fs::create_directories(dir / "content-old");
    std::ofstream(dir / "content-old" / "x.scn") << kGood;
    // Comparing the paths as plain text would let this one through, since "content-old" begins
    // with "content". The folder name has to match up to a separator.
    fs::create_symlink(dir / "content-old", dir / "content" / "old");
    // The first six lead to files that are missing or bad, then come a folder and an empty path.
    // The rest point outside content/: by an absolute path, by climbing ("sub/../../outside" goes
    // down one and up two), and through the two links.
    for (auto path : {"missing.scn", "malformed.scn", "unregistered.scn", "notscene.scn", "empty.scn", "noroot.scn",
                      "adir.scn", "", "/etc/passwd", "../outside/x.scn", "sub/../../outside/x.scn", "link.scn",
                      "old/x.scn"}) {
        auto r = loadModule(path);
        EXPECT_FALSE(r.module) << path;
        EXPECT_FALSE(r.error.empty()) << path;
    }
    // The entity is not expanded: either an error or a module without the file's text.
    auto r = loadModule("entity.scn");
    EXPECT_EQ(r.error.find("root:"), std::string::npos);
}

// A number that means nothing, or so much that drawing it overflows, refuses
// the file with one error naming the attribute; numbers within reason are
// read as written.
TEST(SceneNumbers, OutOfRangeValuesRefuseTheFileNamingTheAttribute) {
    // The three strings are pasted into one scene file, so a case fills in just the place where
    // its number goes.
    struct Case {
        const char* scene;  // attributes of <scene>
        const char* main;   // attributes of the symbol Main
        const char* body;   // inside Main
        const char* refused;  // "" : accepted; else the attribute named
    };
    // "nan" and "inf" are forms that strtod would accept, so they have to be refused by a check of
    // their own. "12px" shows that a number followed by other text is refused too. Limits differ
    // by attribute: a negative sx mirrors the clip and is fine, while a negative w or size is not.
    const Case cases[] = {
        {"", "", R"(<place name="p" symbol="B" scale="1e300"/>)", "scale="},
        {"", "", R"(<place name="p" symbol="B" sx="nan"/>)", "sx="},
        {"", "", R"(<place name="p" symbol="B" sy="-inf"/>)", "sy="},
        {"", "", R"(<place name="p" symbol="B" x="inf"/>)", "x="},
        {"", "", R"(<place name="p" symbol="B" y="-1e9"/>)", "y="},
        {"", "", R"(<place name="p" symbol="B" x="12px"/>)", "x="},
        {"", "", R"(<place name="p" symbol="B"><key frame="2" scale="1e30"/></place>)", "scale="},
        {"", "", R"(<place name="p" symbol="B"><key frame="nan" x="1"/></place>)", "frame="},
        {"", "", R"(<label frame="1e300" name="far"/>)", "frame="},
        {"", R"(frames="-3")", "", "frames="},
        {"", R"(frames="1e9")", "", "frames="},
        {"", R"(w="-5")", "", "w="},
        {R"(fps="0")", "", "", "fps="},
        {R"(fps="100000")", "", "", "fps="},
        {R"(width="-800")", "", "", "width="},
        {R"(height="nan")", "", "", "height="},
        {"", "", R"(<art><rect x="0" y="0" w="-10" h="5"/></art>)", "w="},
        {"", "", R"(<art><text x="0" y="0" w="10" h="5" size="1e300">A</text></art>)", "size="},
        {"", "", R"(<art><text x="0" y="0" w="10" h="5" size="-4">A</text></art>)", "size="},
        {"", "", R"(<art><poly points="0,0 1e300,5 3,3"/></art>)", "points="},
        {"", "", R"(<art><ellipse x="0" y="0" w="5" h="5" alpha="inf"/></art>)", "alpha="},
        {"", "", R"(<textfield name="t" w="nan"/>)", "w="},
        {"", "", R"(<textfield name="t" max="-1"/>)", "max="},
        // Within reason: a mirror, a label past the last frame, a faint alpha over 1.
        {R"(fps="24" width="800" height="480")", R"(frames="10" w="120")",
         R"(<place name="p" symbol="B" sx="-1" scale="0" x="-470" y="4800" alpha="1.5"/><label frame="40" name="end"/>)"
         R"(<art><text x="0" y="0" w="10" h="5" size="600">A</text></art>)",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + c.main + c.body);
        // Symbol B is defined every time, so a placement of it cannot fail for want of the symbol
        // and the number stays the one thing wrong.
        std::string xml = std::string(R"(<scene module="Good" root="Main" )") + c.scene + R"(><symbol name="Main" )" +
                          c.main + ">" + c.body + R"(</symbol><symbol name="B"/></scene>)";
        std::string error;
        auto scene = ql::parseScene(xml.data(), xml.size(), error);
        // True for the empty string, which marks the case that must be accepted.
        if (!*c.refused) {
            ASSERT_TRUE(scene) << error;
            const ql::Placement& p = scene->find("Main")->placements.at(0);
            // sx wins over scale for its own axis although scale comes later in the tag: scale="0"
            // sets only scaleY.
            EXPECT_EQ(p.scaleX, -1);
            EXPECT_EQ(p.scaleY, 0);
            // Some values are accepted but brought into range: alpha 1.5 becomes 1, the label on
            // frame 40 moves to 10, the last frame, and text size 600 becomes 400.
            EXPECT_EQ(p.alpha, 1);
            EXPECT_EQ(scene->find("Main")->labels.begin()->first, 10);
            EXPECT_EQ(scene->find("Main")->art.at(0).shapes.at(0).size, 400);
            continue;
        }
        EXPECT_FALSE(scene);
        EXPECT_NE(error.find(c.refused), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// Numbers are read to the bit as strtod reads them, in attributes and in point
// lists, whether short plain decimals or the forms only strtod knows; an
// attribute given twice counts with its first value.
TEST(SceneNumbers, ReadToTheBitAsStrtodReadsThem) {
    // Plain decimals short and long, a bare point before or after the digits, leading zeros,
    // exponents, a leading blank and a hexadecimal float (0x1p3 is 8).
    const char* numbers[] = {"0", "-0", "0.1", "0.3", "-12.75", "5.", ".5", "-.25", "999999.99999",
                             "123456.789012345", "654321.0987654321", "0.1234567890123456789",
                             "000000000000000000012.5", "1e3", "2.5E-3", " 4", "0x1p3"};
    for (const char* n : numbers) {
        SCOPED_TRACE(n);
        const std::string v = n;
        // The second x must lose to the first. The point list reads as two points, v,v and 1,v, so
        // each number is tried at the start of the list, after a comma and at its end. For " 4" a
        // blank follows the comma, and that must not split off another point.
        std::string xml = R"(<scene module="Good" root="Main"><symbol name="Main"><place name="p" symbol="B" x=")" + v +
                          R"(" x="7"/><art><poly points=")" + v + "," + v + " 1," + v + R"("/></art></symbol>)" +
                          R"(<symbol name="B"/></scene>)";
        std::string error;
        auto scene = ql::parseScene(xml.data(), xml.size(), error);
        ASSERT_TRUE(scene) << error;
        const double want = std::strtod(n, nullptr);
        // Comparing bit patterns tells -0 from 0, which == does not, and catches an error in the
        // last digit.
        auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
        const ql::Symbol& main = *scene->find("Main");
        EXPECT_EQ(bits(main.placements.at(0).x), bits(want));
        const auto& points = main.art.at(0).shapes.at(0).points;
        // Fatal on failure because the lines below index both points.
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(bits(points[0].x), bits(want));
        EXPECT_EQ(bits(points[0].y), bits(want));
        EXPECT_EQ(bits(points[1].y), bits(want));
    }
}

// Symbols are told by name: each is defined once, and every placement and the
// root name one of the file's, among many.
TEST(SceneSymbols, NamesAreUniqueAndEveryPlacedSymbolExists) {
    std::string many;
    // The formula mixes references forward and back: S0 places S1, defined after it, and S299
    // places S294, defined before it. A name can therefore be checked only once all symbols are
    // known.
    for (int i = 0; i < 300; ++i)
        many += "<symbol name=\"S" + std::to_string(i) + "\"><place symbol=\"S" + std::to_string((i * 7 + 1) % 300) +
                "\"/></symbol>";
    // The second string is the whole error text, or empty for a file that must load. "main" does
    // not stand in for "Main", so names are case-sensitive. S299 is the last of the generated
    // symbols and S300 is one past it.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<symbol name="Main"/><symbol name="B"/><symbol name="Main"/>)", "symbol defined twice: Main"},
        {R"(<symbol name="Main"/><symbol/>)", "symbol without a name"},
        {R"(<symbol name="Main"><place symbol="B"/><place symbol="Gone"/></symbol><symbol name="B"/>)",
         "symbol Main places unknown symbol Gone"},
        {R"(<symbol name="main"/>)", "scene root symbol not found: Main"},
        {many + R"(<symbol name="Main"><place symbol="S299"/></symbol>)", ""},
        {many + R"(<symbol name="Main"><place symbol="S300"/></symbol>)", "symbol Main places unknown symbol S300"},
    };
    for (auto& [symbols, refused] : cases) {
        SCOPED_TRACE(refused);
        std::string xml = R"(<scene module="Good" root="Main">)" + symbols + "</scene>";
        std::string error;
        auto scene = ql::parseScene(xml.data(), xml.size(), error);
        // A scene must come back exactly when no error is expected, and then the error text must
        // be empty as well.
        EXPECT_EQ(bool(scene), !*refused);
        EXPECT_EQ(error, refused);
    }
}

// Refused from its size alone: the loader never reads it.
TEST_F(LoaderTest, AFileOverTheSizeLimitIsRefusedBeforeItIsRead) {
    write("huge.scn", kGood);
    // The limit is 64 * 1024 * 1024 = 67108864 bytes and this is one more. Growing the file fills
    // it with zero bytes after the scene text.
    fs::resize_file(dir / "content" / "huge.scn", (64u << 20) + 1);  // sparse: costs no disk
    auto r = loadModule("huge.scn");
    EXPECT_FALSE(r.module);
    EXPECT_NE(r.error.find("file too large: 'huge.scn'"), std::string::npos) << r.error;
    // No progress report at all shows that no chunk was read.
    EXPECT_TRUE(r.progress.empty());
    // The limit itself is still allowed. The load then fails for another reason, so the test looks
    // only for the absence of "too large".
    fs::resize_file(dir / "content" / "huge.scn", 64u << 20);  // at the limit: read (and found malformed)
    r = loadModule("huge.scn");
    EXPECT_EQ(r.error.find("too large"), std::string::npos) << r.error;
    EXPECT_FALSE(r.progress.empty());
}

TEST_F(LoaderTest, ScenePicturesAreReadFromTheSceneFolderOnly) {
    // A 1 x 1 PNG, written by the renderer's own writer.
    ql::Image dot;
    dot.width = dot.height = 1;
    dot.stride = 4;
    // One pixel of four bytes, which matches the stride of 4.
    dot.pixels = {0, 0, 255, 255};
    ASSERT_TRUE(ql::writePng(dot, (dir / "content" / "sub" / "dot.png").string()));
    // From content/sub the path "../../outside.png" leads exactly here. The picture exists and is
    // well formed, so its refusal must be due to its place.
    ASSERT_TRUE(ql::writePng(dot, (dir / "outside.png").string()));
    write("sub/pics.scn", R"(<scene module="Good" root="Main"><symbol name="Main"><art>
        <image src="dot.png" x="0" y="0" w="10" h="10"/><image src="../../outside.png" x="0" y="0" w="10" h="10"/>
        <image src="missing.png" x="0" y="0" w="10" h="10"/></art></symbol></scene>)");
    // Must be in place before the load, as the messages checked below are written during it.
    ql::LogCapture cap;
    auto r = loadModule("sub/pics.scn");
    // Pictures that cannot be used do not fail the module.
    ASSERT_TRUE(r.module) << r.error;
    auto& shapes = r.module->scene().find("Main")->art[0].shapes;
    // All three shapes stay in the list in file order, and those without a picture have an empty
    // image. Code that draws them has to expect that.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_TRUE(shapes[0].image);
    EXPECT_FALSE(shapes[1].image);
    EXPECT_FALSE(shapes[2].image);
    // Two different messages: one for the path that leaves the folder, one for the file that is
    // not there.
    EXPECT_TRUE(cap.contains("picture refused"));
    EXPECT_TRUE(cap.contains("picture not loaded"));
}

TEST_F(LoaderTest, TextDropsTheByteOrderMarkAndAnEmptyFileReportsZeroTotal) {
    write("a.txt", "\xEF\xBB\xBFhello");
    write("empty.txt", "");
    for (auto [path, want] : {std::pair{"a.txt", "hello"}, std::pair{"empty.txt", ""}}) {
        Result r;
        ql::LoadEvents ev;
        ev.text = [&](const std::string& t) {
            r.text = t;
            r.gotText = true;
        };
        ev.progress = [&](size_t a, size_t b) { r.progress.push_back({a, b}); };
        // The returned request is not kept, and the text must arrive all the same: letting go of
        // it does not cancel the load.
        ql::loadText(owner.get(), path, ev);
        rt->advance(10);
        // For the empty file this is the real check, since the text alone would look the same if
        // no event had come.
        EXPECT_TRUE(r.gotText) << path;
        EXPECT_EQ(r.text, want);
    }
}

TEST_F(LoaderTest, ALoadOfAGoneOwnerOrUnloadedModuleCallsNothing) {
    write("a.txt", "x");
    bool called = false;
    ql::LoadEvents ev;
    ev.text = [&](const std::string&) { called = true; };
    ev.error = [&](const std::string&) { called = true; };
    ql::loadText(owner.get(), "a.txt", ev);
    // Leaving the tree and dropping the fixture's reference come after the load has started but
    // before time moves, so the request is still waiting when its owner goes. Neither text nor
    // error may be reported then.
    owner->removeFromParent();
    owner.reset();
    rt->advance(10);
    EXPECT_FALSE(called);
}

TEST_F(LoaderTest, AProgressHandlerThatTakesTheOwnerAwayEndsTheLoad) {
    write("a.txt", "x");
    write("level.scn", kGood);
    struct Case {
        const char* what;
        const char* path;
        bool unloadOwnersModule;  // else the owner is taken out of the tree
    };
    for (Case c : {Case{"owner removed, text", "a.txt", false}, Case{"owner removed, module", "level.scn", false},
                   Case{"owner's module unloaded, text", "a.txt", true},
                   Case{"owner's module unloaded, module", "level.scn", true}}) {
        SCOPED_TRACE(c.what);
        std::string error;
        // Built from memory, without a load, so that the progress reports below belong to the one
        // request under test.
        auto menu = ql::moduleFromBytes(*rt, kGood, error);
        ASSERT_TRUE(menu) << error;
        rt->stage().addChild(menu->rootShared());
        // The tree holds the clip and from is a plain pointer to it, so it must not be used once
        // the progress handler has taken the clip out.
        ql::Clip* from = menu->root()->addChild(std::make_shared<ql::Clip>());
        int calls = 0;
        ql::LoadEvents ev;
        ev.progress = [&](size_t, size_t) {
            // Runs in the middle of the load, between a read and the final event. The load has to
            // check its owner again after calling the handler.
            if (c.unloadOwnersModule) rt->unload(*menu);
            else from->removeFromParent();
        };
        ev.text = [&](const std::string&) { ++calls; };
        ev.module = [&](std::shared_ptr<ql::Module>) { ++calls; };
        ev.error = [&](const std::string&) { ++calls; };
        auto req = std::string(c.path) == "a.txt" ? ql::loadText(from, c.path, ev) : ql::loadModule(from, c.path, ev);
        rt->advance(100);
        // Not even an error event: for a caller that is gone, the load simply ends.
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(req->active());
        // Clears the menu away for the cases that only removed the clip, so the next one starts
        // without it. In the other two the module is already unloaded, and this is a repeat.
        rt->unload(*menu);
    }
}

TEST_F(LoaderTest, CancelledRequestsStaySilent) {
    write("a.txt", "x");
    bool called = false;
    ql::LoadEvents ev;
    ev.text = [&](const std::string&) { called = true; };
    auto req = ql::loadText(owner.get(), "a.txt", ev);
    // Cancelled before time moves, so the request has delivered nothing yet.
    req->cancel();
    rt->advance(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(req->active());
}

TEST(ContentPath, RefusesEscapes) {
    std::string out, why;
    struct Case {
        const char* rel;
        bool ok;
    };
    // What counts is where the path ends up: "a/../b" stays inside the base and is accepted,
    // "a/../../b" climbs out and is refused. An empty path, an absolute one and one that starts
    // with backslashes are refused as well.
    for (auto c : {Case{"Thumb/1.png", true}, Case{"a/./b", true}, Case{"a/../b", true}, Case{"", false},
                   Case{"/abs", false}, Case{"..", false}, Case{"a/../../b", false}, Case{"\\\\server", false}}) {
        EXPECT_EQ(ql::resolveContentPath("/tmp/base", c.rel, out, why), c.ok) << c.rel << " " << why;
        // A slash at the end of the base folder must not change a single answer.
        EXPECT_EQ(ql::resolveContentPath("/tmp/base/", c.rel, out, why), c.ok) << c.rel << " (trailing slash) " << why;
    }
}

}  // namespace
