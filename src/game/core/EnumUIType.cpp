/*
 * Turns window values into their member names and back through one table whose index is the enum
 * value. Writing a name is a direct lookup, while reading one is a linear search that returns the
 * matching index. None is -1 and has no slot, so both directions handle it before touching the
 * table.
 */
#include "game/core/EnumUIType.h"

#include <array>

namespace hexpop {
namespace {

// Slot i must hold the name of value i, for example slot 8 is "SettingUI". Extra names fail to
// compile, but missing ones leave null pointers at the end, which the name comparison must not
// meet.
constexpr std::array<const char*, kEnumUITypeCount> kNames = {
    "TestOne",          "TestTwo",         "MainSceneUI",
    "MapSceneUI",       "GameSceneUI",     "LoadingbyIn",
    "LoadingbyOut",     "PlayUI",          "SettingUI",
    "PauseUI",          "BuyBubbleUI",     "BuyDaojuUI",
    "cdkeyUI",          "Reward24UI",      "Vip7UI",
    "PackSkillIconUI",  "NewTaskUI",       "NewTask1UI",
    "BuySkillUIChina",  "LevelRewardUI",   "LotteryUI",
    "BuyLivesChinaUI",  "DayTaskUI",       "MapRewardUI",
    "MapRewardChinaUI", "RewardBtnUI",     "cdKeyRewardUI",
    "NowBuyBubbleUI",   "InviteFriendsUI", "SkillTipUI",
    "RateUsUI",         "DareUI",          "HuaShopUI",
    "HuaZhanbu",        "HuaHelpUI",       "HuaShowUI",
    "DareLoseUI",       "DareWinUI",       "FaceBookRankOpenUI",
    "AdAwardUI",        "QuitUI",          "LoseUI",
    "GGqiandaoUI",      "BuyGoldUI",       "BuyGoldUIByDiamonds",
    "BuyLivesUI",       "WinUI",           "GamePanelUI",
    "ReadyGoUI",        "ReadyWinUI",      "TipWinUI",
    "BuySkillUI",       "LanguageUI",      "LoadingSceneUI",
    "LivesUI",          "AskLivesUI",      "SendLivesUI",
    "MessageUI",        "BuySaleUI",       "TipFailUI",
    "BuyGoldSaleUI",    "GoodRepuationUI", "BuyGoldActivityUI",
    "GuideMaxUI",       "SaleAdUI",        "aboutChinaUI",
    "GuideMinUI",       "BuyGangUI",       "SigninUI",
    "SignRewardUI",     "SignReward7UI",   "ShopUI",
    "ChinaShopUI",      "NovicepacksUI",   "FirstPacksUI",
    "BuyDiamondUI",     "EnSuperSale",     "EnBuyLives",
    "EnFirstInvite",    "EnSendLives",
};

}  // namespace

std::string EnumUITypeName(EnumUIType t) {
    const int v = static_cast<int>(t);
    if (v == -1) return "None";
    // Guards the index below: 80 gives "EnumUIType(80)", a text that does not parse back.
    if (v < 0 || v >= kEnumUITypeCount) return "EnumUIType(" + std::to_string(v) + ")";
    return kNames[v];
}

std::optional<EnumUIType> ParseEnumUIType(std::string_view name) {
    if (name == "None") return EnumUIType::None;
    // The match is case-sensitive: "cdkeyUI" gives 12, "CdkeyUI" gives nullopt.
    for (int i = 0; i < kEnumUITypeCount; ++i)
        if (name == kNames[i]) return static_cast<EnumUIType>(i);
    return std::nullopt;
}

}  // namespace hexpop
