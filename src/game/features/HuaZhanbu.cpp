/*
 * Draws the day's fortune card and stages its reveal. ClickDraw gets the whole result from
 * HuaClaims::ZhanBu in one call, and the Reveal coroutine then only shows it: it turns the card,
 * lists the rewards and plays the sounds. busy_ blocks a second press meanwhile, and seed_ carries
 * the news of a seed from the draw to OnRelease, which hands it to the garden.
 */
#include "game/features/HuaZhanbu.h"

#include <exception>

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/features/HuaGame.h"
#include "game/rules/HuaTables.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {

void HuaZhanbu::OnStart() {
    if (!HuaGame::CheckOpen()) return;
    const PanelBind b(node(), "HuaZhanbu");
    b.Label("Panel/title", "HuaZhanbuTitle");
    b.Label("Panel/btnDraw/Text", "HuaZhanbuDraw");
    b.Button("Panel/btnDraw", [this] { ClickDraw(); });
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    if (HuaClaims::FortuneDrawnToday()) {
        ShowCard(DataManager::Instance().GetUserDataI(HuaClaims::kCardKey));
        b.Label("Panel/hint", "HuaZhanbuDone");
        if (eng::Node* n = b.Node("Panel/btnDraw")) n->SetActive(false);
    } else {
        b.Label("Panel/hint", "HuaZhanbuHint");
        if (eng::Node* n = b.Node("Panel/cardName")) n->SetActive(false);
    }
}

// seed_ is still false when the window only showed a card drawn earlier in the day.
void HuaZhanbu::OnRelease() {
    BaseUI::OnRelease();
    if (HuaGame* game = HuaGame::action) game->AfterFortune(seed_);
}

void HuaZhanbu::ShowCard(int card) {
    const PanelBind b(node(), "HuaZhanbu");
    // A number outside 1 to kCards leaves the window as it is; 0 would name the picture of the
    // back.
    if (card < 1 || card > HuaTables::kCards) return;
    if (eng::Image* i = b.Image("Panel/card")) i->SetSprite(kCardSprite + std::to_string(card));
    try {
        // The picture is already set here, so a row that does not read costs only the texts.
        const HuaCardRow row = HuaTables::Card(card);
        if (eng::Node* n = b.Node("Panel/cardName")) n->SetActive(true);
        b.Label("Panel/cardName", row.sname);
        b.Label("Panel/cardText", row.sname + "Text");
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("HuaZhanbu: ") + e.what());
    }
}

void HuaZhanbu::ClickDraw() {
    if (busy_ || !HuaGame::CheckOpen()) return;
    busy_ = true;
    try {
        const HuaClaims::Fortune fortune = HuaClaims::ZhanBu();
        if (eng::Node* n = node()->Find("Panel/btnDraw")) n->SetActive(false);
        // busy_ stays set on this path, as there is nothing more to draw in this window.
        if (!fortune.drawn) {
            PanelBind(node(), "HuaZhanbu").Label("Panel/hint", "HuaZhanbuDone");
            return;
        }
        // Set before the reveal starts, so closing the window in mid-turn still reports the seed.
        seed_ = fortune.seed > 0;
        StartCoroutine(Reveal(fortune));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("HuaZhanbu: the fortune was not drawn: ") + e.what());
        // When the draw itself threw, the button is still shown, and clearing busy_ lets the
        // player press it again.
        busy_ = false;
    }
}

// Takes the fortune by value, because the coroutine runs on after ClickDraw has returned and its
// local is gone.
eng::Task HuaZhanbu::Reveal(HuaClaims::Fortune fortune) {
    eng::Node* card = node()->Find("Panel/card");
    if (card) {
        // Narrowing the card to zero width hides the change of picture: ShowCard swaps it at that
        // moment, and the second tween opens the card again.
        eng::DOScale(card, eng::Vec3{0, 1, 1}, kFlipSeconds);
        co_await eng::Wait(kFlipSeconds);
    }
    ShowCard(fortune.card);
    UISound::Play("ui_get_fortune_" + std::to_string(fortune.card));
    if (card) {
        eng::DOScale(card, eng::Vec3{1, 1, 1}, kFlipSeconds);
        co_await eng::Wait(kFlipSeconds);
    }
    ListRewards(fortune);
    if (!fortune.rewards.empty()) UISound::Play("ui_reward");
    if (seed_) {
        co_await eng::Wait(kFlipSeconds);
        UISound::Play("ui_get_seed");
    }
    busy_ = false;
}

void HuaZhanbu::ListRewards(const HuaClaims::Fortune& fortune) {
    const PanelBind b(node(), "HuaZhanbu");
    b.Label("Panel/hint", seed_ ? "HuaZhanbuSeed" : "HuaZhanbuRewards");
    eng::Node* list = b.Node("Panel/rewards");
    if (!list) return;
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [code, count] : fortune.rewards)
        shown.emplace_back(kRewardIcon + std::to_string(code), "x" + std::to_string(count));
    if (seed_) {
        // A flower whose row does not read drops the seed entry alone; the rewards are listed all
        // the same.
        try {
            shown.emplace_back(kSeedIcon,
                               BaseUIAnimation::LanguageText(HuaTables::Flower(fortune.seed).name, ""));
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("HuaZhanbu: ") + e.what());
        }
    }
    // Centres the entries on the list: three of them start at -(3 - 1) x 150 / 2 = -150 and stand
    // at -150, 0 and 150.
    const float left = -(static_cast<float>(shown.size()) - 1) * kRewardPitch / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        eng::Node* item = eng::Instantiate(kRewardTemplate, list);
        if (!item) return;
        item->SetLocalPosition({left + i * kRewardPitch, 0, 0});
        const PanelBind ib(item, "HuaRewardItem");
        if (eng::Image* icon = ib.Image("icon")) icon->SetSprite(shown[i].first);
        if (eng::Text* t = ib.Text("Text")) t->SetText(shown[i].second);
    }
}

}  // namespace hexpop
