#include "session.hpp"

#include <filesystem>
#include <sstream>

#include "ql/loader.hpp"
#include "ql/sound.hpp"

namespace ql::replay {

namespace fs = std::filesystem;

void (*Registrars::registerModules)(ModuleRegistry&) = nullptr;
bool (*Registrars::startApp)(Runtime&, std::string&) = nullptr;

std::optional<Target> scriptTarget(const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        auto w = splitWords(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "app" && w.size() == 1) return Target{true, {}};
        if (w[0] == "module" && w.size() == 2) return Target{false, w[1]};
        return std::nullopt;
    }
    return std::nullopt;
}

Session::Session(std::string rootDir, std::shared_ptr<AudioBackend> audio)
    : root_(std::move(rootDir)), appDir_(QL_APP_DIR), audio_(std::move(audio)) {}

void Session::installSound() {
    auto backend = audio_ ? audio_ : std::make_shared<RecordingBackend>(rt_->scheduler());
    rt_->setService(std::make_shared<SoundSystem>(*rt_, backend));
}

Session::~Session() {
    driver_.reset();
    module_.reset();
    rt_.reset();
}

bool Session::startModule(const std::string& file, std::string& error) {
    fs::path full = fs::path(root_) / file;
    RuntimeConfig cfg;
    cfg.contentDir = full.parent_path().string();
    rt_ = std::make_unique<Runtime>(cfg);
    installSound();
    if (Registrars::registerModules) Registrars::registerModules(rt_->registry());
    driver_ = std::make_unique<Driver>(*rt_);
    std::string bytes;
    if (!readFile(full.string(), bytes)) {
        error = "cannot read module file " + full.string();
        return false;
    }
    module_ = moduleFromBytes(*rt_, stripBom(bytes), error, cfg.contentDir);
    if (!module_) return false;
    module_->baseDir = cfg.contentDir;
    rt_->stage().addChild(module_->rootShared());
    driver_->setRoot(module_->rootShared());
    return true;
}

void Session::unloadModule() {
    if (!module_) return;
    driver_->setRoot(nullptr);
    rt_->unload(*module_);
    module_.reset();
}

bool Session::startApp(std::string& error) {
    RuntimeConfig cfg;
    cfg.contentDir = appDir_;
    rt_ = std::make_unique<Runtime>(cfg);
    installSound();
    driver_ = std::make_unique<Driver>(*rt_);
    driver_->setAppMode(true);
    if (!Registrars::startApp) {
        error = "this build has no app to start";
        return false;
    }
    return Registrars::startApp(*rt_, error);
}

}  // namespace ql::replay
