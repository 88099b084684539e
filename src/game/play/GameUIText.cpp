// The HUD's shots display, low-shots tip, buy-more-shots button, game texts and boss bar.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/core/EnumSceneType.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/HudAnimation.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"
#include "game/core/Util.h"

namespace hexpop {

namespace {

// The bar's fill is health divided by 100, so this start value fills it, while kFirstBossHp starts
// it at 10 / 100 = 0.1.
constexpr int kBossStartHp = 100;
constexpr int kFirstBossHp = 10;
constexpr const char* kFirstBossKey = "DB_FirstInHuangchong1";
constexpr int kBossHitInterval = 300;
// Boss reward: rows 1..5 of "hua6", the first four entries of each, then the garden.
constexpr int kRewardRows = 5;
constexpr int kRewardChoices = 4;
constexpr double kRewardDelay = 2.0, kGardenDelay = 2.5;

// Pays before it shows: each row that passes its roll is granted inside the loop, and the list
// built there feeds the pop-up that comes before the scene change. The try block also sits inside
// the loop, so a bad row is logged and the later rows still get their turn.
eng::Task BossRewardSequence() {
    co_await eng::Wait(kRewardDelay);
    const ConfigTable& t = DataManager::Instance().dDataHua6;
    RewardList got;
    for (int i = 1; i <= kRewardRows; ++i) {
        try {
            const std::string row = std::to_string(i);
            const int r = eng::Random::Game().RangeInclusive(1, 100);
            // The row pays when the roll is below inumber: 30 pays on rolls 1 to 29, 1 or less
            // does not pay, and 101 or more pays on any roll.
            if (t.Int(row, "inumber") >= r) continue;
            const std::vector<std::string> entries = Util::Split(t.Cell(row, "sReward"), 'F');
            if (entries.size() < static_cast<size_t>(kRewardChoices))
                throw TableError("table " + t.Name() + " row " + row +
                                 " column sReward: fewer than four rewards");
            // A second draw, made just for rows that passed the roll, so how far the game's random
            // stream advances depends on the results.
            const std::string& pick = entries[eng::Random::Game().Below(kRewardChoices)];
            int code = 0, amount = 0;
            if (!ChinaPay::ParseReward(pick, code, amount))
                throw TableError("table " + t.Name() + " row " + row + " column sReward: \"" + pick +
                                 "\" is not code|amount");
            ChinaPay::addRewardAll(code, amount);
            got.emplace_back(code, amount);
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("BossReward error ") + e.what());
        }
    }
    BaseUIAnimation::ShowProp(got);
    co_await eng::Wait(kGardenDelay);
    // A run started straight in the level has not booted: the garden (and the map it falls
    // back to while there is none) need what the boot prepares.
    SceneManagers& scenes = SceneManagers::Instance();
    scenes.InitSceneInfo();
    scenes.ChangeScene(InitGame::bStartFlag ? EnumSceneType::HuaScene : EnumSceneType::InitGame);
}

}  // namespace

// Corrects the stored count itself, whereas ShowBubbleCountText clamps just the number it writes.
void GameUI::LoadBubbleCount(bool) {
    LevelManager& lm = LevelManager::Instance();
    if (lm.iBubbleCount < 0) lm.iBubbleCount = 0;
    ShowBubbleCountText();
}

void GameUI::ShowBubbleCountText() {
    const LevelManager& lm = LevelManager::Instance();
    eng::Text* t = BubbleCountText.get();
    if (!t) return;
    t->SetText(std::to_string(std::max(0, lm.iBubbleCount)));
    const bool won = gameIsWin || PassLevel::bWin;
    // The number hides when the level is won and no shots are left. A win with 3 left still shows
    // "3", and a count of 0 without a win shows "0".
    t->node()->SetActive(!(won && lm.iBubbleCount <= 0));
}

// Nothing here subtracts the shot, so iBubbleCount must already be lowered when this runs. Once
// gameIsWin is set the display is still refreshed, but the shot is not added to RBubbleSum and
// gives no warning.
void GameUI::ShotSpent() {
    LevelManager& lm = LevelManager::Instance();
    LoadBubbleCount();
    if (gameIsWin) return;
    lm.RBubbleSum += 1;
    // Exact counts: a change that jumps over them gives no warning.
    if (lm.iBubbleCount == kShotsTip && lm.isNew) {
        // Cleared so that coming back to this count does not repeat the tip until something sets
        // isNew again.
        lm.isNew = false;
        PlaySound::Effect("b_remain_10_bubbles");
        ShowTipBubbleObj();
        CreateNowBuyBubble();
    } else if (lm.iBubbleCount == PassLevel::kSweatShots) {
        if (PassLevel* flow = PassLevel::action) flow->Liuhan();
    }
}

