#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Renderer.h"

namespace eng {

class Platform;
class World;

// The program loop: runs a World at 60 frames per second of game time on a Platform. Each
// frame polls the platform's events (or takes a replay's), records them, steps the World,
// advances the audio device and draws what changed. On a real-time platform frames are paced to
// the clock (sleeping when ahead, never spinning); otherwise they run back to back. The same
// loop serves the game, headless runs, replays and tests.
class App {
public:
    App(World& world, Platform& platform);
    ~App();

    // One frame. Returns false once the World has been asked to quit.
    bool RunFrame();
    // Runs frames until the World quits or `maxFrames` have run (< 0: no limit). Returns the
    // number of frames run.
    int64_t Run(int64_t maxFrames = -1);

    // Every frame's input events, as the World received them.
    const InputRecording& recording() const { return recording_; }
    // Frames take their pointer and key events from `replay` (by frame number) instead of the
    // platform; the platform's quit and focus events still pass. Null: back to the platform.
    void SetReplay(const InputRecording* replay) { replay_ = replay; }
    // Events added to the next frame (tests, scripted input).
    void Inject(const InputEvent& e) { injected_.push_back(e); }

    // Null when the platform draws nothing.
    Renderer* renderer() { return renderer_.get(); }
    // Draws the current frame whole and writes it as a PNG.
    bool SaveScreenshot(const std::string& file, std::string& error);

    // Frames that presented something, and when (platform seconds) the first one did.
    int64_t presentedFrames() const { return presented_; }
    double firstPresentTime() const { return firstPresent_; }
    World& world() { return world_; }

private:
    World& world_;
    Platform& platform_;
    std::unique_ptr<Renderer> renderer_;
    InputRecording recording_;
    const InputRecording* replay_ = nullptr;
    std::vector<InputEvent> events_, injected_;
    double lastFrameTime_ = -1;
    int64_t presented_ = 0;
    double firstPresent_ = -1;
};

}  // namespace eng
