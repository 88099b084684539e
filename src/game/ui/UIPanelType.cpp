/*
 * Converts panel types to their names and back through one table indexed by the enum value. Both
 * directions read the same table, so the name of a valid type parses back to that type.
 */
#include "game/ui/UIPanelType.h"

#include <array>

namespace hexpop {
namespace {

// Position i holds the name of enum value i, so a new panel needs the same place here as in the
// enum and a higher count. With too few names the array still compiles, but its tail is null
// pointers that both functions would read as text.
constexpr std::array<const char*, kUIPanelTypeCount> kNames = {
    "NONE",
    "Play",
    "yuyanPanel",
    "zhencePanel",
    "wanfaPanel",
    "set1Panel",
    "maplistPanel",
    "okbuyPanel",
    "ChinaShop",
    "BuyDaoju",
    "WinPanel",
    "TipWin",
    "Lose",
    "TipFail",
    "Play2",
    "Play3",
    "BuyLives",
    "SaleAdUI",
    "SaleAd2UI",
    "SaleAd3UI",
    "SkillTip",
    "Reward24UI",
    "SignReward7UI",
    "SignRewardUI",
    "LotteryUI",
    "PackSkillIconUI",
    "cdkeyUI",
    "BuyLivesChinaUI",
    "MapRewardUI",
    "BuySkillUIChina",
    "QuitUI",
    "BuySkillUI",
    "BuyGangUI",
    "NowBuyBubbleUI",
    "HuaHelp",
    "ReadyGoUI",
    "PayMaskPanel",
    "RateUsUI",
    "NovraAdShowPanel",
    "NewTask1UI",
    "StartTipPanel",
    "NoticePanel",
    "GooglePlay2Panel",
    "VideoRewardPanel",
    "ExitUI",
    "GooglePlay3Panel",
    "Qiandao7Panel",
    "GuideMinPanel",
    "GuideMaxPanel",
};

}  // namespace

std::string UIPanelTypeName(UIPanelType t) {
    const int v = static_cast<int>(t);
    // Checked before indexing, since a cast can put any int in the enum: 48 gives "GuideMaxPanel",
    // 49 gives "UIPanelType(49)".
    if (v < 0 || v >= kUIPanelTypeCount) return "UIPanelType(" + std::to_string(v) + ")";
    return kNames[v];
}

std::optional<UIPanelType> ParseUIPanelType(std::string_view name) {
    // The match is case-sensitive, and "NONE" yields the member NONE, not an empty result.
    for (int i = 0; i < kUIPanelTypeCount; ++i)
        if (name == kNames[i]) return static_cast<UIPanelType>(i);
    return std::nullopt;
}

}  // namespace hexpop
