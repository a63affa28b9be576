// The menu: start-up, catalogue, loading animation, start screen, paging,
// thumbnails.
#include <cmath>
#include <random>

#include "host_fixture.hpp"
#include "ql/render.hpp"

namespace {

using host::Globals;

// Only the menu is published here. Each test publishes the catalogue and thumbnails it needs
// before it launches, because the catalogue is read 1 ms after the menu shows.
class Menu : public HostTest {
protected:
    void SetUp() override { publishMenu(); }
    // The container's child order is taken as row order, so row n is icons()[n - 1]. A missing
    // container also gives an empty list. The pointers are good only while the menu screen stays
    // open, since going home removes the icons.
    std::vector<ql::Clip*> icons() const {
        std::vector<ql::Clip*> out;
        if (ql::Clip* cont = menuClip("PanelMc.Cont"))
            for (auto& c : cont->children()) out.push_back(c.get());
        return out;
    }
    // An arrow is dimmed only when it is both faded and deaf to the mouse, itself and through its
    // children. A missing arrow counts as not dimmed, so a check that expects false does not prove
    // that the arrow exists.
    bool dimmed(const std::string& arrow) const {
        ql::Clip* c = menuClip(arrow);
        return c && c->alpha < 0.5 && !c->mouseEnabled && !c->mouseChildren;
    }
    ql::Clip* cont() const { return menuClip("PanelMc.Cont"); }
    // Dereferences menu(), so the menu must have loaded before this is called.
    Globals& globals() const { return Globals::of(*menu()); }
};

TEST_F(Menu, StartUpLogsInOrderAndTheAnimationWaitsForTheCatalogue) {
    publishCatalogue(numberedRows(32));
    launchApp();
    // Lets the menu appear without moving the clock, so the state before the 1 ms catalogue
    // request can be seen.
    advance(0);
    ASSERT_TRUE(menu());
    ql::Clip* anim = menuClip("LoaderMc");
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(globals().ProductXML);

    advance(1);  // the catalogue is asked for 1 ms after the menu shows
    EXPECT_TRUE(globals().ProductXML);
    EXPECT_TRUE(anim->isPlaying());
    // 119 frames at 24 per second take about 4958 ms. At 4901 ms the menu must still be on frame
    // 1, and at 5001 ms it must have reached the start screen.
    advance(4900);
    EXPECT_EQ(menu()->currentFrame(), 1) << "119 frames at 24 per second";
    advance(100);
    EXPECT_EQ(menu()->currentLabel(), "start");
    EXPECT_EQ(globals().LastPage, "start");

    std::vector<int> order;
    // The menu's first frame runs as it is made, before the shell places it.
    for (const char* line : {"Adverts Supported:       false", "Adverts Version:         none",
                             "policy file crossdomain.xml", "Shell Complete: Pellmoor", "loader completed"})
        order.push_back(logIndex(line));
    for (size_t i = 0; i < order.size(); ++i) {
        // The order check alone is not enough: a missing line has index -1, which would pass as
        // coming before any line that was found.
        EXPECT_GE(order[i], 0) << i;
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << i;
        }
    }
}

