#include "engine/core/App.h"

#include <algorithm>

#include "engine/core/Audio.h"
#include "engine/core/FontMetrics.h"
#include "engine/core/GameTime.h"
#include "engine/core/Platform.h"
#include "engine/core/Prewarm.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// A real-time loop that falls further behind than this stops trying to catch up.
constexpr double kMaxLagSeconds = 0.25;
// Real seconds handed to the audio device at most per frame (after a stall).
constexpr double kMaxAudioStep = 0.1;

bool IsReplayable(InputEvent::Type t) {
    using T = InputEvent::Type;
    return t == T::PointerDown || t == T::PointerMove || t == T::PointerUp || t == T::KeyDown ||
           t == T::KeyUp;
}
}  // namespace

App::App(World& world, Platform& platform) : world_(world), platform_(platform) {
    FontMetrics::Install(&platform.fontMetrics());
    if (RenderDevice* d = platform.renderDevice()) renderer_ = std::make_unique<Renderer>(*d);
}

App::~App() {
    // Metrics installed by someone else since then stay in place.
    if (&FontMetrics::Current() == &platform_.fontMetrics()) FontMetrics::Install(nullptr);
}

bool App::RunFrame() {
    events_.clear();
    platform_.PollEvents(events_);
    // F11 is the window's own key: only a real press switches (a replayed one does not).
    for (const InputEvent& e : events_)
        if (e.type == InputEvent::Type::KeyDown && e.key == Key::F11) platform_.ToggleFullscreen();
    if (replay_) {
        events_.erase(std::remove_if(events_.begin(), events_.end(),
                                     [](const InputEvent& e) { return IsReplayable(e.type); }),
                      events_.end());
        const auto& recorded = replay_->At(world_.frame() + 1);
        events_.insert(events_.end(), recorded.begin(), recorded.end());
    }
    events_.insert(events_.end(), injected_.begin(), injected_.end());
    injected_.clear();

    world_.Step(events_);
    recording_.Record(world_.frame(), events_);

    const double now = platform_.Now();
    double real = GameTime::kFrameSeconds;
    if (platform_.realTime() && lastFrameTime_ >= 0)
        real = std::clamp(now - lastFrameTime_, 0.0, kMaxAudioStep);
    lastFrameTime_ = now;
    if (Audio::Installed()) Audio::Device().Update(real);

    if (renderer_ && renderer_->Render(world_)) {
        if (presented_++ == 0) firstPresent_ = platform_.Now();
    }
    // Pictures of what the scene may open later, one template a frame.
    if (Prewarm::Pending() > 0) {
        if (renderer_)
            Prewarm::RunOne(*renderer_);
        else
            Prewarm::Clear();
    }
    return !world_.quitRequested();
}

int64_t App::Run(int64_t maxFrames) {
    int64_t n = 0;
    double next = platform_.Now();
    while (maxFrames < 0 || n < maxFrames) {
        const bool go = RunFrame();
        ++n;
        if (!go) break;
        if (!platform_.realTime()) continue;
        // The deadline grows by whole frames instead of restarting from now, so short delays are
        // made up: 0.1 s late, frames run without sleeping until they catch up. At 0.3 s late the
        // limit is passed and the deadline moves to now, dropping the debt.
        next += GameTime::kFrameSeconds;
        const double now = platform_.Now();
        if (now < next)
            platform_.SleepUntil(next);
        else if (now - next > kMaxLagSeconds)
            next = now;
    }
    return n;
}

bool App::SaveScreenshot(const std::string& file, std::string& error) {
    if (!renderer_) {
        error = "nothing is drawn on the " + platform_.name() + " platform";
        return false;
    }
    return renderer_->Screenshot(world_, file, error);
}

}  // namespace eng
