#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// One tier row of the map reward panel: the stars it needs, its reward, and the collect
// button (locked below the stars, collectable, or collected).
class MapRewardPanelSon : public eng::Behaviour {
public:
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr const char* kRewardBtnSprite = "Img/levelmap/btn_grey";
    static constexpr const char* kButtonKey = "MapRewardUIBtn";

    int TempiMap = 0, TempiIndex = 0;
    int RType1 = 0, RCount1 = 0;
    bool bReward = false;

    void Awake() override;
    void Update() override;
    // Fills the row of tier iIndex of map iMapID (from 1) for the map's iMapStart stars.
    void SetReward(int iMapID, int iIndex, int iMapStart);
    // The collect button: credits the tier once.
    void ClickReward();
    // The profile key of a tier: 1 once it was collected.
    static std::string Key(int iMapID, int iIndex);
    // Marks tier iIndex of map iMapID collected and credits `code` x `amount`, in one profile
    // operation; a tier marked already credits nothing. Whether it credited.
    static bool Collect(int iMapID, int iIndex, int code, int amount);

private:
    eng::Ref<eng::Text> starText_, countText_;
    eng::Ref<eng::Image> icon_;
    eng::Ref<eng::Button> button_;
    eng::Ref<eng::Node> pass_;
};

}  // namespace hexpop
