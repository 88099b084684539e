#pragma once
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace eng {

class FontMetrics;
class RenderDevice;

// What a run stands on: where input comes from, where frames are drawn, how text is measured
// and how time passes. The SDL back-end opens a window (or an off-screen picture); the null
// back-end has no window, no drawing and no waiting. Chosen once at start; the loop (App) only
// talks to this interface.
class Platform {
public:
    virtual ~Platform() = default;
    // "window (software)", "offscreen", "null", ...; for the log.
    virtual std::string name() const = 0;

    // Appends the input and window events since the last call. Pointer positions are layout
    // screen points (origin bottom-left, y up).
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // The drawing target; null when nothing is drawn.
    virtual RenderDevice* renderDevice() = 0;
    // Text measurement for layout (the real font when there is one).
    virtual FontMetrics& fontMetrics() = 0;

    // True when frames keep to real time (a window); false runs them back to back.
    virtual bool realTime() const = 0;
    // Monotonic seconds since an arbitrary start.
    virtual double Now() = 0;
    // Waits until Now() reaches t (returns at once when it has).
    virtual void SleepUntil(double t) = 0;
    // Switches a window between full screen and its windowed size; false where there is no
    // window to switch.
    virtual bool ToggleFullscreen() { return false; }
};

}  // namespace eng