// A catalogue that cannot be used is logged in one line; loading goes on to
// the start screen, and the menu holds no icons and says why. A catalogue
// without rows is a usable one.
TEST_F(Menu, CatalogueFailuresGoOnToAMenuThatSaysSo) {
    struct Case {
        const char* name;
        const char* text;    // nullptr: no file
        const char* logged;  // nullptr: a usable catalogue
    };
    for (Case c : {Case{"missing", nullptr, "text not loaded: file not found: 'Product.xml'"},
                   Case{"empty", "", "Product.xml is empty"},
                   Case{"bom only", "\xEF\xBB\xBF", "Product.xml is empty"},
                   Case{"malformed", "<Product><Level><Layer Title=\"x\"></Level>", "is not well-formed"},
                   Case{"not xml", "Level 1, Level 2", "is not well-formed"},
                   Case{"no rows", "<Product><Level/></Product>", nullptr}}) {
        SCOPED_TRACE(c.name);
        // The folder is shared by all the cases, so the file of the case before has to go first.
        // The new runtime and the cleared log then make the count of one line belong to this case
        // alone.
        std::filesystem::remove(appDir / "Publish/Product.xml");
        if (c.text) writeFile("Publish/Product.xml", c.text);
        makeRuntime();
        log.clear();
        launchMenuAlone();
        toMenuScreen();
        // ProductXML is set only for a usable catalogue, and the one without rows counts as
        // usable: it has no icons, but no notice either.
        EXPECT_EQ(bool(globals().ProductXML), c.logged == nullptr);
        if (c.logged) {
            EXPECT_EQ(log.count(c.logged), 1u);
        }
        advance(10);
        EXPECT_TRUE(icons().empty());
        auto* notice = menu()->childAs<ql::TextField>("notice_txt");
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text, c.logged ? host::kCatalogueUnread : "");
        EXPECT_TRUE(dimmed("left_btn"));
        EXPECT_TRUE(dimmed("right_btn"));
        click("home_btn");
        EXPECT_EQ(menu()->currentLabel(), "start");
    }
}

// Rows past the cap are left out with one line, however often the menu shows.
TEST_F(Menu, RowsPastTheCapAreLeftOut) {
    publishCatalogue(numberedRows(host::kMaxCatalogueRows + 1));
    launchMenuAlone();
    toMenuScreen();
    advance(10);
    EXPECT_EQ(int(icons().size()), host::kMaxCatalogueRows);
    // Eight icons fill a page and each page after the first moves the panel by -800. Taking 1 off
    // before dividing keeps a full last page from counting as one more: 32 rows give 31 / 8 = 3,
    // so -2400, where 32 / 8 would give 4.
    EXPECT_EQ(menu()->pageWidth, -800 * ((host::kMaxCatalogueRows - 1) / 8));
    click("home_btn");
    click("continue_btn");
    advance(10);
    EXPECT_EQ(int(icons().size()), host::kMaxCatalogueRows);
    // The menu has been opened twice by now, so a line written on each visit would be counted
    // twice.
    EXPECT_EQ(log.count("rows; only the first"), 1u);
}

// Thumbnails load for the page shown and for each page as it is reached;
// a thumbnail that cannot be read is logged once a run.
TEST_F(Menu, ThumbnailsLoadAPageAtATimeAndEachFailureIsLoggedOnce) {
    publishCatalogue(numberedRows(10));
    // Row 10 gets no picture file, which makes it the one failure on the second page.
    for (int n = 1; n <= 9; ++n) publishThumb("Thumb/" + std::to_string(n) + ".png");
    launchMenuAlone();
    toMenuScreen();
    advance(10);
    // Calls icons() afresh each time, because going home and back replaces the icons and older
    // pointers would be stale.
    auto pictured = [&](int row) { return icons()[size_t(row - 1)]->child("Mc")->numChildren() == 1; };
    for (int row = 1; row <= 8; ++row) EXPECT_TRUE(pictured(row)) << row;
    EXPECT_FALSE(pictured(9)) << "the second page waits until it is shown";
    EXPECT_EQ(logIndex("Thumb/10.png"), -1);
    // Both visits reach the second page and its missing file, so the single log line checked at
    // the end has to hold across a reopened menu.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        click("left_btn");
        advance(800);
        EXPECT_TRUE(pictured(9));
        EXPECT_FALSE(pictured(10));
        click("home_btn");
        click("continue_btn");
        advance(10);
    }
    EXPECT_EQ(log.count("thumbnail not loaded: file not found: 'Thumb/10.png'"), 1u);
}

