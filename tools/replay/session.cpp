/*
 * Builds the runtime a replay runs in and takes it down again. A caller picks module or app from
 * the script's first directive, then starts a Session, which makes the runtime, its sound and a
 * Driver in that order, since the last two hold on to the runtime. Runtime and driver exist once a
 * start has been tried, even a failed one.
 */
#include "session.hpp"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/sound.hpp"

namespace ql::replay {

namespace fs = std::filesystem;

ScratchDataDir::ScratchDataDir() {
    // An empty value counts as unset.
    if (const char* set = std::getenv("QL_DATA_DIR"); set && *set) return;
    std::string pattern = (fs::temp_directory_path() / "quenlow-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        logLine("cannot make a scratch data folder; saves go to the default place");
        return;
    }
    // mkdtemp has replaced the X's in place, so pattern now holds the real folder name.
    made_ = pattern;
    ::setenv("QL_DATA_DIR", made_.c_str(), 1);
}

ScratchDataDir::~ScratchDataDir() {
    // Empty when the variable was already set or mkdtemp failed, so a folder made elsewhere is
    // left alone.
    if (made_.empty()) return;
    ::unsetenv("QL_DATA_DIR");
    std::error_code ec;
    fs::remove_all(made_, ec);
}

// Blank and # lines are skipped; the first other line decides. "# intro" then "module a.scn" gives
// {false, "a.scn"}, while a leading "wait 50" or "app now" gives nullopt.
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

Session::Session(std::string rootDir, Registrar registrar, std::shared_ptr<AudioBackend> audio)
    : root_(std::move(rootDir)), appDir_(QL_APP_DIR), registrar_(std::move(registrar)), audio_(std::move(audio)) {}

void Session::installSound() {
    auto backend = audio_ ? audio_ : std::make_shared<RecordingBackend>(rt_->scheduler());
    rt_->setService(std::make_shared<SoundSystem>(*rt_, backend));
}

Session::~Session() {
    // The driver goes first, as it holds a reference to the runtime.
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
    if (registrar_.registerModules) registrar_.registerModules(rt_->registry());
    driver_ = std::make_unique<Driver>(*rt_);
    std::string bytes;
    std::error_code ec;
    // If the size can't be read, readFile below reports the failure.
    if (const auto size = fs::file_size(full, ec); !ec && size > kMaxLoadBytes) {
        error = "module file " + full.string() + " is too large (" + std::to_string(size) + " bytes, at most " +
                std::to_string(kMaxLoadBytes) + ")";
        return false;
    }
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
    // The driver shares ownership of the root clip, so it must let go too.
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
    if (!registrar_.startApp) {
        error = "this build has no app to start";
        return false;
    }
    return registrar_.startApp(*rt_, error);
}

}  // namespace ql::replay
