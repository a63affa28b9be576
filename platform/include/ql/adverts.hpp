#pragma once
// The advertising service: a banner view and full-screen interstitial
// adverts. Back ends: "unsupported" (reports no support; the desktop default)
// and "simulated" (placeholders drawn on the stage, for tests and trying).
// The three identifiers are deployment settings: read at start-up, never in
// the source, never written to the log.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ql/scheduler.hpp"

namespace ql {

class Clip;
class Runtime;

enum class AdPlatform { AdMob };
enum class AdSize { SmartBanner };
enum class AdVAlign { Top, Middle, Bottom };
enum class AdHAlign { Left, Center, Right };
enum class AdEvent { Loaded, Error, Opened, Closed };

struct AdEventData {
    AdEvent type = AdEvent::Loaded;
    int errorCode = 0;  // Error only
};
using AdListener = std::function<void(const AdEventData&)>;

// Advert request options; every request is built with their defaults.
struct AdRequest {};

// Events of an advert object: one listener per event. A listener given an
// owner clip is dropped once that clip is gone.
class AdEvents {
public:
    void on(AdEvent ev, AdListener fn, Clip* owner = nullptr);
    void off(AdEvent ev);

protected:
    void emit(const AdEventData& e);

private:
    struct Slot {
        AdEvent ev;
        AdListener fn;
        bool owned = false;
        std::weak_ptr<Clip> owner;
    };
    std::vector<Slot> slots_;
};

// The banner: events Loaded and Error.
class AdView : public AdEvents {
public:
    virtual ~AdView() = default;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void setAdSize(AdSize size) = 0;
    virtual void setViewParameters(AdVAlign vertical, AdHAlign horizontal) = 0;
    virtual void load(const AdRequest& request = {}) = 0;
    virtual void show() = 0;
};

// A full-screen advert, reused for every request: events Loaded, Error,
// Opened and Closed.
class Interstitial : public AdEvents {
public:
    virtual ~Interstitial() = default;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load(const AdRequest& request = {}) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual bool isPlatformSupported(AdPlatform platform) const = 0;
    virtual void initialisePlatform(AdPlatform platform, const std::string& publisherId) = 0;
    virtual std::shared_ptr<AdView> createAdView() = 0;
    virtual bool interstitialsSupported() const = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
};

// Supports nothing; what it makes does nothing and never fires.
std::shared_ptr<AdService> makeUnsupportedAdService();

struct SimulatedAdsConfig {
    TimeMs bannerDelayMs = 400;        // request to Loaded or Error
    TimeMs interstitialDelayMs = 800;  // request to Loaded or Error
    // Outcome of each request in turn: 0 loads, any other value fails with
    // that error code; the last one repeats. Empty: every request loads.
    std::vector<int> bannerResults;
    std::vector<int> interstitialResults;
};

// Simulated adverts on the runtime's stage; its delays run on the
// scheduler and belong to no module.
std::shared_ptr<AdService> makeSimulatedAdService(Runtime& rt, SimulatedAdsConfig config = {});

enum class AdMode { Off, Simulated };

struct AdSettings {
    std::string publisherId, bannerUnitId, interstitialUnitId;
    AdMode mode = AdMode::Off;

    // Some identifier is given: the caller sets adverts up; else it skips that.
    bool configured() const { return !publisherId.empty() || !bannerUnitId.empty() || !interstitialUnitId.empty(); }
    // Which settings are given, never their values ("publisher id: set, ...").
    std::string describe() const;

    // Lines NAME=VALUE ('#' starts a comment) with the names of the
    // environment variables QL_AD_PUBLISHER, QL_AD_BANNER_UNIT,
    // QL_AD_INTERSTITIAL_UNIT and QL_ADS (simulated or off); the
    // environment overrides the file. An empty path reads the environment only.
    static AdSettings load(const std::string& path = {});
};

// The back end the settings ask for.
std::shared_ptr<AdService> makeAdService(Runtime& rt, const AdSettings& settings, SimulatedAdsConfig sim = {});

}  // namespace ql
