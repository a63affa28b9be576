/*
 * Writes content files to disk, starts a runtime on them, and finds and presses clips on its
 * stage. A test publishes its files first, then launches, and only then uses the lookups and
 * pointer helpers, because these read the runtime that launching creates. Lookups walk the stage
 * afresh on each call, so they follow the app as modules come and go. Time moves only when a
 * helper or a test advances the runtime.
 */
#include "host_fixture.hpp"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <fstream>

#include "host/app.hpp"
#include "host/host.hpp"
#include "ql/loader.hpp"
#include "ql/render.hpp"
#include "test_levels.hpp"

namespace fs = std::filesystem;

namespace {

// Escapes one input character at a time, so an ampersand it has just written is not escaped again.
std::string attr(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '&') out += "&amp;";
        else if (ch == '<') out += "&lt;";
        else if (ch == '"') out += "&quot;";
        else out += ch;
    }
    return out;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed read
// marks the test as failed, but the caller goes on with whatever bytes hold.
std::string readOrFail(const fs::path& p) {
    std::string bytes;
    EXPECT_TRUE(ql::readFile(p.string(), bytes)) << p;
    return bytes;
}

}  // namespace

std::vector<CatalogueRow> numberedRows(int count) {
    std::vector<CatalogueRow> rows;
    for (int n = 1; n <= count; ++n) {
        char path[32];
        // The file number is padded to two digits while title and thumbnail are not: row 7 gives
        // "Level 7", "Thumb/7.png" and "Quenlow - 07.scn".
        std::snprintf(path, sizeof path, "Quenlow - %02d.scn", n);
        rows.push_back({"Level " + std::to_string(n), "Thumb/" + std::to_string(n) + ".png", path});
    }
    return rows;
}

std::string catalogueXml(const std::vector<CatalogueRow>& rows) {
    // The text starts with a UTF-8 byte order mark, so whatever reads the catalogue has to accept
    // one.
    std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Product>\n  <Level>\n";
    int id = 0;
    for (auto& r : rows)
        xml += "    <Layer Id=\"" + std::to_string(++id) + "\" Title=\"" + attr(r.title) + "\" Thumb=\"" + attr(r.thumb) +
               "\" pathSWF=\"" + attr(r.path) + "\"/>\n";
    return xml + "  </Level>\n</Product>\n";
}

HostTest::HostTest() {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together with the process id keep tests that run side by side out of
    // each other's folders. Parameterised names contain a slash, which would otherwise add a
    // folder level.
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    appDir = fs::temp_directory_path() / ("ql-host-" + std::to_string(getpid()) + "-" + name);
    // A process id can come round again, so leftovers under the same name are cleared first.
    fs::remove_all(appDir);
    fs::create_directories(appDir / "Publish" / "Thumb");
    // The probe outlives a single test, so its counts must start from zero here.
    testLevelProbe() = {};
}

HostTest::~HostTest() {
    // The runtime goes before its folder does, so nothing still running can look for files that
    // are gone. The error code overload keeps a failed removal from throwing out of the
    // destructor.
    rt_.reset();
    std::error_code ec;
    fs::remove_all(appDir, ec);
}

void HostTest::writeFile(const std::string& rel, const std::string& bytes) {
    fs::path p = appDir / rel;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // method returns.
    std::ofstream(p, std::ios::binary) << bytes;
}

void HostTest::publishMenu() { writeFile("Publish/Pellmoor.scn", readOrFail(fs::path(QL_SOURCE_DIR) / "host/Pellmoor.scn")); }

void HostTest::publishCatalogue(const std::vector<CatalogueRow>& rows) { writeFile("Publish/Product.xml", catalogueXml(rows)); }

void HostTest::publishLevel(const std::string& file, const std::string& scene, size_t minBytes) {
    std::string bytes = readOrFail(fs::path(QL_TEST_DATA) / "host" / scene);
    // The comment marks add 8 bytes to the dots, so a padded file ends up 8 over the minimum: a
    // 1000-byte scene grown to 100000 gets 99000 dots and comes to 100008.
    if (bytes.size() < minBytes) bytes += "<!--" + std::string(minBytes - bytes.size(), '.') + "-->\n";
    writeFile("Publish/" + file, bytes);
}

void HostTest::publishThumb(const std::string& rel) {
    ql::Image img;
    img.width = 50;
    img.height = 30;
    img.stride = img.width * 4;
    // 50 by 30 pixels at 4 bytes each is 6000 bytes, all 0xff, so the order of the channels makes
    // no difference.
    img.pixels.assign(size_t(img.stride * img.height), 0xff);
    fs::create_directories((appDir / "Publish" / rel).parent_path());
    ASSERT_TRUE(ql::writePng(img, (appDir / "Publish" / rel).string()));
}

void HostTest::publishTestApp() {
    publishMenu();
    // Row 1 opens the plain level, rows 2 and 9 the level with gameMc; the
    // other rows name files that do not exist.
    auto rows = numberedRows(32);
    // Index 8 is row 9, the first on the second page, which gives tests a level that opens after
    // turning a page.
    rows[8].path = "Quenlow - 02.scn";
    publishCatalogue(rows);
    publishLevel("Quenlow - 01.scn", "LevelPlain.scn", 100000);
    publishLevel("Quenlow - 02.scn", "LevelGame.scn");
    publishThumb("Thumb/1.png");
    publishThumb("Thumb/2.png");
}

