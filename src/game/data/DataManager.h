#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/core/EnumSceneType.h"
#include "game/core/EnumUIType.h"
#include "game/data/ConfigTable.h"

namespace hexpop {

// The game's configuration tables, read once at start-up and kept for the run, plus the
// process-wide flags and profile accessors that other subsystems keep here.
class DataManager : public eng::Singleton<DataManager> {
public:
    static const char* TypeName() { return "DataManager"; }

    // Passed by callers of LoadData; not used.
    static constexpr const char* path = "Assets/Resources/Data/";
    // Profile prefix put before every profile key.
    static constexpr const char* SDBNO = "168";
    // Base address of the development data source ("file://" + a directory); the content root
    // unless --data-url names another.
    static inline std::string Net_Address = "file://content";

    // Reads one table: the packaged resource "Data/" + sName, or `sWWWData` when `bWWWload`.
    // Throws eng::ResourceError for a missing resource and TableError for a repeated row key in
    // a comma table (see TableReader).
    ConfigTable LoadData(const std::string& sPath, const std::string& sName, bool bWWWload = false,
                         const std::string& sWWWData = {});

    // The start-up load: first the map layout arrays and the repair of the stored map
    // (MapLayout::Build), then the catalogue in catalogue order; stops at the first table that
    // fails (the exception propagates). Builds the two key sets at the end.
    void LocalStaticLoadData();
    // "Audio" into dDataAudio (called by the sound player when it starts).
    void LocalStaticLoadDataAudio();
    // "LanguageLogin" into dLoginDataLanguage.
    void LocalStaticLoadDataForLogin();

    // Switches on the development data source at `url` ("file:///DIR"): tables and level
    // documents are then read from DIR/Data/ through the remote sequences.
    static void UseDataUrl(const std::string& url);
    // The text behind a "file://" address; nullopt (logged) when there is none.
    static std::optional<std::string> Download(const std::string& url);

    // The sign-in table of a calendar month (1..12): "Signin_" + month.
    static std::string SigninTableName(int month) { return "Signin_" + std::to_string(month); }

    // Profile accessors: every key is stored with the SDBNO prefix (DataManagerUser.cpp).
    void SaveUserDate(const std::string& key, const std::string& value);
    void SaveUserDate(const std::string& key, int value);
    void SaveUserDate(const std::string& key, float value);
    int GetUserDataI(const std::string& key);
    float GetUserDataF(const std::string& key);
    std::string GetUserDataS(const std::string& key);
    // Adds `delta` to the integer under SDBNO + key (DataManagerUser.cpp).
    void AddUserDataI(const std::string& key, int delta);

    // Tables, named after the table they hold.
    ConfigTable dDataLanguage;
    ConfigTable dDataLanguageStyle;
    ConfigTable dDataHua1, dDataHua2, dDataHua3, dDataHua4, dDataHua5, dDataHua6;
    ConfigTable dDatavideoReward;
    ConfigTable dDataPayGold;
    ConfigTable dBubble;
    ConfigTable dDataLevelTypeAndRemark;
    ConfigTable dDataUserLevel;
    ConfigTable dDataMapBtnConfig;
    ConfigTable dDataMapBtnConfig_min;
    ConfigTable dDataplayvideo;
    ConfigTable dDataSignin;
    ConfigTable dDataSigninCount;
    ConfigTable dDatashoplb;
    ConfigTable dDataBuyDaojuList;
    ConfigTable dDataSigninGG;
    ConfigTable dDataBuyDaojuRemark;
    ConfigTable dDatazhuanpan;
    ConfigTable dDatazhuanpanMoney;
    ConfigTable dDataLotteryNameTest;
    ConfigTable dDataMapReward;
    ConfigTable dDataTaskList;
    ConfigTable dDataTaskList1;
    ConfigTable dDataNewTaskList;
    ConfigTable dDataChinaPay;
    ConfigTable dDataSkillPriceChina;
    ConfigTable dDataSkillPrice;
    ConfigTable dDataLevelReward;
    ConfigTable dDataMapicon;
    ConfigTable dDataChinaBuyLive;
    ConfigTable dDataSystemConfig;
    ConfigTable dDataSignmap31Reward;
    ConfigTable dDataSignmap31;
    ConfigTable dDataSignmap7;
    ConfigTable dDataAudio;
    ConfigTable dLoginDataLanguage;

    // Every row key of "Bubble" and of "Mapicon", the empty key left out.
    std::unordered_set<std::string> htDataCache;
    std::unordered_set<std::string> LevelRewardDataCache;

    // Chooses the "GG" variants of the lottery-wheel tables.
    bool bGooglePay = true;

