#pragma once
#include <string>

#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

struct HuaFlowerRow;

// What the garden scene shows of the flower: its figure by stage, the empty garden, the name and
// stage, the health bar, the water and fertiliser gauges with their stock and the boost, the
// snail and the reward bubble, and the stage-up effect. Binds the scene template's parts.
class HuaFlowerView {
public:
    static constexpr const char* kStageSprite = "Img/hua/flower_";  // + id "_" + stage
    static constexpr const char* kFlowerPicture = "Img/hua/";       // + id
    static constexpr const char* kGrowTemplate = "Prefabs/Hua/fx_grow";
    static constexpr const char* kHarvestTemplate = "Prefabs/Hua/fx_harvest";
    static constexpr float kEffectSeconds = 1.6f;
    static constexpr const char* kIdleClip = "idle";
    static constexpr const char* kLevelClip = "level";  // + (stage + 1)

    explicit HuaFlowerView(eng::Node* root);

    // The flower at `stage` (the figure's picture; the clip "level" + (stage + 1) with `play`).
    void ShowFlower(const HuaFlowerRow& flower, int stage, bool play);
    void ShowEmpty();
    // Gauges (0..1), stock, health and the boost's mark, from the profile.
    void ShowState(const HuaFlowerRow& flower);
    void ShowSnail(bool on);
    void ShowRewardBubble(bool on);
    void ShowFortuneButton(bool on);
    // The stage-up effect over the flower; the harvest effect.
    void PlayStageUp();
    void PlayHarvest();

    eng::Node* root() const { return root_; }
    eng::Node* Part(const std::string& path) const;

private:
    void Effect(const char* path);

    eng::Node* root_;
    eng::Ref<eng::Node> flower_, body_, empty_, snail_, bubble_, fortune_, info_, gauges_;
    eng::Ref<eng::Image> water_, fei_, health_, bodyImage_;
    eng::Ref<eng::Text> name_, stage_, healthText_, waterText_, feiText_, waterStock_, feiStock_;
    eng::Ref<eng::Node> boost_;
};

}  // namespace hexpop
