#pragma once
// Loading modules, text files and pictures by path relative to the content
// folder, in chunks on the scheduler, with progress, completion or error.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ql/art.hpp"

namespace ql {

class Clip;
class Module;
class Runtime;

struct LoadEvents {
    std::function<void(size_t loaded, size_t total)> progress;
    std::function<void(std::shared_ptr<Module>)> module;         // module loads
    std::function<void(const std::string& text)> text;           // text loads
    std::function<void(std::shared_ptr<const Image>)> image;     // picture loads
    std::function<void(const std::string& error)> error;
    // Module loads: asked with the file's module name before any of its code
    // runs; false makes the load an error.
    std::function<bool(const std::string& module)> accept;
};

class LoadRequest {
public:
    virtual ~LoadRequest() = default;
    // Drops the handlers; nothing more is called.
    virtual void cancel() = 0;
    virtual bool active() const = 0;
};

// owner: the clip whose module the request belongs to (cancelled when that
// module unloads, or when owner is gone). Errors never throw.
std::shared_ptr<LoadRequest> loadModule(Clip* owner, const std::string& path, LoadEvents ev);
std::shared_ptr<LoadRequest> loadText(Clip* owner, const std::string& path, LoadEvents ev);
std::shared_ptr<LoadRequest> loadImage(Clip* owner, const std::string& path, LoadEvents ev);

// The largest file a load reads: far above the biggest level; a bigger
// file is refused before it is read.
constexpr std::uintmax_t kMaxLoadBytes = 64u << 20;

// Resolves a relative content path; empty, absolute or escaping paths are
// refused with a reason.
bool resolveContentPath(const std::string& base, const std::string& rel, std::string& out, std::string& why);

// Reads a whole file (for tools and tests).
bool readFile(const std::string& path, std::string& out);
// Text file contents without a UTF-8 byte order mark.
std::string stripBom(std::string text);
// Makes a module from scene file bytes (parse, bind to code, frame 1).
// Pictures in its art are read from baseDir when one is given.
std::shared_ptr<Module> moduleFromBytes(Runtime& rt, const std::string& bytes, std::string& error,
                                        const std::string& baseDir = "");

// Loads the PNG pictures a scene's art names, relative to baseDir (the
// scene file's folder); a missing or refused picture is logged and left out.
struct SceneData;
void resolvePictures(SceneData& scene, const std::string& baseDir);

// PNG (Cairo). decodePng returns nullptr on bad data.
std::shared_ptr<Image> decodePng(const std::string& bytes);

}  // namespace ql
