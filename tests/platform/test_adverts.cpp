// Adverts: the simulated service's events and placeholders, the unsupported
// service, the settings (whose identifiers never reach the log), and the
// policy-file request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ql/adverts.hpp"
#include "ql/log.hpp"
#include "ql/policy.hpp"
#include "ql/runtime.hpp"

using namespace ql;
namespace fs = std::filesystem;

namespace {

// These three strings are searched for in every captured log line by IdentifiersNeverReachTheLog,
// so each must stay distinctive enough that no ordinary message could contain it.
const char* kPublisher = "pub-3940256099942544";
const char* kBannerUnit = "unit-banner-6300978111";
const char* kInterstitialUnit = "unit-inter-1033173712";

// What the shell does at start-up, recording each event with its time.
struct ShellLike {
    // Only references are kept, so the runtime and the service must outlive the shell. The
    // listeners added in start() capture this, so a shell must not be copied or moved once
    // started.
    ShellLike(Runtime& r, AdService& a) : rt(r), ads(a) {}
    Runtime& rt;
    AdService& ads;
    std::vector<std::string> events;
    std::shared_ptr<AdView> banner;
    std::shared_ptr<Interstitial> interstitial;

    // The prefix is the runtime's simulated clock, so one string such as "300 banner loaded" pins
    // both the moment and the order of an event.
    void note(const std::string& what) { events.push_back(std::to_string(rt.now()) + " " + what); }
    void start() {
        ads.initialisePlatform(AdPlatform::AdMob, kPublisher);
        banner = ads.createAdView();
        banner->setAdUnitId(kBannerUnit);
        banner->setAdSize(AdSize::SmartBanner);
        banner->setViewParameters(AdVAlign::Bottom, AdHAlign::Center);
        banner->on(AdEvent::Loaded, [this](const AdEventData&) { note("banner loaded"); });
        banner->on(AdEvent::Error, [this](const AdEventData& e) { note("banner error " + std::to_string(e.errorCode)); });
        // The banner is requested twice, on either side of show(). Each request reports its own
        // result, which is why a run with a 300 ms delay notes "300 banner loaded" twice and a
        // result list of {0, 2} gives one load and one error.
        banner->load();
        banner->show();
        banner->load();
        interstitial = ads.createInterstitial();
        interstitial->setAdUnitId(kInterstitialUnit);
        interstitial->on(AdEvent::Loaded, [this](const AdEventData&) {
            note("loaded");
            // Showing from inside the Loaded listener puts "opened" at the same time as "loaded".
            if (interstitial->isLoaded()) interstitial->show();
        });
        interstitial->on(AdEvent::Error, [this](const AdEventData& e) { note("error " + std::to_string(e.errorCode)); });
        // The Closed and Opened listeners are added after this request. They still miss nothing,
        // because the result arrives only when the test advances the clock.
        interstitial->load();
        interstitial->on(AdEvent::Closed, [this](const AdEventData&) { note("closed"); });
        interstitial->on(AdEvent::Opened, [this](const AdEventData&) {
            note("opened");
            // Each opening asks for the next advert. With a 500 ms delay, one opened at 500 has
            // its successor loaded at 1000, while the first is still on show.
            interstitial->load();
        });
    }
};

// Gives null when the stage has no child of that name, which the tests use to tell that a
// placeholder has gone.
Clip* stageChild(Runtime& rt, const std::string& name) { return rt.stage().child(name); }

void clickAt(Runtime& rt, double x, double y) {
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
}

TEST(SimulatedAdverts, EventsComeInOrderAndPlaceholdersShowAndClose) {
    Runtime rt;
    SimulatedAdsConfig cfg;
    cfg.bannerDelayMs = 300;
    cfg.interstitialDelayMs = 500;
    // The two delays differ so that the time of an event also tells which kind of request it
    // answers.
    auto ads = makeSimulatedAdService(rt, cfg);
    ASSERT_TRUE(ads->isSupported());
    ASSERT_TRUE(ads->isPlatformSupported(AdPlatform::AdMob));
    ASSERT_TRUE(ads->interstitialsSupported());
    int stageClicks = 0;
    // Counts the clicks that get through to the stage; it must stay at 0 while the interstitial
    // covers it.
    rt.stage().on(Ev::Click, &rt.stage(), "count", [&](Event&) { ++stageClicks; });

    ShellLike shell{rt, *ads};
    shell.start();
    Clip* banner = stageChild(rt, "advertBanner");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->visible) << "nothing to show before an advert has loaded";

    rt.advanceTo(500);
    EXPECT_EQ(shell.events, (std::vector<std::string>{"300 banner loaded", "300 banner loaded", "500 loaded", "500 opened"}));
    EXPECT_TRUE(banner->visible);
    // Bottom and centre alignment of a 320 by 50 banner on an 800 by 480 stage: x is 240 and y is
    // 430.
    EXPECT_EQ(banner->x, (800 - 320) / 2);
    EXPECT_EQ(banner->y, 480 - 50);
    Clip* cover = stageChild(rt, "advertInterstitial");
    ASSERT_TRUE(cover);
    EXPECT_EQ(rt.stage().childIndex(cover), rt.stage().numChildren() - 1) << "on top of everything";
    EXPECT_FALSE(shell.interstitial->isLoaded()) << "a shown advert is spent";

