#pragma once
#include <memory>

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
class Image;
class Node;
class Text;
class World;
}  // namespace eng

namespace hexpop {

// The first screen of a run: the hexpop logo, a progress bar that fills, and a label in English
// and Chinese; a tap plays the click sound. Stands in for the loading scene until the scene
// flow replaces it.
class BootSplash : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "BootSplash";
    static constexpr float kFillSeconds = 2.0f;
    static constexpr const char* kLoadingLabel = "Loading... 加载中…";
    static constexpr const char* kReadyLabel = "Tap to start · 点击开始";
    static constexpr const char* kClickSound = "Audio/ButtonClick";

    // Registers the scene with the World's scene table (once per process).
    static void Register();
    // Builds the scene into the World's scene root.
    static void Build(eng::World& world);

    ~BootSplash() override;
    void Start() override;
    void OnDestroy() override;

    bool ready() const { return ready_; }
    eng::Text* label() const { return label_.get(); }
    eng::Image* fill() const { return fill_.get(); }
    int clicks() const { return clicks_; }

private:
    void OnTap();
    void PlaceBubble(float fillAmount);

    eng::Ref<eng::Image> fill_;
    eng::Ref<eng::Node> bubble_;
    eng::Ref<eng::Text> label_;
    std::unique_ptr<eng::AudioSource> source_;
    eng::ClipPtr click_;
    bool ready_ = false;
    int clicks_ = 0;
};

}  // namespace hexpop
