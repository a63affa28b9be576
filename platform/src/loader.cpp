// Loading content files in chunks on the scheduler.
#include "ql/loader.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace ql {

namespace fs = std::filesystem;

// Tests the path twice, first by its text and then with symbolic links followed. On false, why
// holds the reason and out is untouched. True does not mean that the file exists.
bool resolveContentPath(const std::string& base, const std::string& rel, std::string& out, std::string& why) {
    if (rel.empty()) {
        why = "empty path";
        return false;
    }
    // System file calls stop at a NUL, so the name checked here and the name opened would differ.
    if (rel.find('\0') != std::string::npos) {
        why = "path holds a NUL byte";
        return false;
    }
    fs::path r(rel);
    // The two first-character tests also catch a slash or backslash that the platform's path type
    // does not count as a root.
    if (r.is_absolute() || r.has_root_name() || r.has_root_directory() || rel[0] == '/' || rel[0] == '\\') {
        why = "absolute path";
        return false;
    }
    // Normalising first folds inner steps, so a ".." survives only at the front. "a/../b" becomes
    // "b" and passes; "a/../../b" becomes "../b", whose first part takes depth from 0 to -1.
    int depth = 0;
    for (auto& part : r.lexically_normal()) {
        auto s = part.string();
        if (s == "..") {
            if (--depth < 0) {
                why = "path leaves the content folder";
                return false;
            }
        } else if (s != "." && !s.empty()) {
            ++depth;
        }
    }
    // Also refuse a symbolic link that leads out of the folder.
    std::error_code ec;
    fs::path b = fs::weakly_canonical(fs::path(base.empty() ? "." : base), ec);
    // Left in place, the empty last component would match nothing in full below, and files inside
    // the folder would be refused.
    if (!b.has_filename()) b = b.parent_path();  // a trailing slash
    fs::path full = fs::weakly_canonical(b / r, ec);
    if (ec) {
        out = (fs::path(base) / r).lexically_normal().string();
        return true;
    }
    // Whole components: "content-old" does not lie inside "content".
    if (std::mismatch(b.begin(), b.end(), full.begin(), full.end()).first != b.end()) {
        why = "path leaves the content folder";
        return false;
    }
    out = full.string();
    return true;
}

// Binary mode keeps the bytes as stored. An empty file gives true and an empty string: inserting
// nothing sets the fail bit on ss, not on in.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