void GameUI::ShowTipBubbleObj() {
    eng::Node* tip = TipBubbleObj.get();
    if (!tip) return;
    bBubbleBuyTipText = false;
    if (eng::Node* number = TipBubbleObjNumber.get()) {
        if (auto* t = number->GetComponent<eng::Text>()) t->SetText(std::to_string(kShotsTip));
        HudAnimation::Pulse(number);
    }
    HudAnimation::TipSlide(tip);
}

void GameUI::CreateNowBuyBubble() {
    eng::Node* parent = canvas.get();
    // At most one buy button is held at a time; KillNowBuyBubble clears the reference to allow the
    // next.
    if (!parent || _BuyBubbleBtnObj) return;
    eng::Node* copy = eng::Instantiate(kBuyBubbleButton, parent);
    if (!copy) return;
    if (auto* btn = copy->GetComponent<eng::Button>())
        btn->onClick.AddListener([] { UI::Instance().OpenPanel(UIPanelType::NowBuyBubbleUI); });
    _BuyBubbleBtnObj = copy;
    HudAnimation::CreateButton(copy);
}

void GameUI::KillNowBuyBubble() {
    isZhiJieBoFang = false;
    if (eng::Node* b = _BuyBubbleBtnObj.get()) eng::Object::Destroy(b);
    _BuyBubbleBtnObj.reset();
}

// The score is added before anything can return, so it counts even when the text has no parent or
// its language entry throws. Type 2 with score 50 looks up "KillBubble2" with "50"; a score of 0
// passes an empty string.
void GameUI::ShowGameText(int iType, float x, float y, float z, int score) {
    AddScore(score);
    eng::Node* parent = ShowGameTextObj.get();
    if (!parent) return;
    std::string text;
    try {
        text = BaseUIAnimation::LanguageText("KillBubble" + std::to_string(iType),
                                             score != 0 ? std::to_string(score) : std::string());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error ") + e.what());
        return;
    }
    // The effect of the fire and combo texts stands behind the text, where it appears.
    if (const char* fx = iType == 1 ? kTipFire : iType == 2 ? kTipRibbon : nullptr) {
        if (eng::Node* e = eng::Instantiate(fx, parent)) {
            e->SetLocalPosition({x, y, z});
            eng::Object::Destroy(e, kTipSeconds);
        }
    }
    eng::Node* n = eng::Instantiate(kGameText, parent);
    if (!n) return;
    n->SetLocalPosition({x, y, z});
    if (auto* t = n->GetComponent<eng::Text>()) t->SetText(text);
    HudAnimation::GameText(n, iType);
}

void GameUI::bossHpInit() {
    // A second call of the same attempt keeps the health: the first boss ever would otherwise
    // start at 10 and be set back to 100 at once.
    if (!bossHpSet_) {
        bossHpSet_ = true;
        iBossHp = kBossStartHp;
        DataManager& dm = DataManager::Instance();
        // The short first fight needs the test script open and the saved key still 0. The key is
        // written at once, so the next attempt starts at 100 whatever the outcome of this one.
        if (TestScript::Instance().IsOpen() && dm.GetUserDataI(kFirstBossKey) == 0) {
            dm.SaveUserDate(kFirstBossKey, 1);
            iBossHp = kFirstBossHp;
        }
    }
    if (eng::Image* bar = LevelGameBossHp.get()) bar->SetFillAmount(std::max(0, iBossHp) / 100.0f);
}

// Health may go below zero; just the bar is clamped. From 10, a hit of 15 leaves -5, an empty bar
// and no hit sound, as the sound is for a boss that survives.
void GameUI::CutHp(int iHp) {
    iBossHp -= iHp;
    if (eng::Image* bar = LevelGameBossHp.get()) bar->SetFillAmount(std::max(0, iBossHp) / 100.0f);
    if (iBossHp > 0) PlaySound::Effect("sfx_snails_hit", kBossHitInterval);
}

// Returns while the coroutine is still waiting. Each call starts its own payout, so it belongs to
// one call per defeated boss.
void GameUI::BossReward() {
    StartCoroutine(BossRewardSequence());
}

}  // namespace hexpop
