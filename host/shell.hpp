#pragma once
// The shell Tavisk: the module the app starts. Its one frame sets up the
// banner and the full-screen adverts, then loads the menu into Cont.
#include <memory>

#include "ql/adverts.hpp"
#include "ql/clip.hpp"
#include "ql/loader.hpp"

namespace host {

class Tavisk : public ql::Clip {
public:
    static constexpr ql::TimeMs kInterstitialReloadMs = 600000;
    static constexpr const char* kMenuPath = "Publish/Pellmoor.scn";

    Tavisk();

    void adverts_receivedAdHandler(const ql::AdEventData& e);
    void adverts_errorHandler(const ql::AdEventData& e);
    void loadedHandler(const ql::AdEventData& e);
    void errorHandler(const ql::AdEventData& e);
    void openedHandler(const ql::AdEventData& e);
    void closedHandler(const ql::AdEventData& e);
    void ShellMain_fun();

    std::shared_ptr<ql::AdView> _adView;
    std::shared_ptr<ql::Interstitial> interstitial;
    std::shared_ptr<ql::LoadRequest> loaderSWF;

private:
    void startUp();
    void setUpBanner(ql::AdService& ads);
    void setUpInterstitial(ql::AdService& ads);
    void CompleteSWF_fun(const std::shared_ptr<ql::Module>& menu);
    void ErrorSWF_fun(const std::string& error);
    // Adverts and their identifiers come from the runtime's services.
    ql::AdService& adService();
    ql::AdSettings adSettings() const;
    // A listener that does nothing once this clip is gone.
    ql::AdListener handler(void (Tavisk::*method)(const ql::AdEventData&));

    std::shared_ptr<ql::AdService> noAdverts_;
    ql::TimerId reloadTimer_;
};

}  // namespace host