std::string stripBom(std::string text) {
    // The casts matter where char is signed: there the byte 0xEF reads as -17 and would never
    // equal 0xEF.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

// Fills the images into the scene's symbols in place, so callers run it before handing the scene
// to createModule. A picture that fails is logged and left without an image; the rest of the scene
// still loads.
void resolvePictures(SceneData& scene, const std::string& baseDir) {
    for (auto& [name, sym] : scene.symbols)
        for (auto& layer : const_cast<Symbol&>(*sym).art)
            for (auto& shape : layer.shapes) {
                // In a picture shape, text holds the file's path. Shapes that already have an
                // image are left alone.
                if (shape.kind != ShapeKind::Picture || shape.image || shape.text.empty()) continue;
                std::string full, why, bytes;
                if (!resolveContentPath(baseDir, shape.text, full, why)) {
                    logLine("scene " + escapeForLog(scene.module) + ": picture refused: " + why + ": '" +
                            escapeForLog(shape.text) + "'");
                    continue;
                }
                auto img = readFile(full, bytes) ? decodePng(bytes) : nullptr;
                if (!img) logLine("scene " + escapeForLog(scene.module) + ": picture not loaded: '" + escapeForLog(shape.text) + "'");
                shape.image = img;
            }
}

// The immediate counterpart of loadModule: parsing, pictures and module creation all happen inside
// the call. With an empty baseDir, picture paths are not looked up.
std::shared_ptr<Module> moduleFromBytes(Runtime& rt, const std::string& bytes, std::string& error,
                                        const std::string& baseDir) {
    auto scene = parseScene(bytes.data(), bytes.size(), error);
    if (!scene) return nullptr;
    if (!baseDir.empty()) resolvePictures(*scene, baseDir);
    return rt.createModule(scene, error);
}

namespace {

enum class Kind { Module, Text, Image };
// Bytes read in one scheduler step. A file of 100,000 bytes takes four steps: three full chunks
// and one of 1,696 bytes.
constexpr size_t kChunk = 32 * 1024;

// One load in progress. start() checks the file and schedules step(), which reschedules itself
// until the data ends and then calls complete(); failures go through fail() to finishError().
// active_ turns false on cancel or just before the final handler, so at most one final handler
// runs.
class FileLoad : public LoadRequest, public std::enable_shared_from_this<FileLoad> {
public:
    FileLoad(Runtime& rt, Kind kind, LoadEvents ev, std::weak_ptr<Clip> owner, ModuleId module)
        : rt_(rt), kind_(kind), ev_(std::move(ev)), owner_(std::move(owner)), module_(module) {}

    // A step already scheduled still holds the request, but finds active_ false and does nothing.
    void cancel() override {
        active_ = false;
        ev_ = {};
        in_.close();
    }
    bool active() const override { return active_; }

    // Cannot be part of the constructor: schedule() and fail() both call shared_from_this(), which
    // needs a shared_ptr to exist already.
    void start(const std::string& base, const std::string& path) {
        std::string why;
        if (!resolveContentPath(base, path, full_, why)) {
            fail("load refused: " + why + ": '" + escapeForLog(path) + "'");
            return;
        }
        std::error_code ec;
        if (!fs::is_regular_file(full_, ec)) {
            fail("file not found: '" + escapeForLog(path) + "'");
            return;
        }
        const std::uintmax_t bytes = fs::file_size(full_, ec);
        if (!ec && bytes > kMaxLoadBytes) {
            fail("file too large: '" + escapeForLog(path) + "' (" + std::to_string(bytes) + " bytes, at most " +
                 std::to_string(kMaxLoadBytes) + ")");
            return;
        }
        in_.open(full_, std::ios::binary);
        if (!in_) {
            fail("file unreadable: '" + escapeForLog(path) + "'");
            return;
        }
        // An unreadable size does not stop the load; the total then starts at 0 and step() raises
        // it as data arrives.
        total_ = ec ? 0 : size_t(bytes);
        schedule(0);
    }

private:
    void schedule(TimeMs ms) {
        // The pending step owns the request, so a caller may drop its handle.
        auto self = shared_from_this();
        std::weak_ptr<FileLoad> w = self;
        rt_.scheduler().once(ms, [self] { self->step(); }, TimerOwner{module_, [w] {
            auto s = w.lock();
            return s && s->ownerAlive();
        }});
    }

    // With hadOwner_ false the load is not tied to a clip. Otherwise it goes on only while the
    // clip exists and is on the stage.
    bool ownerAlive() const {
        if (!active_) return false;
        if (!hadOwner_) return true;
        auto o = owner_.lock();
        return o && o->onStage();
    }

    // active_ stays true until finishError() runs, so a cancel in between still silences the
    // error.
    void fail(std::string msg) {
        // Errors arrive on the scheduler, never inside the call that started the load.
        error_ = std::move(msg);
        auto self = shared_from_this();
        std::weak_ptr<FileLoad> w = self;
        rt_.scheduler().once(0, [self] { self->finishError(); }, TimerOwner{module_, [w] {
            auto s = w.lock();
            return s && s->ownerAlive();
        }});
    }

    void finishError() {
        if (!active_) return;
        active_ = false;
        // Moved out before the call, so a handler that cancels this request does not destroy
        // itself while running.
        auto ev = std::move(ev_);
        ev_ = {};
        if (ev.error) ev.error(error_);
    }

    void step() {
        if (!active_) return;
        std::string buf(kChunk, '\0');
        in_.read(buf.data(), kChunk);
        // The last read is usually short and sets the fail bit too, yet its bytes count; gcount
        // tells how many came.
        auto got = size_t(in_.gcount());
        data_.append(buf.data(), got);
        if (in_.bad()) {
            fail("file unreadable: '" + escapeForLog(full_) + "'");
            return;
        }
        // Covers a file that grew after its size was taken and a size that was unknown, so
        // progress never reports more loaded than the total.
        if (data_.size() > total_) total_ = data_.size();
        if (ev_.progress) ev_.progress(data_.size(), total_);
        if (!ownerAlive()) {  // the handler cancelled, or took the owner away
            cancel();
            return;
        }
        // A size that is an exact multiple of the chunk needs one more, empty read. For 65,536
        // bytes, two full reads leave eof unset and the third gets 0 bytes, so progress reports
        // the full size twice.
        if (!in_.eof() && got == kChunk) {
            schedule(1);
            return;
        }
        in_.close();
        complete();
    }

    void complete() {
        Runtime::Busy busy(rt_);
        // A local copy, because ev_ is cleared before each final handler is called.
        auto ev = ev_;
        if (kind_ == Kind::Text) {
            active_ = false;
            ev_ = {};
            if (ev.text) ev.text(stripBom(std::move(data_)));
            return;
        }
        if (kind_ == Kind::Image) {
            auto img = decodePng(data_);
            active_ = false;
            ev_ = {};
            if (!img) {
                if (ev.error) ev.error("not a PNG picture: '" + escapeForLog(full_) + "'");
                return;
            }
            if (ev.image) ev.image(img);
            return;
        }
        std::string error;
        std::shared_ptr<Module> m;
        auto scene = parseScene(data_.data(), data_.size(), error);
        // Picture paths count from the scene file's own folder, not from the base this load
        // started with.
        if (scene) resolvePictures(*scene, fs::path(full_).parent_path().string());
        if (scene && ev.accept && !ev.accept(scene->module)) error = "module '" + escapeForLog(scene->module) + "' refused";
        else if (scene) m = rt_.createModule(scene, error);
        active_ = false;
        ev_ = {};
        if (!m) {
            if (ev.error) ev.error("module load failed: " + error);
            return;
        }
        // start() below uses this as the base for loads by the module's clips, so it is set before
        // the handler, which may begin such loads.
        m->baseDir = fs::path(full_).parent_path().string();
        if (ev.module) ev.module(m);
    }

public:
    // Set before start(). It tells an owner that never had a shared handle from one that has since
    // gone; owner_ is expired in both cases.
    bool hadOwner_ = false;

private:
    // A plain reference: the runtime has to outlive the request.
    Runtime& rt_;
    Kind kind_;
    LoadEvents ev_;
    std::weak_ptr<Clip> owner_;
    ModuleId module_;
    bool active_ = true;
    std::ifstream in_;
    std::string full_;
    std::string data_;
    std::string error_;
    size_t total_ = 0;
};

// Returns null only without a runtime. A load that fails its first checks still returns a request,
// and its error arrives later through the scheduler.
std::shared_ptr<LoadRequest> start(Clip* owner, const std::string& path, LoadEvents ev, Kind kind) {
    Runtime* rt = owner ? owner->runtime() : nullptr;
    if (!rt) {
        logLine("load of '" + escapeForLog(path) + "' without a runtime; ignored");
        return nullptr;
    }
    Module* m = owner->module();
    std::string base = m && !m->baseDir.empty() ? m->baseDir : rt->config().contentDir;
    auto req = std::make_shared<FileLoad>(*rt, kind, std::move(ev), owner->weak_from_this(), m ? m->id() : 0);
    req->hadOwner_ = !owner->weak_from_this().expired();
    req->start(base, path);
    return req;
}

}  // namespace

std::shared_ptr<LoadRequest> loadModule(Clip* owner, const std::string& path, LoadEvents ev) {
    return start(owner, path, std::move(ev), Kind::Module);
}
std::shared_ptr<LoadRequest> loadText(Clip* owner, const std::string& path, LoadEvents ev) {
    return start(owner, path, std::move(ev), Kind::Text);
}
std::shared_ptr<LoadRequest> loadImage(Clip* owner, const std::string& path, LoadEvents ev) {
    return start(owner, path, std::move(ev), Kind::Image);
}

}  // namespace ql
