#pragma once
#include "engine/core/Task.h"
#include "game/features/HuaClaims.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

// The fortune window of the garden: once a day a card is drawn and turned over, its rewards are
// listed and, when no flower grows, a seed is planted. Drawn already today, it shows today's
// card. Closing it tells the garden.
class HuaZhanbu : public BaseUI {
public:
    static constexpr const char* kCardSprite = "Img/hua/zhanbu_";  // + card; 0 is the back
    static constexpr const char* kRewardTemplate = "Prefabs/UI/Parts/HuaRewardItem";
    static constexpr const char* kRewardIcon = "Img/SigninUI/signin_icon_";  // + code
    static constexpr const char* kSeedIcon = "Img/hua/seed";
    static constexpr float kFlipSeconds = 0.2f;
    static constexpr float kRewardPitch = 150;

    EnumUIType GetUIType() override { return EnumUIType::HuaZhanbu; }
    void OnStart() override;
    void OnRelease() override;

    void ClickDraw();

private:
    eng::Task Reveal(HuaClaims::Fortune fortune);
    void ShowCard(int card);
    void ListRewards(const HuaClaims::Fortune& fortune);

    bool seed_ = false;
    bool busy_ = false;
};

}  // namespace hexpop
