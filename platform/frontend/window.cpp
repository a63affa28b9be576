// The SDL window: the Renderer's frame on one texture, letterboxed; mouse,
// touch and keyboard into the Runtime; the real-time loop.
#include "window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "ql/log.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"

namespace ql {

namespace {

constexpr TimeMs kMaxStepMs = 100;   // catch-up cap after a stall
constexpr TimeMs kIdleWaitMs = 100;  // longest sleep between looks at the clock
constexpr TimeMs kShowWaitAfterMs = 500;

struct SdlFree {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Cursor* p) const { SDL_FreeCursor(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
};
template <class T>
using Sdl = std::unique_ptr<T, SdlFree>;

bool realVideoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && std::string_view(d) != "dummy" && std::string_view(d) != "offscreen";
}

// Would this renderer draw with a software rasteriser (no graphics card)?
// OpenGL on Mesa's llvmpipe or softpipe says it is accelerated; its
// renderer string tells.
bool drawsInSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) return false;
    if (!(info.flags & SDL_RENDERER_ACCELERATED)) return true;
    if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    std::string_view gl(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software", "SWR"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

// Could the renderer draw on a graphics card? On Linux a card shows as a
// render node under /dev/dri; without one, OpenGL would only load a software
// rasteriser of some 100 MB (docs/performance.md, "Window memory").
bool graphicsCardPresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

[[maybe_unused]] bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

class Frontend {
public:
    Frontend(Runtime& rt, const WindowOptions& opt)
        : rt_(rt), opt_(opt), stageW_(rt.config().width), stageH_(rt.config().height),
          canvas_(int(stageW_), int(stageH_)) {}

    bool open() {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_.reset(SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       canvas_.width(), canvas_.height(), SDL_WINDOW_RESIZABLE));
        if (!window_) return fail("cannot open a window");
        // Smaller than this, the stage's texts and buttons cannot be used.
        SDL_SetWindowMinimumSize(window_.get(), int(stageW_ / 2), int(stageH_ / 2));
        if (graphicsCardPresent()) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
            if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        }
        if (!renderer_ || drawsInSoftware(renderer_.get())) {
            // No graphics card: scaling into the window's own surface costs the
            // least of the ways SDL offers (docs/performance.md, "Presenting"),
            // and that surface is the window system's own, not an OpenGL texture.
            renderer_.reset();
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            // Cairo's RGB24 is SDL's RGB888; SDL only reads the pixels.
            frame_.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(canvas_.pixels()),
                                                            canvas_.width(), canvas_.height(), 32, canvas_.stride(),
                                                            SDL_PIXELFORMAT_RGB888));
            if (!frame_ || !SDL_GetWindowSurface(window_.get())) return fail("cannot use the window's surface");
            canvas_.invalidate();
        } else if (!makeTexture()) {
            return false;
        }
        // After the renderer: making one may make the window anew.
        if (opt_.fullscreen) setFullscreen(true);
        arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
        hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
        wait_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW));
        typing_ = SDL_IsTextInputActive();
        return true;
    }

    void run() {
        Uint64 start = SDL_GetTicks64(), last = start;
        canvas_.invalidate();
        while (running_) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, int(waitMs(SDL_GetTicks64() - start)))) {
                handle(e);
                while (SDL_PollEvent(&e)) handle(e);
            }
            updatePause();
            Uint64 now = SDL_GetTicks64();
            // While paused the wall time is dropped, so the clock does not jump on return.
            if (!paused_) rt_.advance(std::min(TimeMs(now - last), kMaxStepMs));
            last = now;
            if (opt_.quitAfterMs > 0 && TimeMs(now - start) >= opt_.quitAfterMs) running_ = false;
            updateCursor();
            updateTextInput();
            if (canvas_.renderIfChanged(rt_.stage())) {
                if (texture_) SDL_UpdateTexture(texture_.get(), nullptr, canvas_.pixels(), canvas_.stride());
                needPresent_ = true;
            }
            if (needPresent_) present();
        }
        if (!opt_.screenshotOnExit.empty()) canvas_.screenshot(rt_.stage(), opt_.screenshotOnExit);
        logDebug("window: " + std::to_string(presented_) + " frames presented in " +
                 std::to_string(SDL_GetTicks64() - start) + " ms, " + (frame_ ? "window surface" : "renderer") +
                 ", " + std::to_string(presented_ ? presentCpuMs_ / double(presented_) : 0.0) +
                 " ms of CPU a present");
    }