// Icon places and arrow dimming on every page for 0, 8, 9 and 32 rows.
TEST_F(Menu, IconsAndArrowsPerPage) {
    struct Icon {
        int row;
        double x, y;
    };
    struct Case {
        int rows;
        int lastPage;
        std::vector<Icon> probes;
    };
    const std::vector<Case> cases = {
        {0, 0, {}},
        {8, 0, {{1, 125, 90}, {4, 545, 90}, {5, 125, 270}, {8, 545, 270}}},
        {9, 1, {{8, 545, 270}, {9, 925, 90}}},
        {32, 3, {{1, 125, 90}, {12, 1345, 90}, {13, 925, 270}, {17, 1725, 90}, {32, 2945, 270}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        publishCatalogue(numberedRows(c.rows));
        makeRuntime();
        launchMenuAlone();
        toMenuScreen();
        ASSERT_EQ(int(icons().size()), c.rows);
        EXPECT_EQ(menu()->pageWidth, -800 * c.lastPage);
        for (const Icon& i : c.probes) {
            EXPECT_EQ(icons()[size_t(i.row - 1)]->x, i.x) << "row " << i.row;
            EXPECT_EQ(icons()[size_t(i.row - 1)]->y, i.y) << "row " << i.row;
        }
        for (int page = 0; page <= c.lastPage; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(globals().PanelPos, -800 * page);
            EXPECT_EQ(cont()->x, -800 * page);
            // left_btn goes on to later pages, as the panel moves left, and right_btn goes back.
            // With a single page both conditions hold and both arrows are dimmed.
            EXPECT_EQ(dimmed("right_btn"), page == 0);
            EXPECT_EQ(dimmed("left_btn"), page == c.lastPage);
            if (page < c.lastPage) {
                click("left_btn");
                // A slide takes 800 ms, and left_btn is ignored until it ends, so the next step of
                // the loop needs the full wait.
                advance(800);
            }
        }
        // And back again.
        for (int page = c.lastPage; page > 0; --page) {
            click("right_btn");
            advance(800);
        }
        EXPECT_EQ(globals().PanelPos, 0);
        EXPECT_TRUE(dimmed("right_btn"));
        EXPECT_EQ(dimmed("left_btn"), c.lastPage == 0);
    }
}

TEST_F(Menu, IconShowsTitleAndPathAndTakesPressesThroughItsTitle) {
    auto rows = numberedRows(2);
    rows[1].title = "The Cellar";
    publishCatalogue(rows);
    launchMenuAlone();
    toMenuScreen();
    ql::Clip* icon = icons()[1];
    auto* title = icon->childAs<ql::TextField>("title_txt");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "The Cellar");
    ql::Clip* btn = icon->child("Btn");
    EXPECT_EQ(btn->propText("pathSWF"), "Quenlow - 02.scn");
    EXPECT_TRUE(btn->buttonMode);
    // The press is aimed at the middle of the title text, and the hit has to land on Btn: a title
    // that took the press itself would leave a dead area on the icon.
    ql::Rect t = title->stageBounds();
    EXPECT_EQ(rt().hitTest(t.x + t.w / 2, t.y + t.h / 2), btn);
}

TEST_F(Menu, PressesWhileThePanelSlides) {
    publishCatalogue(numberedRows(32));
    launchMenuAlone();
    toMenuScreen();
    click("left_btn");  // to page 2, sliding for 800 ms
    ASSERT_TRUE(menu()->isMoving);
    EXPECT_GT(cont()->x, -800) << "the panel slides, it does not jump";
    // PanelPos is the target and changes as a slide starts, while the x of Cont follows over time.
    // Had this second press been accepted, the target would already be -1600.
    click("left_btn");
    EXPECT_EQ(globals().PanelPos, -800) << "left waits for the slide";
    click("home_btn");
    EXPECT_EQ(menu()->currentLabel(), "menu") << "home waits for the slide";
    pressIcon(9);
    EXPECT_EQ(menu()->currentLabel(), "menu") << "icons wait for the slide";
    advance(800);
    EXPECT_FALSE(menu()->isMoving);
    // Resting at -800 also shows that the ignored left press was not kept and played after the
    // slide.
    EXPECT_EQ(cont()->x, -800);

    click("left_btn");
    click("right_btn");  // right does not wait: a new slide from where the panel is
    // The left press set the target to -1600 and the right press takes one page off that target,
    // not off the place the panel has reached.
    EXPECT_EQ(globals().PanelPos, -800);
    // By the end the first slide must have given way to the second, or the panel would come to
    // rest at -1600.
    advance(800);
    EXPECT_EQ(cont()->x, -800);
    EXPECT_FALSE(menu()->isMoving);
}

// Through a slide each way, what shows of every icon keeps clear of both
// arrows, and at rest a page's icons show whole.
TEST_F(Menu, TheArrowsStayClearOfTheIconsWhileAPageSlides) {
    publishCatalogue(numberedRows(32));
    launchMenuAlone();
    toMenuScreen();
    ql::Clip* panel = menuClip("PanelMc");
    ASSERT_TRUE(panel && panel->clipRect);
    ASSERT_EQ(panel->stageBounds().x, cont()->stageBounds().x - cont()->x) << "the panel stands at the stage's origin";
    // The clip rectangle is compared with stage bounds as it is, without conversion. That works
    // only while the panel has no offset or scale on the stage.
    const ql::Rect window = *panel->clipRect;
    // Cuts an icon's bounds down to the panel's window. An icon wholly outside gets a negative
    // width or height: one ending 20 to the left of the window has w = -20. The arrow check relies
    // on such a rectangle meeting nothing.
    auto shownPart = [&](const ql::Rect& r) {
        const double x = std::max(r.x, window.x), y = std::max(r.y, window.y);
        return ql::Rect{x, y, std::min(r.right(), window.right()) - x, std::min(r.bottom(), window.bottom()) - y};
    };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const char* arrow : {"left_btn", "right_btn"})
            for (ql::Clip* icon : icons()) EXPECT_FALSE(shownPart(icon->stageBounds()).intersects(menuClip(arrow)->stageBounds())) << arrow;
    };
    for (const char* arrow : {"left_btn", "right_btn"}) {
        click(arrow);
        // Checks 21 moments, from the press itself up to 800 ms. The last advance brings the total
        // to 840 ms, so the panel is at rest for the check that follows.
        for (int ms = 0; ms <= 800; ms += 40) {
            check(arrow);
            advance(40);
        }
        for (ql::Clip* icon : icons()) {
            const ql::Rect b = icon->stageBounds();
            // Icons of other pages lie outside the window and are skipped. One that is cut at the
            // edge would show less than its full width.
            if (b.intersects(window)) {
                EXPECT_EQ(shownPart(b).w, b.w) << "an icon at rest shows whole";
            }
        }
    }
}

