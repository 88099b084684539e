#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hexpop {

// The windows of the window manager. The values index the template table and the return
// slots; never renumber them.
enum class EnumUIType : int {
    None = -1,
    TestOne = 0,
    TestTwo = 1,
    MainSceneUI = 2,
    MapSceneUI = 3,
    GameSceneUI = 4,
    LoadingbyIn = 5,
    LoadingbyOut = 6,
    PlayUI = 7,
    SettingUI = 8,
    PauseUI = 9,
    BuyBubbleUI = 10,
    BuyDaojuUI = 11,
    cdkeyUI = 12,
    Reward24UI = 13,
    Vip7UI = 14,
    PackSkillIconUI = 15,
    NewTaskUI = 16,
    NewTask1UI = 17,
    BuySkillUIChina = 18,
    LevelRewardUI = 19,
    LotteryUI = 20,
    BuyLivesChinaUI = 21,
    DayTaskUI = 22,
    MapRewardUI = 23,
    MapRewardChinaUI = 24,
    RewardBtnUI = 25,
    cdKeyRewardUI = 26,
    NowBuyBubbleUI = 27,
    InviteFriendsUI = 28,
    SkillTipUI = 29,
    RateUsUI = 30,
    DareUI = 31,
    HuaShopUI = 32,
    HuaZhanbu = 33,
    HuaHelpUI = 34,
    HuaShowUI = 35,
    DareLoseUI = 36,
    DareWinUI = 37,
    FaceBookRankOpenUI = 38,
    AdAwardUI = 39,
    QuitUI = 40,
    LoseUI = 41,
    GGqiandaoUI = 42,
    BuyGoldUI = 43,
    BuyGoldUIByDiamonds = 44,
    BuyLivesUI = 45,
    WinUI = 46,
    GamePanelUI = 47,
    ReadyGoUI = 48,
    ReadyWinUI = 49,
    TipWinUI = 50,
    BuySkillUI = 51,
    LanguageUI = 52,
    LoadingSceneUI = 53,
    LivesUI = 54,
    AskLivesUI = 55,
    SendLivesUI = 56,
    MessageUI = 57,
    BuySaleUI = 58,
    TipFailUI = 59,
    BuyGoldSaleUI = 60,
    GoodRepuationUI = 61,
    BuyGoldActivityUI = 62,
    GuideMaxUI = 63,
    SaleAdUI = 64,
    aboutChinaUI = 65,
    GuideMinUI = 66,
    BuyGangUI = 67,
    SigninUI = 68,
    SignRewardUI = 69,
    SignReward7UI = 70,
    ShopUI = 71,
    ChinaShopUI = 72,
    NovicepacksUI = 73,
    FirstPacksUI = 74,
    BuyDiamondUI = 75,
    EnSuperSale = 76,
    EnBuyLives = 77,
    EnFirstInvite = 78,
    EnSendLives = 79,
};

inline constexpr int kEnumUITypeCount = 80;

// The member name ("SettingUI"); "EnumUIType(N)" for a value outside the enum.
std::string EnumUITypeName(EnumUIType t);
// The member of that exact name ("None" included); nullopt for any other text.
std::optional<EnumUIType> ParseEnumUIType(std::string_view name);

}  // namespace hexpop
