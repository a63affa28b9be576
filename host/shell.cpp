/*
 * Runs the shell's single frame: it sets up the adverts, then requests the menu module and, once
 * that arrives, places its root under Cont. The banner goes first, and a std::exception thrown
 * there is logged, so the interstitial and the menu still get their turn. From then on the work is
 * done in callbacks: advert events, the reload timer and the two outcomes of the menu load, either
 * of which clears loaderSWF.
 */
#include "shell.hpp"

#include <exception>

#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace host {

Tavisk::Tavisk() {
    addFrameScript(1, [this] { startUp(); });
}

void Tavisk::startUp() {
    stop();
    ql::AdService& ads = adService();
    try {
        setUpBanner(ads);
    } catch (const std::exception& e) {
        ql::logLine(e.what());
    }
    setUpInterstitial(ads);
    stop();
    ShellMain_fun();
}

// Falls back to an unsupported service when the runtime has none. It is made once and kept in
// noAdverts_, so the returned reference outlives the call.
ql::AdService& Tavisk::adService() {
    if (auto* ads = runtime()->service<ql::AdService>()) return *ads;
    if (!noAdverts_) noAdverts_ = ql::makeUnsupportedAdService();
    return *noAdverts_;
}

ql::AdSettings Tavisk::adSettings() const {
    auto* s = runtime()->service<ql::AdSettings>();
    return s ? *s : ql::AdSettings{};
}

// The listener holds a weak pointer, so it does not keep the clip alive; lock() does so for the
// length of one call. A shared_ptr must already own the clip here, which rules out calling this
// from the constructor.
ql::AdListener Tavisk::handler(void (Tavisk::*method)(const ql::AdEventData&)) {
    std::weak_ptr<ql::Clip> self = weak_from_this();
    return [self, method](const ql::AdEventData& e) {
        if (auto s = self.lock()) (static_cast<Tavisk*>(s.get())->*method)(e);
    };
}

void Tavisk::setUpBanner(ql::AdService& ads) {
    ql::logDebug(std::string("Adverts Supported:       ") + (ads.isSupported() ? "true" : "false"));
    ql::logDebug("Adverts Version:         " + ads.version());
    // Without AdMob support _adView stays null.
    if (!ads.isSupported() || !ads.isPlatformSupported(ql::AdPlatform::AdMob)) return;
    const ql::AdSettings ids = adSettings();
    ads.initialisePlatform(ql::AdPlatform::AdMob, ids.publisherId);
    _adView = ads.createAdView();
    _adView->setAdUnitId(ids.bannerUnitId);
    _adView->setAdSize(ql::AdSize::SmartBanner);
    _adView->setViewParameters(ql::AdVAlign::Bottom, ql::AdHAlign::Center);
    // Attached before the first load, so even a result reported from inside load() is heard.
    _adView->on(ql::AdEvent::Loaded, handler(&Tavisk::adverts_receivedAdHandler), this);
    _adView->on(ql::AdEvent::Error, handler(&Tavisk::adverts_errorHandler), this);
    // Requested before and after the view shows.
    _adView->load();
    _adView->show();
    _adView->load();
}

void Tavisk::setUpInterstitial(ql::AdService& ads) {
    // Leaves interstitial null; the handlers that dereference it are attached only after it is
    // created.
    if (!ads.interstitialsSupported()) return;
    interstitial = ads.createInterstitial();
    interstitial->setAdUnitId(adSettings().interstitialUnitId);
    interstitial->on(ql::AdEvent::Loaded, handler(&Tavisk::loadedHandler), this);
    interstitial->on(ql::AdEvent::Error, handler(&Tavisk::errorHandler), this);
    interstitial->load();
    interstitial->on(ql::AdEvent::Closed, handler(&Tavisk::closedHandler), this);
    interstitial->on(ql::AdEvent::Opened, handler(&Tavisk::openedHandler), this);
}

void Tavisk::adverts_receivedAdHandler(const ql::AdEventData&) { ql::logDebug("Ad Received"); }

void Tavisk::adverts_errorHandler(const ql::AdEventData& e) { ql::logLine("ERROR: " + std::to_string(e.errorCode)); }

void Tavisk::loadedHandler(const ql::AdEventData&) {
    // Shown at once, whatever screen the app shows.
    if (interstitial->isLoaded()) interstitial->show();
}

void Tavisk::errorHandler(const ql::AdEventData& e) { ql::logLine("Error" + std::to_string(e.errorCode)); }

void Tavisk::openedHandler(const ql::AdEventData&) {
    interstitial->load();
    // Only the first opening starts the reload; later ones leave it running.
    if (reloadTimer_) return;
    // 600000 ms is ten minutes. A load that succeeds ends in loadedHandler, which shows the
    // advert.
    reloadTimer_ = interval(kInterstitialReloadMs, [this] { interstitial->load(); });
}

void Tavisk::closedHandler(const ql::AdEventData&) {}

void Tavisk::ShellMain_fun() {
    ql::LoadEvents ev;
    ev.module = [this](std::shared_ptr<ql::Module> m) { CompleteSWF_fun(m); };
    ev.error = [this](const std::string& error) { ErrorSWF_fun(error); };
    loaderSWF = ql::loadModule(this, kMenuPath, std::move(ev));
}

void Tavisk::CompleteSWF_fun(const std::shared_ptr<ql::Module>& menu) {
    loaderSWF.reset();
    ql::Clip* cont = child("Cont");
    if (!cont) {
        ql::logLine("Shell Error: the shell scene has no Cont to hold the menu");
        // With no Cont to hold it, the loaded menu is given back to the runtime.
        runtime()->unload(*menu);
        return;
    }
    ql::Clip* root = cont->addChild(menu->rootShared());
    root->x = 0;
    root->y = 0;
    ql::logDebug("Shell Complete: " + menu->name() + " " + root->name);
}

void Tavisk::ErrorSWF_fun(const std::string& error) {
    loaderSWF.reset();
    ql::logLine("Shell Error: " + error);
}

}  // namespace host