TEST_F(Menu, HomeReturnsToStartAndTheMenuReopensOnItsFirstPage) {
    publishCatalogue(numberedRows(20));
    launchMenuAlone();
    toMenuScreen();
    click("left_btn");
    advance(800);
    EXPECT_EQ(globals().PanelPos, -800);
    click("home_btn");
    EXPECT_EQ(menu()->currentLabel(), "start");
    // The position is reset on going home, before the menu is opened again.
    EXPECT_EQ(globals().PanelPos, 0);
    advance(10);
    click("continue_btn");
    advance(10);
    EXPECT_EQ(cont()->x, 0);
    // Icons left over from the first visit would make this 40.
    EXPECT_EQ(icons().size(), 20u) << "one icon per row on every visit";
    EXPECT_TRUE(dimmed("right_btn"));
}

TEST_F(Menu, ThumbnailsFillTheIconPictureArea) {
    publishCatalogue(numberedRows(3));
    publishThumb("Thumb/1.png");
    // The three rows cover three outcomes: a real picture, a file that exists but is no PNG, and
    // no file at all.
    writeFile("Publish/Thumb/2.png", "not a picture");
    launchMenuAlone();
    toMenuScreen();
    advance(10);
    ql::Clip* mc = icons()[0]->child("Mc");
    ASSERT_EQ(mc->numChildren(), 1);
    ql::Clip* pic = mc->childAt(0);
    ql::Clip* bg = icons()[0]->child("Bg");
    // The published picture need not match the icon's size; it is compared with Bg after scaling,
    // hence the small tolerance.
    EXPECT_NEAR(pic->width(), bg->width(), 1e-9);
    EXPECT_NEAR(pic->height(), bg->height(), 1e-9);
    EXPECT_EQ(pic->x, 0);
    EXPECT_EQ(pic->y, 0);
    EXPECT_EQ(icons()[1]->child("Mc")->numChildren(), 0);
    EXPECT_EQ(icons()[2]->child("Mc")->numChildren(), 0);
    EXPECT_GE(logIndex("thumbnail not loaded: not a PNG picture"), 0);
    EXPECT_GE(logIndex("thumbnail not loaded: file not found: 'Thumb/3.png'"), 0);
}