    // Profile, economy and lives (DataManagerUser.cpp and src/game/profile).
    int iLoveMaxAll = 5;  // most lives
    int iLoveUse = 1;     // lives a level start needs
    // Map layout (MapLayout::Build, at start-up): levels on each map, levels before each map
    // (twice: the first level of map m is LMapStarBtnID[m] + 1; passing a level equal to an
    // entry of LMapEndBtnID advances the map), and the 1-based map of each level number.
    std::vector<int> LMapBtnCount;
    std::vector<int> LMapStarBtnID;
    std::vector<int> LMapEndBtnID;
    std::unordered_map<int, int> dDataLevel_Map;
    int iFirstLoginGameLoadCloud = 0;
    // The level reward being collected (its level, reward code and amount), the map whose star
    // rewards the reward panel shows (from 1), a collect tap being handled (cleared on every
    // release).
    int iLevelRewardLevelID = 0, iLevelRewardID = 0, iLevelRewardCount = 0;
    int iSelectMapRewardID = 1;
    bool bclicktow = false;
    // The store's displayed prices by store product identifier (CommodityPricesSave).
    std::unordered_map<std::string, std::string> CommodityPricesDic;
    // The VIP reward of the day: infinite lives, diamonds and gold; with `b` false only once a day.
    void RewardVip7(bool b);
    static std::vector<std::pair<int, int>> Vip7Rewards();

    // Flags and carried values that the level loader and level flow use.
    bool bRateUsUIOpen = false;
    bool bLevel3OpenPlay = false;
    bool bFirstLose = false;
    // The device screen has a notch: the board and its guide line sit lower.
    bool bLiuhai = false;
    int iDareBushu = 0;
    int iDareScore = 0;
    // Level play: a shot was resolved since the spiders last acted; the magic elf is working.
    bool bPlayzhizhuOne = false;
    bool byaping = false;
    // Boosters: the booster type the purchase panel about to open is for; the diamond shop opens
    // on its diamonds page (not its items page) when a booster purchase lacks diamonds.
    static inline int iSkillOpenType = 0;
    bool ChinaShopOpenZuanshi = false;
    bool ChinaShopOpendaoju = false;
    // The shop item the purchase panel is opened for, and whether it is sold for gold coins.
    int BuyDaojuID = 0;
    bool ChinaShopbGBBuy = false;
    // Level play: chances (percent) of the elf-rescue and cheer voices.
    int ivo_role_save = 50;
    int ivo_role_cheers = 30;
    bool StarGameFlage = false;

    // Window and scene flow (src/game/ui): the open-window gate, the scene being entered and the
    // follow-up requests that screens leave for each other.
    bool bUiIsOpen = false;
    bool bGrilMoveing = false;  // the map marker walks
    bool bisTestPack = false;
    bool bChinaIos = false;                 // the host reports store identifiers instead of product keys
    bool bAutoPlayGame = false;             // a level start was refused for lack of lives
    int EBuyLiveSale = -1;                  // window to reopen after the lives offer (EnumUIType, -1 none)
    bool bBuyLi1 = false, bBuyLi2 = false;  // the luxury offer being bought came from button 1 or 2
    bool bBuyLiveSale = false;
    bool bopenMaxGuide = false;
    bool bexitGameScene = false;
    bool bplayExitMap = false;
    EnumUIType NextOpenUI = EnumUIType::None;  // the reward chooser's choice, opened when it closes
    bool bcdkeyReward = false;                 // a redeemed code's reward window follows its window
    bool Openplay1 = false;                    // the level window follows the 7-day gift panel
    bool bNewTaskOpenPlay = false;             // the level window follows the daily tasks window
    bool bOpenReward7 = false;  // the 7-day gift is up: the map's next tap on its diamonds only clears it
    bool bbeibaoFlay = false;   // a reward display is running (the 7-day gift, the wheel and the star rewards clear it)
    EnumUIType OpenPlayForLive = EnumUIType::None;
    EnumSceneType ChangeSceneType = EnumSceneType::None;
    bool bPayState = false;
    bool isUpdateWinData = false;
    // Result screens: an offer pack follows the win or lose panel (its pack key in sale_adKey);
    // the rating button may show; the lose panel clears the rewarded-video markers.
    bool SaleChangeMapWin = false;
    bool SaleChangeMapLose = false;
    // The offer before a level is open: closing it starts the selected level (PreLevelOffer).
    bool PlayGameOpenSale = false;
    std::string sale_adKey;
    bool bShowHaopingLogin = false;
    bool bAdRewardPlay = false, bAdRewardLose = false, bAdRewardHome = false;
    bool bLogo = true;
    bool bLogo_ = true;  // the loading overlay's first showing is the first screen of the run
    bool bInGameOk = false;
    bool FacebookLoginLog = false;
    // The first remote-configuration switch: day stamps and the online check use the device date.
    bool bRemoteConfigDate = false;
    // The notice panel's message number and its confirmation; the policy panel's choice
    // (privacy text or terms of service).
    int32_t iNoticePanelType = 0;
    bool bNoticePanelType = false;
    bool bzhengce = false;
    // Challenge chains started today (read at start-up).
    int32_t iDareCount = 0;

    // Table names of the start-up load, in load order, with the month and edition choices
    // resolved (the month from the wall clock).
    std::vector<std::string> CatalogueNames() const;
    // The field that holds a table of the catalogue, or nullptr for a name outside it.
    ConfigTable* TableField(const std::string& name);

private:
    friend class eng::Singleton<DataManager>;
    // Answers Util's questions about the flags bisTestPack and bRemoteConfigDate while it lives.
    DataManager();
    ~DataManager() override;

    void BuildKeySets();
    void StartRemoteTables();
};

}  // namespace hexpop