void HostTest::makeRuntime() {
    ql::RuntimeConfig cfg;
    cfg.contentDir = appDir.string();
    rt_ = std::make_unique<ql::Runtime>(cfg);
    rt_->setService(std::make_shared<ql::SoundSystem>(*rt_, std::make_shared<ql::RecordingBackend>(rt_->scheduler())));
    // Settings of our own, so the environment cannot change a test.
    ql::AdSettings ids;
    ids.publisherId = "pub-test";
    ids.bannerUnitId = "banner-test";
    ids.interstitialUnitId = "full-test";
    rt_->setService(std::make_shared<ql::AdSettings>(ids));
    registerHostTestLevels(rt_->registry());
}

void HostTest::launchApp(std::shared_ptr<ql::AdService> ads) {
    // A test may call makeRuntime itself to adjust the runtime before launching; that one is then
    // kept.
    if (!rt_) makeRuntime();
    if (ads) rt_->setService(ads);
    host::AppOptions options;
    // The shell scene is read from the source tree, while the content it loads comes from the
    // scratch folder.
    options.shellScene = (fs::path(QL_SOURCE_DIR) / "host/Tavisk.scn").string();
    std::string error;
    ASSERT_TRUE(host::startApp(*rt_, options, error)) << error;
}

namespace {
// A failed ASSERT leaves only this function, so the caller carries on without the module. The base
// folder is set before the root joins the stage, so code that runs on joining already sees it.
void launchFile(ql::Runtime& rt, const fs::path& file, const fs::path& base) {
    std::string error;
    auto m = ql::moduleFromBytes(rt, ql::stripBom(readOrFail(file)), error);
    ASSERT_TRUE(m) << error;
    m->baseDir = base.string();
    rt.stage().addChild(m->rootShared());
}
}  // namespace

void HostTest::launchShellAlone() {
    if (!rt_) makeRuntime();
    // These launches bypass startApp, so the host's code has to be registered here before its
    // scene is built.
    registerHost(rt_->registry());
    launchFile(*rt_, fs::path(QL_SOURCE_DIR) / "host/Tavisk.scn", appDir);
}

void HostTest::launchMenuAlone() {
    if (!rt_) makeRuntime();
    registerHost(rt_->registry());
    launchFile(*rt_, appDir / "Publish/Pellmoor.scn", appDir / "Publish");
}

namespace {
// Searches depth first, parent before children, and returns the first match. Comparing with the
// module's root keeps an ordinary clip inside a module from being taken for the module itself.
ql::Clip* findRoot(ql::Clip& c, const std::function<bool(const std::string&)>& want) {
    if (ql::Module* m = c.module(); m && m->root() == &c && want(m->name())) return &c;
    for (auto& ch : c.children())
        if (ql::Clip* f = findRoot(*ch, want)) return f;
    return nullptr;
}
}  // namespace

host::Pellmoor* HostTest::menu() const {
    return dynamic_cast<host::Pellmoor*>(findRoot(rt_->stage(), [](const std::string& n) { return n == "Pellmoor"; }));
}

ql::Clip* HostTest::level() const {
    // Whatever module is neither the menu nor the shell counts as the level, so new test levels
    // need no change here.
    return findRoot(rt_->stage(), [](const std::string& n) { return n != "Pellmoor" && n != "Tavisk"; });
}

ql::Clip* HostTest::menuClip(const std::string& path) const {
    host::Pellmoor* m = menu();
    return m ? m->find(path) : nullptr;
}

ql::RecordingBackend& HostTest::sound() const {
    // The cast to a reference throws if the backend is not the recording one.
    return dynamic_cast<ql::RecordingBackend&>(rt_->service<ql::SoundSystem>()->backend());
}

void HostTest::click(ql::Clip* c) {
    tap(c);
    // Runs even when tap failed on a null clip, since that ASSERT returns from tap alone.
    advance(50);
}

void HostTest::tap(ql::Clip* c) {
    ASSERT_TRUE(c);
    ql::Rect b = c->stageBounds();
    // A clip at x 100 and 40 wide is pressed at x 120. Only the point reaches the runtime, so a
    // clip lying over the centre may take the press instead.
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    rt_->pointerMove(x, y);
    rt_->pointerDown(x, y);
    rt_->pointerUp(x, y);
}

void HostTest::clickAt(double x, double y) {
    rt_->pointerMove(x, y);
    rt_->pointerDown(x, y);
    rt_->pointerUp(x, y);
    advance(50);
}

void HostTest::toMenuScreen() {
    advance(5200);
    ASSERT_TRUE(menu());
    ASSERT_EQ(menu()->currentLabel(), "start");
    click("continue_btn");
    ASSERT_EQ(menu()->currentLabel(), "menu");
}

void HostTest::pressIcon(int row) {
    ql::Clip* cont = menuClip("PanelMc.Cont");
    ASSERT_TRUE(cont);
    // The container holds the rows of all pages, so row 9 is child 8 whichever page shows. Turn to
    // the right page first, or the press lands outside the visible part.
    ASSERT_LT(row - 1, cont->numChildren());
    click(cont->childAt(row - 1));
}

int HostTest::logIndex(const std::string& text) const {
    const auto& lines = log.lines();
    // Matches part of a line and stops at the first hit. Clear the log beforehand to look only at
    // what a later step wrote.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return int(i);
    return -1;
}
