/*
 * Opens an SDL window or an off-screen picture, pairs it with a render device and fonts, and turns
 * SDL events into the engine's input events. Both factories fill in a bare object step by step and
 * return it once it is complete; on an early return the destructor undoes just what was already
 * made. The device draws with the fonts and on the window, so it is created after them and
 * destroyed before them. A null window marks the off-screen kind, which has no events and no full
 * screen. Window events that may have changed or damaged the picture mark the device as lost.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/RenderCommand.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;
// The zero point of Now(), taken during static initialisation. A steady clock does not jump when
// the system time is set, so waits worked out from it stay right.
const Clock::time_point kStart = Clock::now();

// Letters, digits and function keys are mapped by their distance from the first of the run, so the
// Key enumerators must stay consecutive and in SDL's order: SDLK_c is SDLK_a + 2 and becomes
// Key::A + 2. Keys without a counterpart give Key::None, which PollEvents drops.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        default:
            return Key::None;
    }
}

// True when the GPU renderer just created draws through a software rasteriser (Mesa's
// llvmpipe and friends), which costs more CPU than SDL's own software renderer.
bool IsSoftwareGl(SDL_Renderer* r) {
    SDL_RendererInfo info;
    // A renderer that cannot even describe itself counts as software, so Auto falls back to SDL's
    // own.
    if (SDL_GetRendererInfo(r, &info) != 0) return true;
    // Only the OpenGL back-ends can be asked through glGetString; Direct3D, Metal and others are
    // taken as real GPUs here.
    if (std::string(info.name).find("opengl") == std::string::npos) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program need not link a GL library. The call needs a current
    // GL context, which creating the renderer has just provided.
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!glGetString) return false;
    const auto* s = glGetString(0x1F01 /* GL_RENDERER */);
    if (!s) return false;
    const std::string name(reinterpret_cast<const char*>(s));
    // The driver adds details to its name, so a part of it is enough, and case matters: "Software
    // Rasterizer" matches by "Software".
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "SWR", "swrast"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// Linux machines without a render node have no GPU to ask for.
// The first of the user's preferred locales, "language[_COUNTRY]"; "" when SDL knows none.
std::string SdlPreferredLocale() {
    // SDL hands out the list and its strings as one block, ended by an entry with a null language.
    // The text is therefore copied before the single SDL_free. Language "pt" with country "BR"
    // gives "pt_BR", without a country "pt".
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string first;
    if (locales[0].language) {
        first = locales[0].language;
        if (locales[0].country) first += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return first;
}

bool MayHaveGpu() {
    // Unset, empty or "0" leaves the question open; another value such as "1" rules the GPU out.
    if (const char* v = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::string(v) != "0") return false;
#ifdef __linux__
    // With an error_code, a missing /dev/dri gives an empty loop instead of an exception, and the
    // answer is false.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    // There is no such check on other systems; IsSoftwareGl still has its say once the renderer
    // exists.
    return true;
#endif
}

// What a window sets for itself and gives back when it closes.
constexpr const char* kWindowHints[] = {SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_HINT_RENDER_SCALE_QUALITY,
                                        SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR};

}  // namespace

SdlPlatform::SdlPlatform() = default;

// The device goes first because it destroys the renderer and its textures, which need the window.
// Members may still be null here when opening failed half way. Only OpenWindow sets videoInit_, so
// closing an off-screen platform leaves the hints and the video subsystem alone.
SdlPlatform::~SdlPlatform() {
    device_.reset();
    fonts_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) {
        // The hints are process-wide: a later off-screen output must not draw with them.
        for (const char* hint : kWindowHints) SDL_ResetHint(hint);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<SdlPlatform> SdlPlatform::OpenWindow(const WindowOptions& o, std::string& error) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Set straight after the start, so that each early return below also resets the hints and
    // quits the subsystem.
    p->videoInit_ = true;
    // SDL reads these when it creates the window, its surface or a texture, so they come first: no
    // 3D acceleration behind the window surface, linear filtering for scaled textures, and an X11
    // compositor that stays on.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL falls back to drivers that show nothing; a player would get an invisible game.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Someone who sets SDL_VIDEODRIVER has asked for that driver, so "dummy" is accepted then and
    // refused as a silent fallback.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "cannot open a window: no display";
        return nullptr;
    }
    // With high DPI the output can have more pixels than the window has units, which is why
    // ToLayout converts between the two.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    p->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
    if (!p->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // An eighth of the 720 x 1280 layout in each direction, so the smallest window keeps its
    // shape.
    SDL_SetWindowMinimumSize(p->window_, 90, 160);
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    Application::SetLocaleReader(&SdlPreferredLocale);
    p->fonts_ = std::make_unique<SdlFonts>(o.fontFile.empty() ? SdlFonts::kDefaultFont : o.fontFile);

    SDL_Renderer* r = nullptr;
    const bool tryGpu =
        o.renderer == RendererChoice::Accelerated || (o.renderer == RendererChoice::Auto && MayHaveGpu());
    if (tryGpu) {
        r = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED);
        // This can only be asked once a renderer exists. An explicit Accelerated keeps whatever it
        // got, even a software rasteriser.
        if (r && o.renderer == RendererChoice::Auto && IsSoftwareGl(r)) {
            // A window can have only one renderer, so this one must go before the software one is
            // created.
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
        if (r) {
            p->device_ = std::make_unique<SdlRenderDevice>(SdlRenderDevice::Kind::Accelerated, r, p->window_,
                                                           nullptr, *p->fonts_);
            return p;
        }
        // Auto falls back silently, but a user who asked for the GPU is told.
        if (o.renderer == RendererChoice::Accelerated)
            Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() +
                         "); drawing in software");
    }
    r = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    p->device_ = std::make_unique<SdlRenderDevice>(SdlRenderDevice::Kind::SoftwareWindow, r, p->window_,
                                                   nullptr, *p->fonts_);
    return p;
}

