#pragma once
#include <memory>
#include <string>

#include "engine/core/Platform.h"

struct SDL_Window;

namespace eng {

class SdlFonts;
class SdlRenderDevice;

// The SDL back-end: a resizable window showing the 720 x 1280 layout letterboxed, the mouse as
// the finger and Escape (or a phone's back key) as the back key; or an off-screen picture for
// screenshots with no display. Text uses the game font through SDL_ttf, pictures SDL_image.
class SdlPlatform final : public Platform {
public:
    enum class RendererChoice {
        Auto,      // software unless a real GPU is found
        Software,  // SDL's software renderer, drawing only what changed
        Accelerated,
    };
    struct WindowOptions {
        int width = 450, height = 800;
        std::string title = "hexpop";
        RendererChoice renderer = RendererChoice::Auto;
        bool hidden = false;
        std::string fontFile;  // empty: the game font
    };

    // Opens a window; null with `error` set when there is no display or it cannot open.
    static std::unique_ptr<SdlPlatform> OpenWindow(const WindowOptions& options, std::string& error);
    // A software-rendered picture of width x height pixels; needs no display.
    static std::unique_ptr<SdlPlatform> OpenOffscreen(int width, int height, std::string& error,
                                                      const std::string& fontFile = {});
    ~SdlPlatform() override;

    std::string name() const override;
    void PollEvents(std::vector<InputEvent>& out) override;
    RenderDevice* renderDevice() override;
    FontMetrics& fontMetrics() override;
    bool realTime() const override { return window_ != nullptr; }
    double Now() override;
    void SleepUntil(double t) override;
    // Full screen on the desktop's mode (F11), and back to the window.
    bool ToggleFullscreen() override;
    bool fullscreen() const;

    SdlRenderDevice& device() { return *device_; }
    SDL_Window* window() const { return window_; }

private:
    SdlPlatform();
    Vec2 ToLayout(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    bool videoInit_ = false;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlRenderDevice> device_;
};

}  // namespace eng
