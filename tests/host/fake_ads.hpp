/*
 * Stands in for the advert service with objects that append a line of text to one shared vector,
 * so calls on the service, the banner and the interstitial keep their order relative to each
 * other. The public flags decide what the service reports as supported, so a test sets them before
 * the code under test asks. The last banner and interstitial made stay reachable through view and
 * full, and a test calls fire on them to send an event back to the code under test.
 */
#pragma once
// An advert service that records every call in order and lets a test fire
// the events an advert network would send.
#include <stdexcept>
#include <string>
#include <vector>

#include "ql/adverts.hpp"

class FakeAds : public ql::AdService {
public:
    class View : public ql::AdView {
    public:
        explicit View(std::vector<std::string>& calls) : calls_(calls) {}
        void setAdUnitId(const std::string& id) override { calls_.push_back("banner unit " + id); }
        void setAdSize(ql::AdSize) override { calls_.push_back("banner size smart"); }
        void setViewParameters(ql::AdVAlign v, ql::AdHAlign h) override {
            // Only Bottom and Center are told apart by name. Another vertical value with Center
            // records "banner at other centre".
            calls_.push_back(std::string("banner at ") + (v == ql::AdVAlign::Bottom ? "bottom" : "other") +
                             (h == ql::AdHAlign::Center ? " centre" : " other"));
        }
        void load(const ql::AdRequest&) override { calls_.push_back("banner load"); }
        void show() override { calls_.push_back("banner show"); }
        void fire(ql::AdEvent ev, int code = 0) { emit({ev, code}); }

    private:
        // Refers to the vector inside the FakeAds that made the view, so that object must outlive
        // the view.
        std::vector<std::string>& calls_;
    };

    class Full : public ql::Interstitial {
    public:
        explicit Full(std::vector<std::string>& calls) : calls_(calls) {}
        void setAdUnitId(const std::string& id) override { calls_.push_back("interstitial unit " + id); }
        void load(const ql::AdRequest&) override { calls_.push_back("interstitial load"); }
        bool isLoaded() const override { return loaded; }
        void show() override {
            calls_.push_back("interstitial show");
            // Showing uses up the advert: isLoaded stays false until another Loaded is fired.
            loaded = false;
        }
        // The network delivers: Loaded (with isLoaded true), Error, Opened, Closed.
        void fire(ql::AdEvent ev, int code = 0) {
            // Set before emit, so a listener that asks isLoaded while handling Loaded already gets
            // true.
            if (ev == ql::AdEvent::Loaded) loaded = true;
            emit({ev, code});
        }
        bool loaded = false;

    private:
        std::vector<std::string>& calls_;
    };

    bool supported = true, admob = true, interstitials = true;
    bool failBannerSetUp = false;
    std::vector<std::string> calls;
    std::shared_ptr<View> view;
    std::shared_ptr<Full> full;

    bool isSupported() const override { return supported; }
    std::string version() const override { return "fake 2"; }
    bool isPlatformSupported(ql::AdPlatform) const override { return admob; }
    void initialisePlatform(ql::AdPlatform, const std::string& publisherId) override {
        calls.push_back("initialise " + publisherId);
    }
    std::shared_ptr<ql::AdView> createAdView() override {
        // Thrown before anything is recorded, so a refused set-up leaves no "banner create" in
        // calls and view as it was.
        if (failBannerSetUp) throw std::runtime_error("banner view refused");
        calls.push_back("banner create");
        // The fake shares ownership with the caller, so a test can still fire events after the
        // caller lets go. A second call replaces view.
        return view = std::make_shared<View>(calls);
    }
    bool interstitialsSupported() const override { return interstitials; }
    std::shared_ptr<ql::Interstitial> createInterstitial() override {
        calls.push_back("interstitial create");
        return full = std::make_shared<Full>(calls);
    }
    size_t count(const std::string& call) const {
        size_t n = 0;
        // The comparison adds 0 or 1 and needs the whole text: "banner" does not count "banner
        // load".
        for (auto& c : calls) n += c == call;
        return n;
    }
};
