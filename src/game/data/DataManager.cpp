/*
 * Loads the configuration tables into the fields of one shared object and derives two key sets
 * from them. The start-up load takes the language and "hua1" to "hua4" tables by hand, or leaves
 * them to the remote sequence, then walks LocalTail, where TableField turns each name into the
 * field to fill. The audio and login tables have their own entry points and are not in the
 * start-up list. Callers must finish the start-up load before they use the key sets.
 */
#include "game/data/DataManager.h"

#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "game/core/Util.h"
#include "game/data/LevelManager.h"
#include "game/data/TableReader.h"
#include "game/rules/MapLayout.h"

namespace hexpop {
namespace {

// Tables of the start-up load from "hua5" on, with the month and edition choices resolved.
std::vector<std::string> LocalTail(int month, bool googlePay) {
    // The month and edition only change names, not positions. Month 5 with the Google Play edition
    // gives "Signin_5", "zhuanpanGG" and "zhuanpanMoneyGG". A name added here also needs a match
    // in TableField, because the load dereferences its result unchecked.
    return {"hua5",
            "hua6",
            "videoReward",
            "PayGold",
            "Bubble",
            "levelTypeAndRemark",
            "UserLevelManager",
            "MapBtnConfig",
            "MapBtnConfig_min",
            "playvideo",
            DataManager::SigninTableName(month),
            "Signin",
            "shoplb",
            "BuyDaojuList",
            "signinGG",
            "BuyDaojuRemark",
            googlePay ? "zhuanpanGG" : "zhuanpan",
            googlePay ? "zhuanpanMoneyGG" : "zhuanpanMoney",
            "LotteryNameTest",
            "MapReward",
            "TaskList",
            "TaskList1",
            "NewTaskList",
            "ChinaPay",
            "SkillPriceChina",
            "SkillPrice",
            "LevelReward",
            "Mapicon",
            "ChinaBuyLive",
            "SystemConfig",
            "Signmap31Reward",
            "Signmap31",
            "Signmap7"};
}

}  // namespace

DataManager::DataManager() {
    Util::Hooks.bisTestPack = [this] { return bisTestPack; };
    Util::Hooks.bRemoteConfigDate = [this] { return bRemoteConfigDate; };
}

DataManager::~DataManager() {
    // The installed lambdas capture this object, so they must be gone before it is; an empty entry
    // answers false.
    Util::Hooks.bisTestPack = nullptr;
    Util::Hooks.bRemoteConfigDate = nullptr;
}

ConfigTable DataManager::LoadData(const std::string& /*sPath*/, const std::string& sName, bool bWWWload,
                                  const std::string& sWWWData) {
    const std::string resource = "Data/" + sName;
    if (bWWWload) return TableReader::Parse(sName, sWWWData, Net_Address + "/" + resource + ".txt");
    const std::string text = eng::Resources::LoadText(resource);
    return TableReader::Parse(sName, text, resource);
}

std::vector<std::string> DataManager::CatalogueNames() const {
    // These six names repeat the hand-written loads in LocalStaticLoadData and must stay in the
    // same order as those.
    std::vector<std::string> names = {"Language", "LanguageStyle_Simplified_Chinese", "hua1", "hua2", "hua3",
                                      "hua4"};
    for (std::string& n : LocalTail(eng::WallClock::Local().month, bGooglePay)) names.push_back(std::move(n));
    return names;
}

ConfigTable* DataManager::TableField(const std::string& name) {
    struct Entry {
        const char* name;
        ConfigTable DataManager::*field;
    };
    // Member pointers need no object, so one static list serves every call. Both editions of a
    // wheel table share a field, which lets readers ignore the edition.
    static const Entry kFields[] = {
        {"Language", &DataManager::dDataLanguage},
        {"hua1", &DataManager::dDataHua1},
        {"hua2", &DataManager::dDataHua2},
        {"hua3", &DataManager::dDataHua3},
        {"hua4", &DataManager::dDataHua4},
        {"hua5", &DataManager::dDataHua5},
        {"hua6", &DataManager::dDataHua6},
        {"videoReward", &DataManager::dDatavideoReward},
        {"PayGold", &DataManager::dDataPayGold},
        {"Bubble", &DataManager::dBubble},
        {"levelTypeAndRemark", &DataManager::dDataLevelTypeAndRemark},
        {"UserLevelManager", &DataManager::dDataUserLevel},
        {"MapBtnConfig", &DataManager::dDataMapBtnConfig},
        {"MapBtnConfig_min", &DataManager::dDataMapBtnConfig_min},
        {"playvideo", &DataManager::dDataplayvideo},
        {"Signin", &DataManager::dDataSigninCount},
        {"shoplb", &DataManager::dDatashoplb},
        {"BuyDaojuList", &DataManager::dDataBuyDaojuList},
        {"signinGG", &DataManager::dDataSigninGG},
        {"BuyDaojuRemark", &DataManager::dDataBuyDaojuRemark},
        {"zhuanpanGG", &DataManager::dDatazhuanpan},
        {"zhuanpan", &DataManager::dDatazhuanpan},
        {"zhuanpanMoneyGG", &DataManager::dDatazhuanpanMoney},
        {"zhuanpanMoney", &DataManager::dDatazhuanpanMoney},
        {"LotteryNameTest", &DataManager::dDataLotteryNameTest},
        {"MapReward", &DataManager::dDataMapReward},
        {"TaskList", &DataManager::dDataTaskList},
        {"TaskList1", &DataManager::dDataTaskList1},
        {"NewTaskList", &DataManager::dDataNewTaskList},
        {"ChinaPay", &DataManager::dDataChinaPay},
        {"SkillPriceChina", &DataManager::dDataSkillPriceChina},
        {"SkillPrice", &DataManager::dDataSkillPrice},
        {"LevelReward", &DataManager::dDataLevelReward},
        {"Mapicon", &DataManager::dDataMapicon},
        {"ChinaBuyLive", &DataManager::dDataChinaBuyLive},
        {"SystemConfig", &DataManager::dDataSystemConfig},
        {"Signmap31Reward", &DataManager::dDataSignmap31Reward},
        {"Signmap31", &DataManager::dDataSignmap31},
        {"Signmap7", &DataManager::dDataSignmap7},
        {"Audio", &DataManager::dDataAudio},
        {"LanguageLogin", &DataManager::dLoginDataLanguage},
    };
    // Names with a variable ending are matched by prefix before the list is searched. "Signin_5"
    // therefore lands in dDataSignin, while plain "Signin", having no underscore, goes on to the
    // list and finds dDataSigninCount. Every style table shares one field, so a later load
    // replaces an earlier one.
    if (name.rfind("LanguageStyle_", 0) == 0) return &dDataLanguageStyle;
    if (name.rfind("Signin_", 0) == 0) return &dDataSignin;
    for (const Entry& e : kFields) {
        if (name == e.name) return &(this->*e.field);
    }
    return nullptr;
}

void DataManager::LocalStaticLoadData() {
    MapLayout::Build(*this);
    if (LevelManager::bWwwDataFlag) {
        StartRemoteTables();
    } else {
        dDataLanguage = LoadData(path, "Language");
        dDataLanguageStyle = LoadData(path, "LanguageStyle_Simplified_Chinese");
        dDataHua1 = LoadData(path, "hua1");
        dDataHua2 = LoadData(path, "hua2");
        dDataHua3 = LoadData(path, "hua3");
        dDataHua4 = LoadData(path, "hua4");
    }
    // Each field is assigned only after its table has parsed. If one throws, that field keeps its
    // former contents, the tables after it are not read and the key sets are not rebuilt.
    for (const std::string& name : LocalTail(eng::WallClock::Local().month, bGooglePay)) {
        *TableField(name) = LoadData(path, name);
    }
    BuildKeySets();
}

void DataManager::LocalStaticLoadDataAudio() {
    dDataAudio = LoadData(path, "Audio");
}

void DataManager::LocalStaticLoadDataForLogin() {
    dLoginDataLanguage = LoadData(path, "LanguageLogin");
}

void DataManager::BuildKeySets() {
    // Both sets are emptied first, so a repeated load leaves no keys from the earlier tables.
    htDataCache.clear();
    for (const std::string& key : dBubble.Keys()) {
        if (!key.empty()) htDataCache.insert(key);
    }
    // This set comes from the "Mapicon" rows, not from the "LevelReward" table.
    LevelRewardDataCache.clear();
    for (const std::string& key : dDataMapicon.Keys()) {
        if (!key.empty()) LevelRewardDataCache.insert(key);
    }
}

}  // namespace hexpop
