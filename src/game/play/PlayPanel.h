#pragma once
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Node;
}

namespace hexpop {

class PlaySkillSelect;

// The pre-level panel (panel Play) of the chosen level (LevelManager::iNowSelectLevelIndex):
// title, stars reached, the four pre-level booster tiles and the play button, which starts the
// level through LevelEntry (without a life it opens the lives panel over this one, which stays
// open for after the purchase). Opening it, and closing it without playing, clears
// the boosters chosen. On the levels that give a pre-level booster as a gift an arrow points at
// its tile, and play waits until that tile is chosen.
class PlayPanel : public BasePanel {
public:
    static inline PlayPanel* panel = nullptr;
    static constexpr const char* kTileTemplate = "Prefabs/UI/Parts/PlaySkillSelect";
    static constexpr const char* kStarFull = "Img/ui/star_full";
    static constexpr const char* kStarEmpty = "Img/ui/star_empty";
    // Tiles along the row (layout pixels apart); the arrow bobs this far, this fast.
    static constexpr float kTilePitch = 132;
    static constexpr float kArrowBob = 50, kArrowBobSeconds = 0.6f;
    static constexpr float kArrowAbove = 110;
    static constexpr float kStarGrow = 1.1f, kStarSeconds = 0.25f, kStarStep = 0.2f;
    static constexpr float kShakeDegrees = 6, kShakeStep = 0.07f, kShakePeriod = 1.0f;

    std::array<eng::Ref<PlaySkillSelect>, 4> tiles;
    eng::Ref<eng::Node> ArrowGuide, PowerUpsParents;

    // The tile the arrow marks on this level (the tile of the level's gift: levels 16, 28, 61,
    // 81), or -1.
    static int ArrowTile(int level);
    // What the pre-level window of the simple level list shares: the four tiles under `parent`,
    // the arrow bobbing over `tile` (hidden when there is none), the play button's shake.
    static void MakeTiles(eng::Node* parent, std::array<eng::Ref<PlaySkillSelect>, 4>& out);
    static void PointArrow(eng::Node* arrow, const eng::Node* tile, const eng::Node* parent);
    static void Shake(eng::Node* play);
    // The arrow shows while its tile is not chosen.
    void RefreshArrow();
    // Play: starts the level unless the arrow still asks for its tile.
    void OnPlay();
    // The free booster: asks the host for a rewarded video, once per opening of the panel; the
    // host's report after the video (InitAndroid.AdReward) credits and chooses a booster.
    void OnVideo();

    UIPanelType GetUIPanelType() override { return UIPanelType::Play; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnExit() override;
    // Back on top (after a purchase or the lives panel): the tiles show their counts again.
    void OnResume() override;
    void InitUI();

private:
    int arrowTile_ = -1;
    bool starting_ = false;
    bool videoAsked_ = false;
};

}  // namespace hexpop
