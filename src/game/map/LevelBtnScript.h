#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// One level button of the map: its number, the stars earned on it, locked or open, the level
// reward beside it (domestic edition), and the tap that opens the level window.
class LevelBtnScript : public eng::Behaviour {
public:
    static constexpr const char* kOpenSprite = "Img/levelmap/level_btn";
    static constexpr const char* kLockedSprite = "Img/levelmap/level_btn_locked";
    static constexpr const char* kStarSprite = "Img/ui/panels/level_star";
    static constexpr const char* kStarFxTemplate = "Prefabs/Map/fx_star";
    static constexpr const char* kRewardIconBase = "Img/mapicon/";
    static constexpr const char* kRewardLabelKey = "MapUnBtnText";
    // The big chest's level: its picture goes into the larger element.
    static constexpr int kBigRewardLevel = 251;
    // Numbers of three digits take the smaller font.
    static constexpr int kSmallFontFrom = 100;
    static constexpr int kFontSize = 34, kSmallFontSize = 26;
    // The stars' places above the button and their resting scale.
    static constexpr std::array<eng::Vec3, 3> kStarPlaces = {eng::Vec3{-36, 50, 0}, eng::Vec3{0, 60, 0},
                                                             eng::Vec3{36, 50, 0}};
    static constexpr float kStarScale = 0.8f;
    // The star animation of a newly passed level (seconds).
    static constexpr double kStarFirstDelay = 0.1, kStarStep = 0.2;
    static constexpr float kStarStretchSeconds = 0.35f, kStarSettleSeconds = 0.15f;
    static constexpr float kStarStretchY = 1.2f;
    static constexpr double kStarFxSeconds = 3.0;
    // A collectable level reward stands here; its tip shows this long after a tap.
    static constexpr eng::Vec3 kRewardReadyPlace{0, -92, 0};
    static constexpr double kTipDelay = 0.2;

    int iNowBtnSelectLevelIndex = 1;
    int iLevelIndexID = 1;
    int istarNb = 0;

    void Awake() override;
    void OnDestroy() override;

    // Gives the button its level: the number it shows (the smaller font from 100 on).
    void SelectLevelIndex(int index);
    // Shows the first iStarNumber stars (none for 0).
    void SetBtnState(int iStarNumber);
    // The stars of a level passed just now: hidden, then one by one into place.
    void HideStar();
    // The open look (the button reacts) and the locked look (no number, no taps).
    void SetPassLevel();
    void SetLocked();
    bool locked() const { return locked_; }
    // The level reward beside the button (domestic edition, levels of "Mapicon"): its "not yet"
    // picture until the level before is passed, then its collectable one; none once collected.
    void SetRewardState(int indexLevel);
    // The tap on the button and on its level reward.
    void OpenPlayUI();
    void ClickLevelReward();
    void HideTip();
    eng::Node* rewardObj() const { return reward_.get(); }
    eng::Node* tip() const { return tip_.get(); }

private:
    eng::Task IEHideStar();
    eng::Task ShowTipLater();

    eng::Ref<eng::Text> number_;
    std::array<eng::Ref<eng::Image>, 3> stars_{};
    eng::Ref<eng::Node> reward_, rewardIcon_, rewardIconMax_, rewardText_, tip_;
    eng::Ref<eng::Text> tipText_;
    eng::Ref<eng::Button> button_;
    eng::Vec3 rewardPlace_{};
    bool locked_ = false;
};

}  // namespace hexpop
