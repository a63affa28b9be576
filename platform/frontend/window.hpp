#pragma once
// The game window: drawing, input and the real-time loop around a Runtime.
#include <functional>
#include <string>

#include "ql/scheduler.hpp"

namespace ql {

class Runtime;

struct WindowOptions {
    std::string title;
    bool fullscreen = false;  // otherwise a resizable window of the stage's size
    TimeMs quitAfterMs = 0;   // wall time; 0 runs until the window is closed
    std::string screenshotOnExit;  // PNG of the last frame, when set
    // Called with true when the window loses focus or is minimised (time
    // stops), with false when it comes back.
    std::function<void(bool paused)> onPause;
};

// Can a window be opened here? With neither DISPLAY nor WAYLAND_DISPLAY set
// says no without trying; otherwise SDL must start a real video driver.
bool displayAvailable();

// Runs until the window is closed (or quitAfterMs passes); 0 on a clean
// exit, 1 when no window could be made (logged).
int runWindow(Runtime& rt, const WindowOptions& options);

}  // namespace ql