    // The next one loads while this one shows; it waits for the close.
    rt.advanceTo(1000);
    EXPECT_EQ(shell.events.back(), "1000 loaded");
    EXPECT_TRUE(shell.interstitial->isLoaded());

    clickAt(rt, 400, 300);  // on the advert, not its close button
    EXPECT_EQ(stageClicks, 0) << "the advert is modal";
    EXPECT_TRUE(stageChild(rt, "advertInterstitial"));
    Clip* close = cover->child("close_btn");
    ASSERT_TRUE(close);
    // The click point is taken from the button's own bounds, so the test does not depend on where
    // the placeholder puts it.
    Rect r = close->stageBounds();
    clickAt(rt, r.x + r.w / 2, r.y + r.h / 2);
    // The clock has not moved since advanceTo(1000), so the close is reported within the click
    // itself.
    EXPECT_EQ(shell.events.back(), "1000 closed");
    EXPECT_FALSE(stageChild(rt, "advertInterstitial"));
    // Moves the clock to 1001, so that the second opening carries a different time from the close.
    rt.advance(1);

    shell.interstitial->show();  // the advert that loaded meanwhile
    rt.advance(1);
    // The stamp is the time of show(), not of the tick after it. The request made by this opening
    // is not due until 1501, so "opened" is still the last event.
    EXPECT_EQ(shell.events.back(), "1001 opened");
    EXPECT_TRUE(stageChild(rt, "advertInterstitial"));
}

TEST(SimulatedAdverts, FailuresFollowTheScriptOfResults) {
    Runtime rt;
    SimulatedAdsConfig cfg;
    cfg.bannerDelayMs = 100;
    cfg.interstitialDelayMs = 100;
    // Results are used up in request order: 0 means loaded, any other value is the error code
    // reported. Once the list runs out its last entry goes on applying, so {3} makes every
    // interstitial request fail.
    cfg.bannerResults = {0, 2};
    cfg.interstitialResults = {3};
    auto ads = makeSimulatedAdService(rt, cfg);
    ShellLike shell{rt, *ads};
    shell.start();
    // Far beyond the 100 ms delays, so a retry made by anyone would show up as an extra event.
    rt.advanceTo(10000);
    // A failed first interstitial asks for nothing more: the next request
    // would come from an opening.
    EXPECT_EQ(shell.events, (std::vector<std::string>{"100 banner loaded", "100 banner error 2", "100 error 3"}));
    EXPECT_FALSE(shell.interstitial->isLoaded());
    LogCapture log;
    // Showing with nothing loaded is harmless: it logs one line and adds no placeholder.
    shell.interstitial->show();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(stageChild(rt, "advertInterstitial"));
    shell.interstitial->load();
    rt.advance(100);
    EXPECT_EQ(shell.events.back(), "10100 error 3") << "the last result repeats";
}

TEST(SimulatedAdverts, ListenersOfAGoneClipAndOfAGoneAdvertAreNotCalled) {
    Runtime rt;
    auto ads = makeSimulatedAdService(rt, {});
    auto owner = std::make_shared<Clip>();
    int heard = 0;
    auto interstitial = ads->createInterstitial();
    // The last argument ties the listener to the clip's lifetime. The advert itself stays alive
    // here, so only the loss of the clip can silence the listener.
    interstitial->on(AdEvent::Loaded, [&](const AdEventData&) { ++heard; }, owner.get());
    interstitial->load();
    owner.reset();
    rt.advance(1000);
    EXPECT_EQ(heard, 0);

    auto banner = ads->createAdView();
    banner->on(AdEvent::Loaded, [&](const AdEventData&) { ++heard; });
    banner->load();
    banner.reset();  // its pending request must not touch it
    rt.advance(1000);
    EXPECT_EQ(heard, 0);
}

TEST(UnsupportedAdverts, ReportNoSupportAndNeverFire) {
    Runtime rt;
    auto ads = makeUnsupportedAdService();
    EXPECT_FALSE(ads->isSupported());
    EXPECT_FALSE(ads->isPlatformSupported(AdPlatform::AdMob));
    EXPECT_FALSE(ads->interstitialsSupported());
    EXPECT_FALSE(ads->version().empty());
    ShellLike shell{rt, *ads};
    // The shell makes the same calls as with a working service and checks no pointer, so the
    // unsupported service must still hand out usable banner and interstitial objects.
    shell.start();
    shell.interstitial->show();
    rt.advanceTo(60000);
    EXPECT_TRUE(shell.events.empty());
    EXPECT_EQ(rt.stage().numChildren(), 0);
}

