// Loading modules, text and pictures: success, progress and every error.
#include <filesystem>
#include <fstream>

#include "fixture.hpp"
#include "ql/render.hpp"

namespace fs = std::filesystem;

namespace {

struct LoaderTest : ::testing::Test {
    fs::path dir;
    std::unique_ptr<ql::Runtime> rt;
    std::shared_ptr<ql::Clip> owner;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ql-loader-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "content" / "sub");
        ql::RuntimeConfig cfg;
        cfg.contentDir = (dir / "content").string();
        rt = std::make_unique<ql::Runtime>(cfg);
        ql::ModuleDef def;
        def.name = "Good";
        rt->registry().add(def);
        owner = std::make_shared<ql::Clip>();
        rt->stage().addChild(owner);
    }
    void TearDown() override {
        owner.reset();
        rt.reset();
        fs::remove_all(dir);
    }
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream(dir / "content" / rel, std::ios::binary) << bytes;
    }
    struct Result {
        std::string error;
        std::shared_ptr<ql::Module> module;
        std::string text;
        bool gotText = false;
        std::vector<std::pair<size_t, size_t>> progress;
    };
    Result loadModule(const std::string& path) {
        Result r;
        ql::LoadEvents ev;
        ev.error = [&](const std::string& e) { r.error = e.empty() ? "?" : e; };
        ev.module = [&](std::shared_ptr<ql::Module> m) { r.module = m; };
        ev.progress = [&](size_t a, size_t b) { r.progress.push_back({a, b}); };
        auto req = ql::loadModule(owner.get(), path, ev);
        EXPECT_TRUE(r.error.empty() && !r.module) << "nothing may arrive inside the call";
        rt->advance(100);
        return r;
    }
};

const char* kGood = R"(<scene module="Good" root="Main"><symbol name="Main" frames="3"><label frame="1" name="start"/></symbol></scene>)";

TEST_F(LoaderTest, LoadsAModuleInChunksWithProgressOnItsFirstFrame) {
    std::string big = kGood;
    big.insert(big.find("<symbol"), std::string(100000, ' '));
    write("sub/level.scn", "\xEF\xBB\xBF" + big);
    auto r = loadModule("sub/level.scn");
    ASSERT_TRUE(r.module) << r.error;
    EXPECT_EQ(r.module->root()->currentFrame(), 1);
    EXPECT_EQ(r.module->root()->currentLabel(), "start");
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
    fs::create_directories(dir / "content" / "adir.scn");
    fs::create_directories(dir / "outside");
    std::ofstream(dir / "outside" / "x.scn") << kGood;
    fs::create_symlink(dir / "outside" / "x.scn", dir / "content" / "link.scn");
    // A folder beside the content folder whose name starts like it.
    fs::create_directories(dir / "content-old");
    std::ofstream(dir / "content-old" / "x.scn") << kGood;
    fs::create_symlink(dir / "content-old", dir / "content" / "old");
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

TEST_F(LoaderTest, ScenePicturesAreReadFromTheSceneFolderOnly) {
    // A 1 x 1 PNG, written by the renderer's own writer.
    ql::Image dot;
    dot.width = dot.height = 1;
    dot.stride = 4;
    dot.pixels = {0, 0, 255, 255};
    ASSERT_TRUE(ql::writePng(dot, (dir / "content" / "sub" / "dot.png").string()));
    ASSERT_TRUE(ql::writePng(dot, (dir / "outside.png").string()));
    write("sub/pics.scn", R"(<scene module="Good" root="Main"><symbol name="Main"><art>
        <image src="dot.png" x="0" y="0" w="10" h="10"/><image src="../../outside.png" x="0" y="0" w="10" h="10"/>
        <image src="missing.png" x="0" y="0" w="10" h="10"/></art></symbol></scene>)");
    ql::LogCapture cap;
    auto r = loadModule("sub/pics.scn");
    ASSERT_TRUE(r.module) << r.error;
    auto& shapes = r.module->scene().find("Main")->art[0].shapes;
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_TRUE(shapes[0].image);
    EXPECT_FALSE(shapes[1].image);
    EXPECT_FALSE(shapes[2].image);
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
        ql::loadText(owner.get(), path, ev);
        rt->advance(10);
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
        auto menu = ql::moduleFromBytes(*rt, kGood, error);
        ASSERT_TRUE(menu) << error;
        rt->stage().addChild(menu->rootShared());
        ql::Clip* from = menu->root()->addChild(std::make_shared<ql::Clip>());
        int calls = 0;
        ql::LoadEvents ev;
        ev.progress = [&](size_t, size_t) {
            if (c.unloadOwnersModule) rt->unload(*menu);
            else from->removeFromParent();
        };
        ev.text = [&](const std::string&) { ++calls; };
        ev.module = [&](std::shared_ptr<ql::Module>) { ++calls; };
        ev.error = [&](const std::string&) { ++calls; };
        auto req = std::string(c.path) == "a.txt" ? ql::loadText(from, c.path, ev) : ql::loadModule(from, c.path, ev);
        rt->advance(100);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(req->active());
        rt->unload(*menu);
    }
}

TEST_F(LoaderTest, CancelledRequestsStaySilent) {
    write("a.txt", "x");
    bool called = false;
    ql::LoadEvents ev;
    ev.text = [&](const std::string&) { called = true; };
    auto req = ql::loadText(owner.get(), "a.txt", ev);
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
    for (auto c : {Case{"Thumb/1.png", true}, Case{"a/./b", true}, Case{"a/../b", true}, Case{"", false},
                   Case{"/abs", false}, Case{"..", false}, Case{"a/../../b", false}, Case{"\\\\server", false}}) {
        EXPECT_EQ(ql::resolveContentPath("/tmp/base", c.rel, out, why), c.ok) << c.rel << " " << why;
        EXPECT_EQ(ql::resolveContentPath("/tmp/base/", c.rel, out, why), c.ok) << c.rel << " (trailing slash) " << why;
    }
}

}  // namespace
