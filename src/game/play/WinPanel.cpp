/*
 * Fills the win panel, records the win and picks what follows it. InitUI works out whether this is
 * a first pass, fills the score plates, starts the stars and records the win. The next button
 * later feeds that first-pass flag to openSale, and the answer travels through
 * DataManager::SaleChangeMapWin to OnExit, which goes to the offer or the map.
 */
#include "game/play/WinPanel.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/LevelPrewarm.h"
#include "game/play/PlaySound.h"
#include "game/play/ResultScreens.h"
#include "game/profile/UserManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void WinPanel::Awake() {
    panel = this;
}

void WinPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void WinPanel::InitUI() {
    DataManager& dm = DataManager::Instance();
    LevelManager& lm = LevelManager::Instance();
    const int level = lm.iNowSelectLevelIndex;
    // Whether this is the level's first pass, as it stood before the win was recorded.
    firstPass_ =
        InitGame::WinRecorded() ? InitGame::WinWasFirstPass() : level > dm.GetUserDataI("DB_iNowPassLevelID");
    dm.SaleChangeMapWin = false;
    lm.bLastWin = true;
    dm.isUpdateWinData = true;

    // Must come before PlayStars, whose sequence ends by showing the button again.
    HideNextButton();
    PlaySound::Effect("ui_win");
    const PanelBind b(node(), "WinPanel");
    b.Label("bg/title", "WinUITitle");
    b.Label("bg/score/caption", "WinUILevelScoreText");
    b.Label("bg/scoreChina/caption", "WinUILevelScoreTextChina");
    ResultScreens::LevelTitle(b, "bg/level", "WinUILevelLevelTitle");
    b.Label("bg/btnNext/Text", "WinUINextBtn");

    const std::string score = std::to_string(lm.iNowScore);
    if (eng::Text* t = detail.scoreText.get()) t->SetText(score);
    if (InitGame::bChinaVersion)
        if (eng::Text* t = detail.scoreTextChina.get()) t->SetText(score);
    if (eng::Node* n = detail.score.get()) n->SetActive(!InitGame::bChinaVersion);
    if (eng::Node* n = detail.scoreChina.get()) n->SetActive(InitGame::bChinaVersion);
    // While the garden is open the domestic score plate shows the flower coins the win earns.
    int flowerCoins = 0;
    // An exception is logged and leaves flowerCoins at 0, so the flower is hidden while the stars
    // and the recording still go ahead.
    try {
        flowerCoins = InitGame::WinFlowerCoins(level, firstPass_);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("WinPanel: ") + e.what());
    }
    if (eng::Node* n = b.Node("bg/scoreChina/flower")) n->SetActive(flowerCoins > 0);
    if (flowerCoins > 0) b.Label("bg/scoreChina/flower/Text", "HuaWinCoins", std::to_string(flowerCoins));
    PlayStars(lm.iNowStar);
    // Recording comes last because firstPass_ has to be judged from the progress before this win.
    InitGame::WInData();
}

bool WinPanel::openSale(int level, bool firstPass) {
    DataManager& dm = DataManager::Instance();
    // Cleared first, so each early return leaves no pack from an earlier win.
    dm.sale_adKey.clear();
    if (!InitGame::bChinaVersion || level <= kSaleFromLevel || !firstPass) return false;
    UserManager& um = UserManager::Instance();
    const bool manyLives = dm.GetUserDataI("DB_LoveCount") > kSaleLives || um.getLoveInfinite() > 0;
    // Examples: 4 lives draw from 90 to 95; 12 lives and 60 diamonds draw from 5 to 45 with 5
    // boosters but offer nothing with 10; 12 lives and 20 diamonds draw from 5 to 85.
    int pack = 0;
    if (!manyLives) {
        pack = um.GetLb(90, 95);
    } else if (dm.GetUserDataI("DB_GOLD") > kSaleDiamonds) {
        if (um.iSKillCount() > kSaleBoosters) return false;
        pack = um.GetLb(5, 45);
    } else {
        pack = um.GetLb(5, 85);
    }
    dm.sale_adKey = kSalePackPrefix + std::to_string(pack);
    LevelPrewarm::Offer(dm.sale_adKey);
    return true;
}

void WinPanel::OnNextBtn() {
    if (exiting()) return;
    // The flag must be set before ClosePanel, since OnExit reads it.
    if (openSale(LevelManager::Instance().iNowSelectLevelIndex, firstPass_))
        DataManager::Instance().SaleChangeMapWin = true;
    if (UI::Instance().GetTopPanelType() == UIPanelType::WinPanel) UI::Instance().ClosePanel();
}

void WinPanel::OnExit() {
    ResultScreens::ToOfferOrMap(DataManager::Instance().SaleChangeMapWin);
}

}  // namespace hexpop
