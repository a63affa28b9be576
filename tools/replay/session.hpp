#pragma once
// A runtime set up for replay: recording sound, every module registered,
// and the module or app under test on the stage.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ql/sound.hpp"
#include "replay.hpp"

namespace ql::replay {

struct Target {
    bool app = false;
    std::string module;
};
// Reads the script's first directive: "module FILE" or "app".
std::optional<Target> scriptTarget(const std::string& script);

// What a session can start, filled in by the game's layers (host, levels,
// test modules), so this library does not depend on them.
struct Registrar {
    using Modules = std::function<void(ModuleRegistry&)>;
    using App = std::function<bool(Runtime& rt, std::string& error)>;
    Registrar(Modules modules = {}, App app = {}) : registerModules(std::move(modules)), startApp(std::move(app)) {}
    Modules registerModules;
    // Starts the whole app on rt (shell on the stage); unset when there is none.
    App startApp;
};

// While it lives, QL_DATA_DIR names a fresh scratch folder, unless it was
// set already: a run of the tools never touches the player's own save, and
// runs side by side never share one.
class ScratchDataDir {
public:
    ScratchDataDir();
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    // The folder made, or "" when QL_DATA_DIR was set already.
    const std::string& made() const { return made_; }

private:
    std::string made_;
};

class Session {
public:
    // audio: the sound back end (a recording one when none is given).
    // rootDir: where scripts' module files are found; the app starts from
    // the app folder the build made (setAppDir to start another).
    explicit Session(std::string rootDir, Registrar registrar = {}, std::shared_ptr<AudioBackend> audio = nullptr);
    void setAppDir(std::string dir) { appDir_ = std::move(dir); }
    ~Session();
    bool startModule(const std::string& file, std::string& error);
    bool startApp(std::string& error);
    // Unloads the module under test, as the host's home button does, and
    // lets go of it (the runtime stays, for what a test checks afterwards).
    void unloadModule();
    Runtime& runtime() { return *rt_; }
    Driver& driver() { return *driver_; }
    std::shared_ptr<Module> module() const { return module_; }

private:
    void installSound();
    std::string root_;
    std::string appDir_;
    Registrar registrar_;
    std::shared_ptr<AudioBackend> audio_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Driver> driver_;
    std::shared_ptr<Module> module_;
};

}  // namespace ql::replay