// Clears the advert variables for one test and puts them back afterwards, so settings in the
// developer's environment cannot change the outcome. Declare it before anything that loads
// settings or calls setenv.
struct EnvGuard {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    EnvGuard() {
        for (const char* n : {"QL_AD_PUBLISHER", "QL_AD_BANNER_UNIT", "QL_AD_INTERSTITIAL_UNIT", "QL_ADS"}) {
            const char* v = std::getenv(n);
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            // An empty optional records a variable that was not set, as distinct from one set to
            // an empty string.
            saved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(n);
        }
    }
    ~EnvGuard() {
        for (auto& [n, v] : saved) {
            if (v)
                ::setenv(n.c_str(), v->c_str(), 1);
            else
                ::unsetenv(n.c_str());
        }
    }
};

// The process id keeps test processes running side by side apart. Within one process every call
// overwrites the same file, and the caller removes it.
fs::path writeSettings(const std::string& text) {
    fs::path p = fs::temp_directory_path() / ("ql-ads-" + std::to_string(::getpid()) + ".conf");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // settings are loaded.
    std::ofstream(p) << text;
    return p;
}

TEST(AdSettings, FileAndEnvironment) {
    EnvGuard env;
    EXPECT_FALSE(AdSettings::load().configured()) << "no identifiers: the caller skips adverts";
    EXPECT_EQ(AdSettings::load().mode, AdMode::Off);

    // The comment line, the indentation, the spaces around "=" and the blank line are deliberate:
    // the parser must skip or trim them, giving the bare publisher id.
    fs::path file = writeSettings(std::string("# deployment\n  QL_AD_PUBLISHER = ") + kPublisher +
                                  "\nQL_AD_BANNER_UNIT=" + kBannerUnit + "\nQL_ADS=simulated\n\n");
    AdSettings s = AdSettings::load(file.string());
    // Still configured although the interstitial unit is missing.
    EXPECT_TRUE(s.configured());
    EXPECT_EQ(s.publisherId, kPublisher);
    EXPECT_EQ(s.bannerUnitId, kBannerUnit);
    EXPECT_EQ(s.interstitialUnitId, "");
    EXPECT_EQ(s.mode, AdMode::Simulated);
    EXPECT_EQ(s.describe(), "adverts: simulated, publisher id: set, banner unit: set, interstitial unit: not set");

    ::setenv("QL_AD_INTERSTITIAL_UNIT", kInterstitialUnit, 1);
    ::setenv("QL_ADS", "off", 1);
    // The file is unchanged; the interstitial unit it lacks now comes from the environment, and
    // "off" there beats its "simulated".
    s = AdSettings::load(file.string());
    EXPECT_EQ(s.interstitialUnitId, kInterstitialUnit);
    EXPECT_EQ(s.mode, AdMode::Off) << "the environment overrides the file";
    fs::remove(file);
}

TEST(AdSettings, IdentifiersNeverReachTheLog) {
    EnvGuard env;
    // Capturing starts before the first load, since reading the settings is where a mistaken line
    // could be echoed.
    LogCapture log;
    // A settings file with mistakes: a bare identifier, an unknown name, a bad mode.
    fs::path file = writeSettings(std::string(kPublisher) + "\nQL_AD_PUBLISHR=" + kPublisher +
                                  "\nQL_ADS=" + kBannerUnit + "\nQL_AD_BANNER_UNIT=" + kBannerUnit + "\n");
    ::setenv("QL_AD_PUBLISHER", kPublisher, 1);
    ::setenv("QL_AD_INTERSTITIAL_UNIT", kInterstitialUnit, 1);
    ::setenv("QL_ADS", "simulated", 1);
    AdSettings s = AdSettings::load(file.string());
    AdSettings::load("/nonexistent/ql-ads.conf");
    Runtime rt;
    // The whole shell run is included so that lines logged while requesting and showing adverts
    // are searched too.
    auto ads = makeAdService(rt, s, {});
    ShellLike shell{rt, *ads};
    shell.start();
    rt.advanceTo(5000);
    fs::remove(file);

    // The bare identifier and the misspelt name make up the two; the bad mode has its own message,
    // checked below.
    EXPECT_EQ(log.count("ignored"), 2u);
    EXPECT_TRUE(log.contains("cannot read /nonexistent/ql-ads.conf"));
    EXPECT_TRUE(log.contains("neither simulated nor off"));
    EXPECT_TRUE(log.contains("publisher id: set"));
    for (const char* secret : {kPublisher, kBannerUnit, kInterstitialUnit}) {
        SCOPED_TRACE(secret);
        for (auto& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST(Policy, RequestOnlyLogsOneLine) {
    Runtime rt;
    LogCapture log;
    requestPolicyFile("crossdomain.xml");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("crossdomain.xml"));
    EXPECT_EQ(rt.scheduler().pending(), 1u) << "only the frame tick; nothing was scheduled";
}

}  // namespace
