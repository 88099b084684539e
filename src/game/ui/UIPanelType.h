#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hexpop {

// The panels of the panel stack. The values are part of the panel catalogue and of the
// analytics events; never renumber them.
enum class UIPanelType : int {
    NONE = 0,
    Play = 1,
    yuyanPanel = 2,
    zhencePanel = 3,
    wanfaPanel = 4,
    set1Panel = 5,
    maplistPanel = 6,
    okbuyPanel = 7,
    ChinaShop = 8,
    BuyDaoju = 9,
    WinPanel = 10,
    TipWin = 11,
    Lose = 12,
    TipFail = 13,
    Play2 = 14,
    Play3 = 15,
    BuyLives = 16,
    SaleAdUI = 17,
    SaleAd2UI = 18,
    SaleAd3UI = 19,
    SkillTip = 20,
    Reward24UI = 21,
    SignReward7UI = 22,
    SignRewardUI = 23,
    LotteryUI = 24,
    PackSkillIconUI = 25,
    cdkeyUI = 26,
    BuyLivesChinaUI = 27,
    MapRewardUI = 28,
    BuySkillUIChina = 29,
    QuitUI = 30,
    BuySkillUI = 31,
    BuyGangUI = 32,
    NowBuyBubbleUI = 33,
    HuaHelp = 34,
    ReadyGoUI = 35,
    PayMaskPanel = 36,
    RateUsUI = 37,
    NovraAdShowPanel = 38,
    NewTask1UI = 39,
    StartTipPanel = 40,
    NoticePanel = 41,
    GooglePlay2Panel = 42,
    VideoRewardPanel = 43,
    ExitUI = 44,
    GooglePlay3Panel = 45,
    Qiandao7Panel = 46,
    GuideMinPanel = 47,
    GuideMaxPanel = 48,
};

inline constexpr int kUIPanelTypeCount = 49;

// The member name ("set1Panel"); "UIPanelType(N)" for a value outside the enum.
std::string UIPanelTypeName(UIPanelType t);
// The member of that exact name; nullopt for any other text.
std::optional<UIPanelType> ParseUIPanelType(std::string_view name);

}  // namespace hexpop
