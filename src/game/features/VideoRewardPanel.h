#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

class VideoSon;

// The video reward panel (panel type VideoRewardPanel, from the map): the nine rewards of
// "videoReward" in turn (VideoSon, three to a line), the next one glowing, and the video button
// (VideoRewardButton); the glow follows a paid reward within a second.
class VideoRewardPanel : public BasePanel {
public:
    static inline VideoRewardPanel* panel = nullptr;
    static constexpr const char* kRowTemplate = "Prefabs/UI/Parts/VideoSon";
    static constexpr int kPerLine = 3;
    static constexpr float kPitch = 184;
    static constexpr double kTickSeconds = 1.0;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnUpdate() override;
    void OnCloseButton();

private:
    std::vector<eng::Ref<VideoSon>> rows_;
    double nextTick_ = 0;
};

}  // namespace hexpop
