/*
 * Brings a runtime to the point where the shell stands on its stage. Services are installed first,
 * each one only if the runtime has none, then the modules are registered, and last the shell scene
 * is read, built and added. If the scene cannot be read or built, the call returns false with the
 * reason, but the services and registrations made so far stay.
 */
#include "app.hpp"

#include <filesystem>

#include "all_levels.hpp"
#include "host.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/sound.hpp"

namespace host {

namespace fs = std::filesystem;

bool startApp(ql::Runtime& rt, const AppOptions& options, std::string& error) {
    if (!rt.service<ql::SoundSystem>())
        rt.setService(std::make_shared<ql::SoundSystem>(rt, std::make_shared<ql::SilentBackend>()));
    // Has to precede the advert service, which is created from these settings.
    if (!rt.service<ql::AdSettings>())
        rt.setService(std::make_shared<ql::AdSettings>(ql::AdSettings::load(options.adSettingsFile)));
    // Without advert identifiers the advert set-up is skipped altogether.
    if (!rt.service<ql::AdService>()) {
        if (rt.service<ql::AdSettings>()->configured())
            rt.setService(ql::makeAdService(rt, *rt.service<ql::AdSettings>(), options.simulatedAds));
        else
            ql::logDebug("advert identifiers not set: no adverts");
    }

    registerHost(rt.registry());
    registerAllLevels(rt.registry());

    const std::string appDir = rt.config().contentDir;
    fs::path scene(options.shellScene);
    if (scene.is_relative()) scene = fs::path(appDir) / scene;
    std::string bytes;
    if (!ql::readFile(scene.string(), bytes)) {
        error = "cannot read the shell scene " + scene.string();
        return false;
    }
    auto shell = ql::moduleFromBytes(rt, ql::stripBom(bytes), error);
    if (!shell) return false;
    shell->baseDir = appDir;
    // Below what the services show on the stage (the banner).
    rt.stage().addChildAt(shell->rootShared(), 0);
    return true;
}

}  // namespace host
