/*
 * Turns (code, amount) reward pairs into changes on the profile. Crediting goes through the
 * single-pair addRewardAll, whose switch hands the amount to the owner of the lives, currencies,
 * boosters, infinite lives, wheel tokens or garden, inside a TestScript operation. The list form
 * loops over that method with its animation off, then shows the whole list once. ParseReward,
 * BoosterType and BoosterCode are plain conversions that touch no stored state.
 */
#include "game/profile/ChinaPay.h"

#include "engine/core/Log.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaGarden.h"
#include "game/rules/HuaTables.h"

namespace hexpop {
namespace {

// The garden's rules work from the profile, with or without its scene. A garden table that does
// not read credits nothing of the pair and says so.
void CreditGarden(int code, int amount) {
    // Catching the error here keeps it from leaving the operation in addRewardAll, so the
    // remaining pairs of a list are still credited.
    try {
        // Water and plain fertiliser are scaled by a table row: an amount of 2 with a row value of
        // 10 adds 20. Double fertiliser is passed on unscaled.
        if (code == ChinaPay::kWater)
            HuaGarden::AddShui(amount * HuaTables::Config(HuaTables::kWaterUnitRow));
        else if (code == ChinaPay::kFertiliser)
            HuaGarden::AddFei(amount * HuaTables::Config(HuaTables::kFertiliserUnitRow));
        else
            HuaGarden::AddFeiliaoDouble(amount);
    } catch (const TableError& e) {
        eng::Log::Error("reward code " + std::to_string(code) + " x " + std::to_string(amount) + ": " +
                        e.what() + "; nothing credited");
    }
}

}  // namespace

void ChinaPay::addRewardAll(int code, int amount, bool bAnimation) {
    TestScript::Operation([&] {
        switch (code) {
            case kLives:
                LevelManager::Instance().AddLove(amount);
                break;
            case kGold:
                PayManager::AddGB(0, amount);
                break;
            case kDiamonds:
                PayManager::AwardAddGold(amount);
                break;
            // Type 0 needs its own case because the default branch accepts only types above 0.
            case kBooster0:
                PayManager::AddSkill(0, amount);
                break;
            case kInfiniteHours:
                UserManager::Instance().AddLoveInfinite(static_cast<float>(amount));
                break;
            // The amount counts half hours here, so 3 becomes 1.5 hours.
            case kInfiniteHalfHours:
                UserManager::Instance().AddLoveInfinite(amount * 0.5f);
                break;
            case kInfiniteTwoHours:
                UserManager::Instance().AddLoveInfinite(amount * 2.0f);
                break;
            case kWheelTokens:
                PayManager::Addlvye(amount);
                break;
            case kWater:
            case kFertiliser:
            case kDoubleFertiliser:
                CreditGarden(code, amount);
                break;
            default:
                if (BoosterType(code) > 0) {
                    PayManager::AddSkill(BoosterType(code), amount);
                } else {
                    eng::Log::Error("reward code " + std::to_string(code) + " x " + std::to_string(amount) +
                                    ": unknown code, nothing credited");
                }
        }
    });
    if (bAnimation) BaseUIAnimation::ShowProp_2(code, amount);
}

void ChinaPay::addRewardAll(const RewardList& rewards) {
    TestScript::Operation([&] {
        for (const auto& [code, amount] : rewards) addRewardAll(code, amount, false);
    });
    BaseUIAnimation::ShowProp(rewards);
}

bool ChinaPay::ParseReward(std::string_view text, int& code, int& amount) {
    // "3|60" splits at index 1 into 3 and 60. The locals keep the caller's code and amount
    // unchanged unless both halves parse.
    const size_t bar = text.find('|');
    int32_t c = 0, a = 0;
    if (bar == std::string_view::npos || !ParseDecimalInt(text.substr(0, bar), c) ||
        !ParseDecimalInt(text.substr(bar + 1), a))
        return false;
    code = c;
    amount = a;
    return true;
}

int ChinaPay::BoosterType(int code) {
    if (code == kBooster0) return 0;
    // The 3 is kBooster1 - 1, so code 4 gives type 1 and code 9 gives type 6; it has to change
    // together with kBooster1.
    if (code >= kBooster1 && code <= kBooster6) return code - 3;
    return -1;
}

int ChinaPay::BoosterCode(int type) {
    if (type == 0) return kBooster0;
    // Inverse of BoosterType: the upper bound is 9 - 4 + 1 = 6, and type 6 gives 4 + 6 - 1 = 9.
    if (type >= 1 && type <= kBooster6 - kBooster1 + 1) return kBooster1 + type - 1;
    return -1;
}

void ChinaPay::CallNovicepacks() {
    TestScript::Operation([&] {
        // The flag is stored in the same operation as the rewards, so the two belong to one
        // profile change.
        DataManager::Instance().SaveUserDate("DB_XINSHOULIBAO", 1);
        addRewardAll({{kGold, 1000}, {kBooster1, 1}, {kBooster1 + 2, 1}, {kBooster1 + 1, 1}});
    });
}

}  // namespace hexpop
