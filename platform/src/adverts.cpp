/*
 * Puts adverts behind one interface with two backends: one accepts calls and does nothing, the
 * other draws placeholder adverts on the stage. makeAdService picks between them from settings
 * that AdSettings::load reads from a file and then from the environment. The simulated service
 * shares one context with the adverts it makes; a load takes the next scripted result, waits on
 * the runtime's scheduler and answers through AdEvents::emit. An interstitial must have loaded
 * before show, and showing it uses up that load, while a banner may be loaded and shown in either
 * order.
 */
#include "ql/adverts.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "ql/clip.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace ql {

// --- events ---

void AdEvents::on(AdEvent ev, AdListener fn, Clip* owner) {
    // An event keeps one listener at most: the old one goes before the new one is stored.
    off(ev);
    // owned records that an owner was given, since an empty weak pointer looks the same as one
    // whose clip has gone.
    Slot s{ev, std::move(fn), owner != nullptr, {}};
    if (owner) s.owner = owner->weak_from_this();
    slots_.push_back(std::move(s));
}

void AdEvents::off(AdEvent ev) {
    std::erase_if(slots_, [&](const Slot& s) { return s.ev == ev; });
}

void AdEvents::emit(const AdEventData& e) {
    // Listeners whose owning clip has gone are dropped before matching, so they are not called;
    // those without an owner stay until off or a new on.
    std::erase_if(slots_, [](const Slot& s) { return s.owned && s.owner.expired(); });
    // A copy: a listener may take itself off or drop this object's last owner.
    std::vector<AdListener> fns;
    for (auto& s : slots_)
        if (s.ev == e.type) fns.push_back(s.fn);
    for (auto& fn : fns) fn(e);
}

// --- unsupported ---

namespace {

// Lets callers use an advert view without first asking whether adverts are supported. It raises no
// events itself, so waiting for Loaded or Error here gets no answer.
class InertAdView : public AdView {
public:
    void setAdUnitId(const std::string&) override {}
    void setAdSize(AdSize) override {}
    void setViewParameters(AdVAlign, AdHAlign) override {}
    void load(const AdRequest&) override {}
    void show() override {}
};

class InertInterstitial : public Interstitial {
public:
    void setAdUnitId(const std::string&) override {}
    void load(const AdRequest&) override {}
    bool isLoaded() const override { return false; }
    void show() override {}
};

class UnsupportedAdService : public AdService {
public:
    bool isSupported() const override { return false; }
    std::string version() const override { return "none"; }
    bool isPlatformSupported(AdPlatform) const override { return false; }
    void initialisePlatform(AdPlatform, const std::string&) override {}
    std::shared_ptr<AdView> createAdView() override { return std::make_shared<InertAdView>(); }
    bool interstitialsSupported() const override { return false; }
    std::shared_ptr<Interstitial> createInterstitial() override { return std::make_shared<InertInterstitial>(); }
};

// --- simulated ---

constexpr double kBannerW = 320, kBannerH = 50;

Shape box(double x, double y, double w, double h, std::uint32_t fill, std::uint32_t stroke, double radius = 0) {
    Shape s;
    s.kind = radius > 0 ? ShapeKind::RoundRect : ShapeKind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h, s.radius = radius;
    s.fill = Color::rgb(fill);
    s.stroke = Color::rgb(stroke);
    return s;
}

Shape label(double x, double y, double w, double h, const std::string& text, double size, std::uint32_t color) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.text = text;
    s.size = size;
    s.fill = Color::rgb(color);
    s.align = Align::Center;
    return s;
}

// Takes the next outcome of a request script (0: loads).
int nextResult(const std::vector<int>& results, size_t& used) {
    if (results.empty()) return 0;
    // The last result repeats once the script runs out. With {3, 0} the first request fails with
    // code 3 and all later ones load; with {0, 3} only the first one loads.
    return results[std::min(used++, results.size() - 1)];
}

// Held by shared pointer, so an advert can outlive the service that made it. The runtime is only a
// reference and must outlive both.
struct SimContext {
    Runtime& rt;
    SimulatedAdsConfig config;
};

