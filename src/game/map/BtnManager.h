#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/map/MapTables.h"
#include "game/rules/MapLayout.h"

namespace hexpop {

class LevelBtnScript;
class LevelBtnScriptMin;

// The level buttons of the shown map and the dots between them, the marker on the next level to
// play, and the walk to the next button and its unlock after a level is passed for the first
// time, followed by the window that comes next (the level window, the lives offer, the 7-day
// gift, the map-reward tutorial or the pack offer).
//
// Button and dot places come from the map tables in the picture frame: a point (x, y) of the
// picture is at (x - 360, H / 2 - y) in the button container, H the picture's height.
class BtnManager : public eng::Behaviour {
public:
    static inline BtnManager* instance = nullptr;
    // Level buttons accept taps (a drag disarms them; re-armed every kRearmSeconds once no
    // finger is down); a finger is down.
    static inline bool bClickBtn = true;
    static inline bool bClickTimeDown = false;

    static constexpr const char* kButtonTemplate = "Prefabs/Map/LevelBtn";
    static constexpr const char* kDotTemplate = "Prefabs/Map/LevelDot";
    static constexpr const char* kGirlTemplate = "Prefabs/Map/Girl";
    static constexpr const char* kPinTemplate = "Prefabs/Map/Pin";
    static constexpr const char* kUnlockFxTemplate = "Prefabs/Map/fx_unlock";
    static constexpr const char* kUnlockSound = "ui_level_unlocked";
    // The marker stands this far above its button (layout pixels).
    static constexpr float kGirlLift = 96;
    // Seconds: the re-arm loop, the wait before the walk, the walk, the dots lighting one after
    // another, the view following the walk, the effects, the window after the unlock.
    static constexpr double kRearmSeconds = 0.1;
    static constexpr double kWalkDelay = 0.2;
    static constexpr float kWalkSeconds = 1.8f;
    static constexpr double kDotStepSeconds = 0.6;
    static constexpr float kFollowSeconds = 2.5f;
    static constexpr int kPathResolution = 10;
    static constexpr double kEffectSeconds = 3.0;
    static constexpr double kWindowDelay = 0.3;
    // Levels whose unlock opens something else instead of the level window.
    static constexpr int kGiftLevel = 2, kMapRewardLevel = 5, kSaleLevel = 6;

    int iMapIndex = 0;
    std::vector<MapPoint> BtnPos;
    std::array<float, MapLayout::kMapCount> Btnsale{};
    std::array<eng::Vec3, MapLayout::kMapCount> LBtnMainPos{};
    std::array<int, MapLayout::kMapCount> LMapCount{};
    std::vector<eng::Ref<eng::Node>> LBtnObj;
    std::vector<std::array<eng::Ref<LevelBtnScriptMin>, MapLayout::kDotsPerButton>> LBtnObjMin;
    int iGirlNextID = 0;
    bool bGril = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadLMapCount();
    // Rebuilds the buttons, dots and marker of map i.
    void GoMap(int iIndex);
    // The marker's walk to button iGirlNextID; bFlag false when the first display's zoom-in
    // starts it.
    void GirlMove(bool bFlag);
    // The walk has ended (b) or a map change unlocks the first button without one.
    void Unlocked(bool b);
    // The reward icon of the button of DataManager::iLevelRewardLevelID.
    void ResNowBtnReward();
    // Hides the tips of every button (a press on the domestic map).
    static void HideTips();

    // The button of level L on the shown map, or null.
    LevelBtnScript* Button(int level) const;
    eng::Node* Girl() const { return girl_.get(); }
    // The local place of a picture point in the button container.
    eng::Vec3 Place(MapPoint p) const;
    // Where the first display's zoom-in heads: the marker's button, else the first button.
    eng::Vec3 ZoomTarget() const;
    // The map's first level.
    int FirstLevel() const;

private:
    void CreateMapBtn();
    void ClearMap();
    void CheckCreateGirl(int index);
    void PlacePin(int index);
    void Effect(const char* path, int index);
    eng::Task RearmTaps();
    eng::Task IEOpenNextLevel(int map);
    eng::Task IEOpenLevel();
    eng::Task LightDot(eng::Ref<LevelBtnScriptMin> dot, double seconds);
    eng::Task RemoveLater(eng::Ref<eng::Node> n, double seconds);
    // The level-window step: the window or screen that follows an unlock.
    void OpenLevelStep(int n);

    eng::Ref<eng::Node> girl_, pin_, dots_, buttons_;
    int girlButton_ = -1;
    float pictureHeight_ = 0;
};

}  // namespace hexpop
