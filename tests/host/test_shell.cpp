// The shell: advert set-up, the interstitial cycle, loading the menu.
#include "fake_ads.hpp"
#include "host/shell.hpp"
#include "host_fixture.hpp"

namespace {

// Publishes the whole test app and keeps a fake advert service. launchApp hands it to the shell,
// while the test reads the recorded calls and fires events on the banner through view and on the
// interstitial through full.
class Shell : public HostTest {
protected:
    void SetUp() override { publishTestApp(); }
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
};

TEST_F(Shell, SetsUpBannerThenInterstitialThenLoadsTheMenu) {
    launchApp(ads);
    const std::vector<std::string> expected = {
        "initialise pub-test",      "banner create",       "banner unit banner-test",
        "banner size smart",        "banner at bottom centre", "banner load",
        "banner show",              "banner load",         "interstitial create",
        "interstitial unit full-test", "interstitial load"};
    // The whole list is compared, so an extra, missing or moved call fails. The banner is loaded
    // twice, before and after it is shown.
    EXPECT_EQ(ads->calls, expected);
    EXPECT_LT(logIndex("Adverts Supported:       true"), logIndex("Adverts Version:         fake 2"));
    // The advert calls above are complete before the clock moves; the menu is looked for only
    // after this step.
    advance(1);
    ASSERT_TRUE(menu());
    EXPECT_EQ(menu()->parent()->name, "Cont");
    EXPECT_EQ(menu()->x, 0);
    EXPECT_GE(logIndex("Shell Complete: Pellmoor"), 0);

    ads->view->fire(ql::AdEvent::Loaded);
    ads->view->fire(ql::AdEvent::Error, 3);
    EXPECT_GE(logIndex("Ad Received"), 0);
    EXPECT_GE(logIndex("ERROR: 3"), 0);
}

// Which parts of the adverts each answer of the service allows; the menu
// loads in every case.
TEST_F(Shell, AdvertSupportGatesBannerAndInterstitialSeparately) {
    struct Case {
        bool supported, admob, interstitials, failBanner;
        bool banner, interstitial;
    };
    // The banner needs both supported and admob, while the interstitial depends on its own flag
    // alone. In the last case the banner set-up fails and the interstitial must still load.
    for (Case c : {Case{true, true, true, false, true, true}, Case{false, true, true, false, false, true},
                   Case{true, false, true, false, false, true}, Case{true, true, false, false, true, false},
                   Case{false, false, false, false, false, false}, Case{true, true, true, true, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.supported << c.admob << c.interstitials << c.failBanner);
        auto fake = std::make_shared<FakeAds>();
        fake->supported = c.supported;
        fake->admob = c.admob;
        fake->interstitials = c.interstitials;
        fake->failBannerSetUp = c.failBanner;
        makeRuntime();
        log.clear();
        launchApp(fake);
        advance(1);
        EXPECT_EQ(fake->count("banner show"), c.banner ? 1u : 0u);
        EXPECT_EQ(fake->count("interstitial load"), c.interstitial ? 1u : 0u);
        EXPECT_EQ(logIndex("banner view refused") >= 0, c.failBanner);
        EXPECT_TRUE(menu());
    }
}

TEST_F(Shell, WithoutAnyAdvertServiceTheMenuStillLoads) {
    launchShellAlone();
    advance(1);
    EXPECT_TRUE(menu());
    EXPECT_GE(logIndex("Adverts Supported:       false"), 0);
    EXPECT_FALSE(rt().stage().child("advertBanner"));
}

TEST_F(Shell, InterstitialShowsOnLoadAndOneReloadRunsAfterTheFirstOpening) {
    launchApp(ads);
    auto& full = *ads->full;
    full.fire(ql::AdEvent::Loaded);
    EXPECT_EQ(ads->count("interstitial show"), 1u);
    // Time alone must not cause a reload, since the timer starts with the first opening.
    advance(host::Tavisk::kInterstitialReloadMs * 2);
    EXPECT_EQ(ads->count("interstitial load"), 1u) << "no reload before the first opening";

    full.fire(ql::AdEvent::Opened);
    // Each opening asks for the next advert at once, without waiting for the timer.
    EXPECT_EQ(ads->count("interstitial load"), 2u);
    full.fire(ql::AdEvent::Opened);
    full.fire(ql::AdEvent::Opened);
    EXPECT_EQ(ads->count("interstitial load"), 4u);
    full.fire(ql::AdEvent::Closed);
    advance(host::Tavisk::kInterstitialReloadMs * 3);
    // Four loads so far, the first and one for each of three openings, plus three from the timer
    // make 7. A timer started by each opening would give 4 + 3 * 3 = 13.
    EXPECT_EQ(ads->count("interstitial load"), 7u) << "one reload every ten minutes, however many openings";
}

TEST_F(Shell, AFailedFirstInterstitialIsNeverRequestedAgain) {
    launchApp(ads);
    ads->full->fire(ql::AdEvent::Error, 2);
    EXPECT_GE(logIndex("Error2"), 0);
    // The reload timer starts only at an opening, which a failed first load never reaches, so even
    // three periods bring no new request.
    advance(host::Tavisk::kInterstitialReloadMs * 3);
    EXPECT_EQ(ads->count("interstitial load"), 1u);
    EXPECT_EQ(ads->count("interstitial show"), 0u);
}

TEST_F(Shell, InterstitialLoadedDuringALevelShowsOverIt) {
    launchApp(ads);
    toMenuScreen();
    pressIcon(1);
    ASSERT_TRUE(level());
    ads->full->fire(ql::AdEvent::Loaded);
    EXPECT_EQ(ads->count("interstitial show"), 1u);
    // The level must still be there: showing the advert does not unload it.
    EXPECT_TRUE(level());
}

TEST_F(Shell, SimulatedAdvertsShowBannerAndInterstitialOnTheStage) {
    makeRuntime();
    ql::AdSettings simulated;
    simulated.mode = ql::AdMode::Simulated;
    launchApp(ql::makeAdService(rt(), simulated));
    advance(1000);
    ql::Clip* banner = rt().stage().child("advertBanner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->visible);
    // The menu sits in Cont, so its grandparent is the clip on the stage. The banner has to come
    // later among the stage's children than that clip.
    EXPECT_GT(rt().stage().childIndex(banner), rt().stage().childIndex(menu()->parent()->parent()));
    EXPECT_TRUE(rt().stage().child("advertInterstitial"));
}

TEST_F(Shell, MissingMenuLogsShellErrorAndTheAppGoesOn) {
    // SetUp has already published the menu, so it is removed again before the launch.
    std::filesystem::remove(appDir / "Publish/Pellmoor.scn");
    launchApp(ads);
    advance(10000);
    EXPECT_FALSE(menu());
    int at = logIndex("Shell Error: ");
    // Stops the test if the line is missing, because the index is used to read the log next.
    ASSERT_GE(at, 0);
    EXPECT_NE(log.lines()[size_t(at)].find("Pellmoor.scn"), std::string::npos);
}

}  // namespace