// What the simulated banner and interstitial share: requests answered
// after a delay by the next scripted result.
template <class Base>
class SimAdvert : public Base, public std::enable_shared_from_this<SimAdvert<Base>> {
public:
    explicit SimAdvert(std::shared_ptr<SimContext> ctx) : ctx_(std::move(ctx)) {}
    void fire(AdEvent ev, int code = 0) { this->emit({ev, code}); }

protected:
    // Runs fn on the scheduler unless this advert is gone by then.
    void after(TimeMs delay, std::function<void(SimAdvert&)> fn) {
        // The pending call holds the advert weakly, so waiting does not keep it alive. The lock
        // then holds it while fn runs, even if a listener drops the last other owner.
        auto weak = this->weak_from_this();
        ctx_->rt.scheduler().once(delay, [weak, fn] {
            if (auto self = weak.lock()) fn(*self);
        }, {0, [weak] { return !weak.expired(); }});
    }
    void request(TimeMs delay, const std::vector<int>& results) {
        // The result is taken when the request is made, not when it is answered, so overlapping
        // requests use the script in call order.
        int result = nextResult(results, requests_);
        after(delay, [result](SimAdvert& self) {
            if (result != 0) {
                self.fire(AdEvent::Error, result);
                return;
            }
            // The state and the placeholder are brought up to date before Loaded goes out, so a
            // listener can call show at once.
            self.loaded_ = true;
            self.onLoaded();
            self.fire(AdEvent::Loaded);
        });
    }
    virtual void onLoaded() {}

    std::shared_ptr<SimContext> ctx_;
    std::shared_ptr<Clip> clip_;  // the placeholder; it stays with the stage that holds it
    size_t requests_ = 0;
    bool loaded_ = false;
};

// The banner clip is made on the first show and kept after that. It becomes visible only when both
// shown_ and loaded_ are true, whichever comes first.
class SimAdView : public SimAdvert<AdView> {
public:
    using SimAdvert::SimAdvert;
    void setAdUnitId(const std::string&) override {}
    void setAdSize(AdSize) override { place(); }
    void setViewParameters(AdVAlign v, AdHAlign h) override {
        v_ = v, h_ = h;
        place();
    }
    void load(const AdRequest&) override { request(ctx_->config.bannerDelayMs, ctx_->config.bannerResults); }
    void show() override {
        if (!clip_) {
            clip_ = std::make_shared<Clip>();
            clip_->name = "advertBanner";
            clip_->mouseEnabled = false;
            clip_->art = {box(0, 0, kBannerW, kBannerH, 0xf2f2f2, 0x8a8a8a),
                          label(0, 14, kBannerW, 22, "Advert (simulated)", 16, 0x505050)};
            ctx_->rt.stage().addChild(clip_);
        }
        shown_ = true;
        place();
    }

private:
    void onLoaded() override { place(); }
    void place() {
        if (!clip_) return;
        const auto& cfg = ctx_->rt.config();
        // On a stage 800 wide, the 320 wide banner sits at x 0, 240 or 480 for left, centre and
        // right. At height 480, the bottom position is y 430.
        clip_->x = h_ == AdHAlign::Left ? 0 : h_ == AdHAlign::Right ? cfg.width - kBannerW : (cfg.width - kBannerW) / 2;
        clip_->y = v_ == AdVAlign::Top ? 0 : v_ == AdVAlign::Bottom ? cfg.height - kBannerH : (cfg.height - kBannerH) / 2;
        clip_->visible = shown_ && loaded_;
    }
    AdVAlign v_ = AdVAlign::Bottom;
    AdHAlign h_ = AdHAlign::Center;
    bool shown_ = false;
};

class SimInterstitial : public SimAdvert<Interstitial> {
public:
    using SimAdvert::SimAdvert;
    void setAdUnitId(const std::string&) override {}
    void load(const AdRequest&) override {
        request(ctx_->config.interstitialDelayMs, ctx_->config.interstitialResults);
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        if (!loaded_ || clip_) {
            logLine(clip_ ? "advert: an interstitial is showing already" : "advert: no interstitial loaded to show");
            return;
        }
        // The load is spent here, so a second show needs a new load even after this advert has
        // been closed.
        loaded_ = false;
        open();
        // Opened goes out from the scheduler, not from inside show, so the caller's own code
        // finishes first.
        after(0, [](SimAdvert& self) { self.fire(AdEvent::Opened); });
    }

private:
    void open() {
        const auto& cfg = ctx_->rt.config();
        const double w = cfg.width, h = cfg.height;
        clip_ = std::make_shared<Clip>();
        clip_->name = "advertInterstitial";
        clip_->art = {box(0, 0, w, h, 0x1d2733, 0x1d2733), box(w * 0.15, h * 0.2, w * 0.7, h * 0.6, 0x34506e, 0x9fb7d0, 16),
                      label(0, h * 0.42, w, 40, "Advert (simulated)", 32, 0xffffff)};
        // Modal: nothing under the advert hears the pointer.
        for (Ev ev : {Ev::Press, Ev::Release, Ev::Click})
            clip_->on(ev, clip_.get(), "advert", [](Event& e) { e.stopPropagation(); });
        auto close = std::make_shared<Clip>();
        close->name = "close_btn";
        // At width 800 the button spans 740 to 788, leaving 12 on the right as at the top. Radius
        // 24 makes the 48 square a circle.
        close->x = w - 60, close->y = 12;
        close->buttonMode = true;
        close->art = {box(0, 0, 48, 48, 0xffffff, 0x333333, 24), label(0, 10, 48, 28, "\u00d7", 26, 0x222222)};
        // A strong pointer would make a cycle: the advert owns clip_, which owns the button, which
        // owns this handler. The cast holds because only SimInterstitial makes this button.
        std::weak_ptr<SimAdvert> weak = weak_from_this();
        close->on(Ev::Click, close.get(), "close", [weak](Event& e) {
            e.stopPropagation();
            if (auto self = weak.lock()) static_cast<SimInterstitial&>(*self).close();
        });
        clip_->addChild(close);
        ctx_->rt.stage().addChild(clip_);
    }
    void close() {
        if (!clip_) return;
        clip_->removeFromParent();
        // clip_ is cleared before Closed is sent, because show refuses while it is set and a
        // listener may want the next advert.
        clip_.reset();
        fire(AdEvent::Closed);
    }
};