private:
    bool fail(const char* what) {
        logLine(std::string("window: ") + what + ": " + SDL_GetError());
        return false;
    }

    bool makeTexture() {
        // Cairo's RGB24 is SDL's RGB888: 32-bit native-endian xRGB.
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         canvas_.width(), canvas_.height()));
        if (!texture_) return fail("cannot make the frame texture");
        canvas_.invalidate();
        return true;
    }

    // Until the next timer is due, a quit deadline comes, or the idle limit.
    TimeMs waitMs(Uint64 elapsed) const {
        TimeMs wait = kIdleWaitMs;
        TimeMs due = rt_.scheduler().nextDue();
        if (!paused_ && due >= 0) wait = std::min(wait, due - rt_.now());
        if (opt_.quitAfterMs > 0) wait = std::min(wait, opt_.quitAfterMs - TimeMs(elapsed));
        return std::max<TimeMs>(wait, 0);
    }

    static SDL_Rect stageRect(int w, int h, double stageW, double stageH) {
        Letterbox b = fitStage(w, h, stageW, stageH);
        return {int(std::lround(b.offsetX)), int(std::lround(b.offsetY)), int(std::lround(b.viewW())),
                int(std::lround(b.viewH()))};
    }

    void present() {
        std::clock_t cpu = std::clock();
        if (frame_) {
            // SDL makes the surface anew after a resize.
            SDL_Surface* win = SDL_GetWindowSurface(window_.get());
            if (!win) return (void)fail("no window surface");
            SDL_Rect dst = stageRect(win->w, win->h, stageW_, stageH_);
            SDL_FillRect(win, nullptr, SDL_MapRGB(win->format, 0, 0, 0));
            // Smooth like the renderer's linear scaling; needs the same pixel format.
            if (SDL_SoftStretchLinear(frame_.get(), nullptr, win, &dst) != 0) SDL_BlitScaled(frame_.get(), nullptr, win, &dst);
            SDL_UpdateWindowSurface(window_.get());
        } else {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
            SDL_Rect dst = stageRect(w, h, stageW_, stageH_);
            SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer_.get());
            SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &dst);
            SDL_RenderPresent(renderer_.get());
        }
        presentCpuMs_ += double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
        needPresent_ = false;
        ++presented_;
    }

    // Window coordinates (as input reports them) to the stage; none in the bars.
    std::optional<Point> stagePoint(double wx, double wy) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        return toStage(fitStage(w, h, stageW_, stageH_), wx, wy);
    }
    std::optional<Point> fingerPoint(const SDL_TouchFingerEvent& f) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        return stagePoint(f.x * w, f.y * h);
    }

    // One pointer at a time: the mouse, or the first finger down.
    void press(std::optional<Point> p, bool finger, SDL_FingerID id) {
        // A mouse press while the mouse still counts as held: its release was lost.
        if (held_ && !finger && !heldByFinger_) release(std::nullopt);
        if (held_ || !p) return;  // a press in the bars is ignored
        held_ = true;
        heldByFinger_ = finger;
        finger_ = id;
        rt_.pointerDown(p->x, p->y);
    }
    void release(std::optional<Point> p) {
        held_ = false;
        // Released in the bars: where the pointer last was on the stage.
        Point at = p ? *p : rt_.pointer();
        rt_.pointerUp(at.x, at.y);
    }
    // Into the bars is off the stage: hover ends there, as at the window's edge.
    void move(std::optional<Point> p) {
        if (p) rt_.pointerMove(p->x, p->y);
        else if (overStage_ && !held_) rt_.pointerLeave();
        overStage_ = p.has_value();
    }
    bool isHeldFinger(const SDL_TouchFingerEvent& f) const {
        return held_ && heldByFinger_ && f.fingerId == finger_;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT: windowEvent(e.window); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: background_ = true; break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: background_ = false; break;
        case SDL_RENDER_TARGETS_RESET: needPresent_ = true; break;
        case SDL_RENDER_DEVICE_RESET:
            if (renderer_) makeTexture();
            break;
        // Touch arrives as finger events; the mouse copies SDL makes of it are dropped.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                press(stagePoint(e.button.x, e.button.y), false, 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && held_ && !heldByFinger_)
                release(stagePoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !(held_ && heldByFinger_))
                move(stagePoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                double delta = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
                if (auto p = stagePoint(mx, my)) rt_.wheel(p->x, p->y, delta);
            }
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) press(fingerPoint(e.tfinger), true, e.tfinger.fingerId);
            break;
        case SDL_FINGERMOTION:
            if (isHeldFinger(e.tfinger)) move(fingerPoint(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (isHeldFinger(e.tfinger)) release(fingerPoint(e.tfinger));
            break;
        case SDL_TEXTINPUT: rt_.textInput(e.text.text); break;
        case SDL_KEYDOWN: keyDown(e.key.keysym); break;
        default: break;
        }
    }

    void keyDown(const SDL_Keysym& k) {
        bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
        if (k.sym == SDLK_F11 || (enter && (k.mod & KMOD_ALT))) setFullscreen(!fullscreen_);
        else if (k.sym == SDLK_ESCAPE && fullscreen_) setFullscreen(false);
        else if (k.sym == SDLK_BACKSPACE) rt_.key("Backspace");
        else if (enter) rt_.key("Enter");
    }

    // Full screen is a borderless window over the whole display, not the
    // window manager's full-screen state: with no window manager that state
    // is never applied, and the frame would be cropped and clicks would miss.
    void setFullscreen(bool on) {
        if (on == fullscreen_) return;
        SDL_Window* w = window_.get();
        if (on) {
            SDL_Rect display;
            int index = std::max(0, SDL_GetWindowDisplayIndex(w));
            if (SDL_GetDisplayBounds(index, &display) != 0) return (void)fail("no display size for full screen");
            SDL_GetWindowPosition(w, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(w, &windowed_.w, &windowed_.h);
            SDL_SetWindowBordered(w, SDL_FALSE);
            SDL_SetWindowResizable(w, SDL_FALSE);
            SDL_SetWindowSize(w, display.w, display.h);
            SDL_SetWindowPosition(w, display.x, display.y);
            SDL_RaiseWindow(w);
        } else {
            SDL_SetWindowBordered(w, SDL_TRUE);
            SDL_SetWindowResizable(w, SDL_TRUE);
            SDL_SetWindowSize(w, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(w, windowed_.x, windowed_.y);
        }
        fullscreen_ = on;
        needPresent_ = true;
    }

    void windowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            if (held_) release(std::nullopt);  // the release may never come
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_LEAVE:
            overStage_ = false;
            rt_.pointerLeave();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: needPresent_ = true; break;
        default: break;
        }
    }

    void updatePause() {
        bool p = !focused_ || minimised_ || background_;
        if (p == paused_) return;
        paused_ = p;
        if (opt_.onPause) opt_.onPause(p);
    }

    // Taps are lost while the game holds input off; past a moment, the
    // pointer says so.
    void updateCursor() {
        SDL_Cursor* want = rt_.inputOffForMs() > kShowWaitAfterMs ? wait_.get()
                           : overStage_ && rt_.wantsHandCursor() ? hand_.get()
                                                                : arrow_.get();
        if (want == shown_) return;
        shown_ = want;
        SDL_SetCursor(want);
    }

    // The on-screen keyboard of a phone shows only while a field has focus.
    void updateTextInput() {
        bool want = rt_.focus() != nullptr;
        if (want == typing_) return;
        typing_ = want;
        want ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    Runtime& rt_;
    const WindowOptions& opt_;
    double stageW_, stageH_;
    Renderer canvas_;
    Sdl<SDL_Window> window_;
    Sdl<SDL_Renderer> renderer_;
    Sdl<SDL_Texture> texture_;
    Sdl<SDL_Surface> frame_;  // the canvas's pixels, when presenting through the window's surface
    Sdl<SDL_Cursor> arrow_, hand_, wait_;
    SDL_Cursor* shown_ = nullptr;
    bool running_ = true, needPresent_ = true;
    bool focused_ = true, minimised_ = false, background_ = false, paused_ = false;
    bool held_ = false, heldByFinger_ = false;
    SDL_FingerID finger_ = 0;
    bool typing_ = false;
    bool overStage_ = false, fullscreen_ = false;
    SDL_Rect windowed_{};
    std::uint64_t presented_ = 0;
    double presentCpuMs_ = 0;
};

}  // namespace

bool displayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) return false;
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool ok = realVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

int runWindow(Runtime& rt, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine(std::string("window: cannot start video: ") + SDL_GetError());
        return 1;
    }
    int rc = 1;
    {
        Frontend f(rt, options);
        if (f.open()) {
            f.run();
            rc = 0;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return rc;
}

}  // namespace ql
