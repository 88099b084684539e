#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The window of a level reward on the map (the level in DataManager::iLevelRewardLevelID): its
// picture and amount, and the collect button, which credits it and marks it collected in one
// operation, once.
class LevelRewardUI : public BaseUI {
public:
    static constexpr const char* kIconBase = "Img/SigninUI/Max_signin_icon_";
    static constexpr const char* kTitleKey = "LevelRewardUITitle";
    static constexpr const char* kButtonKey = "MapRewardUIBtn";

    EnumUIType GetUIType() override { return EnumUIType::LevelRewardUI; }
    void OnStart() override;
    // Collects the reward and closes the window.
    void CloseReward();
    // The profile key of a level's reward: 1 once it was collected.
    static std::string Key(int level);
    // Marks the reward of `level` collected and credits `code` x `amount`, in one profile
    // operation; a reward marked already credits nothing. Whether it credited.
    static bool Collect(int level, int code, int amount);

private:
    bool collected_ = false;
};

}  // namespace hexpop