class SimulatedAdService : public AdService {
public:
    SimulatedAdService(Runtime& rt, SimulatedAdsConfig config)
        : ctx_(std::make_shared<SimContext>(SimContext{rt, std::move(config)})) {}
    bool isSupported() const override { return true; }
    std::string version() const override { return "simulated 1"; }
    bool isPlatformSupported(AdPlatform) const override { return true; }
    void initialisePlatform(AdPlatform, const std::string& publisherId) override {
        logDebug(std::string("advert (simulated): platform initialised, publisher id: ") +
                (publisherId.empty() ? "not set" : "set"));
    }
    std::shared_ptr<AdView> createAdView() override { return std::make_shared<SimAdView>(ctx_); }
    bool interstitialsSupported() const override { return true; }
    std::shared_ptr<Interstitial> createInterstitial() override { return std::make_shared<SimInterstitial>(ctx_); }

private:
    std::shared_ptr<SimContext> ctx_;
};

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Sets a named setting; false for an unknown name. Values are never logged.
bool assign(AdSettings& s, const std::string& name, const std::string& value) {
    if (name == "QL_AD_PUBLISHER") {
        s.publisherId = value;
    } else if (name == "QL_AD_BANNER_UNIT") {
        s.bannerUnitId = value;
    } else if (name == "QL_AD_INTERSTITIAL_UNIT") {
        s.interstitialUnitId = value;
    } else if (name == "QL_ADS") {
        if (value == "simulated") {
            s.mode = AdMode::Simulated;
        } else {
            if (value != "off") logLine("ad settings: QL_ADS is neither simulated nor off; adverts off");
            s.mode = AdMode::Off;
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<AdService> makeUnsupportedAdService() { return std::make_shared<UnsupportedAdService>(); }

std::shared_ptr<AdService> makeSimulatedAdService(Runtime& rt, SimulatedAdsConfig config) {
    return std::make_shared<SimulatedAdService>(rt, std::move(config));
}

std::string AdSettings::describe() const {
    // Only whether an id is set goes into the text, since makeAdService writes it to the log.
    auto state = [](const std::string& v) { return v.empty() ? "not set" : "set"; };
    return std::string("adverts: ") + (mode == AdMode::Simulated ? "simulated" : "off") +
           ", publisher id: " + state(publisherId) + ", banner unit: " + state(bannerUnitId) +
           ", interstitial unit: " + state(interstitialUnitId);
}

AdSettings AdSettings::load(const std::string& path) {
    AdSettings s;
    if (!path.empty()) {
        std::ifstream in(path);
        // An unreadable file is not fatal: the loop below reads no lines and the environment is
        // still applied to the defaults.
        if (!in) logLine("ad settings: cannot read " + escapeForLog(path));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            line = trim(line);
            if (line.empty() || line[0] == '#') continue;
            // Only the first equals sign splits the line, so a value may contain more of them.
            size_t eq = line.find('=');
            // The line may be an identifier itself: name the line, never its text.
            if (eq == std::string::npos || !assign(s, trim(line.substr(0, eq)), trim(line.substr(eq + 1))))
                logLine("ad settings: line " + std::to_string(n) + " of " + escapeForLog(path) + " ignored");
        }
    }
    // The environment comes last and so overrides the file. A variable that is defined but empty
    // counts too: it replaces an id from the file with an empty one.
    for (const char* name : {"QL_AD_PUBLISHER", "QL_AD_BANNER_UNIT", "QL_AD_INTERSTITIAL_UNIT", "QL_ADS"})
        if (const char* v = std::getenv(name)) assign(s, name, v);
    return s;
}

std::shared_ptr<AdService> makeAdService(Runtime& rt, const AdSettings& settings, SimulatedAdsConfig sim) {
    logDebug(settings.describe());
    if (settings.mode == AdMode::Simulated) return makeSimulatedAdService(rt, std::move(sim));
    return makeUnsupportedAdService();
}

}  // namespace ql
