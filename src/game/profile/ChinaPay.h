#pragma once
#include <string>
#include <string_view>

#include "game/profile/ProfileHooks.h"

namespace hexpop {

// Reward codes: what the sign-in, wheel, task, shop and purchase screens hand out as
// (code, amount) pairs.
class ChinaPay {
public:
    static constexpr int kLives = 1, kGold = 2, kDiamonds = 3;
    static constexpr int kBooster1 = 4;  // 4..9 are boosters of type 1..6
    static constexpr int kBooster6 = 9;
    static constexpr int kBooster0 = 17;
    static constexpr int kInfiniteHours = 10, kInfiniteHalfHours = 11, kInfiniteTwoHours = 12;
    static constexpr int kWheelTokens = 13;
    static constexpr int kWater = 14, kFertiliser = 15, kDoubleFertiliser = 16;

    // Credits one pair. With `bAnimation` the single reward is shown on the reward display
    // (BaseUIAnimation::ShowProp_2); screens that credit several pairs pass false and show them
    // together (BaseUIAnimation::ShowProp).
    // An unknown code is logged and credits nothing.
    static void addRewardAll(int code, int amount, bool bAnimation = false);
    // Credits every pair (one operation), then shows them together.
    static void addRewardAll(const RewardList& rewards);
    // A reward written as code "|" amount ("3|60"); false when it is not two whole numbers.
    static bool ParseReward(std::string_view text, int& code, int& amount);
    // The booster type a code credits (0-6), or -1 for a code that is not a booster.
    static int BoosterType(int code);
    // The code that credits booster type 0-6 (17, 4..9), or -1 for another type.
    static int BoosterCode(int type);
    // Codes 1..17 are the reward codes.
    static constexpr int kFirstCode = 1, kLastCode = 17;
    static constexpr bool IsCode(int code) { return code >= kFirstCode && code <= kLastCode; }

    // The novice pack follow-up: 1000 gold and one booster each of codes 4, 6 and 5.
    static void CallNovicepacks();
};

}  // namespace hexpop