// Empty, absolute and escaping paths are refused and logged with control
// characters escaped; the icon keeps its title and works.
TEST_F(Menu, BadThumbnailPathsAreRefusedAndLoggedEscaped) {
    // The file really exists, and the absolute and the escaping path both lead to it. They must
    // therefore be refused for their form, not because nothing was found.
    publishThumb("Thumb/1.png");
    std::vector<CatalogueRow> rows = {{"Empty", "", "a.scn"},
                                      {"Absolute", (appDir / "Publish/Thumb/1.png").string(), "b.scn"},
                                      {"Escaping", "../Publish/Thumb/1.png", "c.scn"},
                                      {"Control", "Thumb/\x1b[2Jforged.png", "d.scn"}};
    publishCatalogue(rows);
    launchMenuAlone();
    toMenuScreen();
    advance(10);
    for (ql::Clip* icon : icons()) EXPECT_EQ(icon->child("Mc")->numChildren(), 0);
    EXPECT_GE(logIndex("load refused: empty path"), 0);
    EXPECT_GE(logIndex("load refused: absolute path"), 0);
    EXPECT_GE(logIndex("load refused: path leaves the content folder"), 0);
    EXPECT_GE(logIndex("Thumb/\\x1b[2Jforged.png"), 0);
    // The check above finds the escaped text; this one makes sure that no line holds the raw
    // control character as well.
    for (auto& line : log.lines()) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
}

TEST_F(Menu, ThumbnailArrivingAfterItsIconIsGoneIsDropped) {
    publishCatalogue(numberedRows(8));
    // Big enough to arrive in several chunks, well after the icon is made.
    ql::Image big;
    big.width = big.height = 400;
    big.stride = big.width * 4;
    big.pixels.resize(size_t(big.stride * big.height));
    std::mt19937 noise(5);
    // Random bytes hardly compress, so the 400 * 400 * 4 = 640000 bytes stay large as a PNG. The
    // fixed seed keeps the file the same on each run, and the size check below guards the 64 KiB
    // that the timing depends on.
    for (auto& px : big.pixels) px = static_cast<unsigned char>(noise());
    std::filesystem::create_directories(appDir / "Publish/Thumb");
    ASSERT_TRUE(ql::writePng(big, (appDir / "Publish/Thumb/1.png").string()));
    ASSERT_GT(std::filesystem::file_size(appDir / "Publish/Thumb/1.png"), 64u * 1024);
    launchMenuAlone();
    advance(5200);
    tap(menuClip("continue_btn"));
    // Long enough for the icons to be made, too short for the big picture to arrive.
    advance(3);
    ASSERT_EQ(icons().size(), 8u);
    EXPECT_EQ(icons()[0]->child("Mc")->numChildren(), 0) << "still loading";
    tap(menuClip("home_btn"));  // the icons go while their thumbnails load
    // Gives the abandoned load time to finish while its icon is gone.
    advance(100);
    click("continue_btn");
    advance(50);
    // Exactly one child: a late picture from the first visit would show up here as a second one.
    EXPECT_EQ(icons()[0]->child("Mc")->numChildren(), 1) << "only the new icon's own thumbnail";
}

}  // namespace