// Needs no video subsystem: the software renderer draws straight into a surface in memory. window_
// stays null, which is what makes realTime() false.
std::unique_ptr<SdlPlatform> SdlPlatform::OpenOffscreen(int width, int height, std::string& error,
                                                        const std::string& fontFile) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    Application::SetLocaleReader(&SdlPreferredLocale);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) {
        error = std::string("cannot create a picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        // The device does not own the surface yet. Once it is constructed below, it frees both
        // renderer and surface.
        SDL_FreeSurface(s);
        return nullptr;
    }
    p->fonts_ = std::make_unique<SdlFonts>(fontFile.empty() ? SdlFonts::kDefaultFont : fontFile);
    p->device_ =
        std::make_unique<SdlRenderDevice>(SdlRenderDevice::Kind::SoftwareSurface, r, nullptr, s, *p->fonts_);
    return p;
}

// Gives for example "window (software) on x11"; the off-screen kind has no driver to add.
std::string SdlPlatform::name() const {
    const char* driver = window_ ? SDL_GetCurrentVideoDriver() : nullptr;
    return device_->name() + (driver ? std::string(" on ") + driver : std::string());
}
RenderDevice* SdlPlatform::renderDevice() {
    return device_.get();
}
FontMetrics& SdlPlatform::fontMetrics() {
    return *fonts_;
}

double SdlPlatform::Now() {
    return std::chrono::duration<double>(Clock::now() - kStart).count();
}

bool SdlPlatform::ToggleFullscreen() {
    if (!window_) return false;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("the window cannot switch to full screen: ") + SDL_GetError());
        return false;
    }
    // The switch can change the output size and discards the picture, so the scale is worked out
    // again and everything is drawn anew.
    device_->MarkLost();
    return true;
}

bool SdlPlatform::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The time is in seconds on the scale of Now(); one that has already passed returns at once.
void SdlPlatform::SleepUntil(double t) {
    const double wait = t - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Goes from window units to output pixels to layout units. In a 450 wide window with 900 output
// pixels, x = 100 gives 100.5 * 900 / 450 = 201 output pixels; the half aims at the middle of the
// unit. The viewport then takes out the letterbox and the scale.
Vec2 SdlPlatform::ToLayout(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const int ow = device_->width(), oh = device_->height();
    const RenderViewport v = RenderViewport::Fit(ow, oh, Screen::width(), Screen::height());
    return v.ToLayout({(x + 0.5f) * ow / std::max(1, ww), (y + 0.5f) * oh / std::max(1, wh)});
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
    if (!window_) return;
    using T = InputEvent::Type;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({T::Quit});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT) break;
                const Vec2 p = ToLayout(e.button.x, e.button.y);
                out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, p.x, p.y});
                break;
            }
            case SDL_MOUSEMOTION: {
                // Only the last entry is compared, so move, move, down, move becomes move, down,
                // move, and the order around a click is kept.
                const Vec2 p = ToLayout(e.motion.x, e.motion.y);
                // Consecutive moves in one frame only matter by their last position.
                if (!out.empty() && out.back().type == T::PointerMove)
                    out.back() = {T::PointerMove, p.x, p.y};
                else
                    out.push_back({T::PointerMove, p.x, p.y});
                break;
            }
            case SDL_MOUSEWHEEL: {
                // Flipped ("natural") scrolling reports the opposite sign, which is undone here. A
                // purely sideways turn has y = 0 and adds no event; the notches travel in the
                // event's y.
                const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                if (notches != 0) out.push_back({T::Wheel, 0, static_cast<float>(notches)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key keeps sending key-downs; dropping the repeats leaves one KeyDown per
                // press.
                if (e.key.repeat) break;
                const Key k = MapKey(e.key.keysym.sym);
                if (k != Key::None) out.push_back({e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, 0, 0, k});
                break;
            }
            // Mobile systems report leaving and returning to the app this way; the engine sees the
            // same two events as for a desktop window.
            case SDL_APP_WILLENTERBACKGROUND:
                out.push_back({T::Minimized});
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.push_back({T::Restored});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        out.push_back({T::FocusGained});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        out.push_back({T::FocusLost});
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        out.push_back({T::Minimized});
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        out.push_back({T::Restored});
                        // The window's contents may not have survived being minimised, so the next
                        // frame must be complete.
                        device_->MarkLost();
                        break;
                    // These are not passed on as input: the picture only has to be drawn again, at
                    // a new scale if the size changed.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                        device_->MarkLost();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace eng
