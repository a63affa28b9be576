#pragma once
// Starts the whole app on a runtime: services, every module, the shell.
#include <string>

#include "ql/adverts.hpp"
#include "ql/runtime.hpp"

namespace host {

struct AppOptions {
    // The shell's scene file; a relative path is read from the runtime's
    // content folder, the app folder that holds Publish/.
    std::string shellScene = "host/Tavisk.scn";
    // Advert settings (NAME=VALUE lines, see ql::AdSettings); "" reads the
    // environment only.
    std::string adSettingsFile;
    ql::SimulatedAdsConfig simulatedAds;
};

// Installs a sound system and the advert service (with its settings) unless
// the runtime has them, registers the host and every level, and puts the
// shell on the stage. False, with the reason, when the shell cannot start.
bool startApp(ql::Runtime& rt, const AppOptions& options, std::string& error);

}  // namespace host
