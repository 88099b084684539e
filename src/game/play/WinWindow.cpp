/*
 * Runs the win window from opening to leaving. Start stops the level, pays any due bonus, fills
 * the texts and builds the letters, then starts the Entrance coroutine, which reveals everything
 * in turn and sets ready_ at its end. Until then winBtn ignores taps. The bonus counters link two
 * windows: winBtn stores them on next, and SettleBonus reads them when a later window opens. The
 * saved values are used only while TestScript is open; without it the window still shows the
 * score.
 */
#include "game/play/WinWindow.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "game/audio/SoundController.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/play/AdManager.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"
#include "game/profile/TestScript.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

namespace {

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the character: 0x41 takes 1 byte, 0xC3 takes 2, 0xE6
        // takes 3 and 0xF0 takes 4. This relies on valid UTF-8, with `i` at the start of a
        // character each time round.
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void WinWindow::Start() {
    const PanelBind b(node(), "WinWindow");
    BindFooter(b, {"NextLevelBtn", "HomeBtn", "RestartBtn"});
    letters_ = b.Node("popup/letters");
    stars_ = b.Node("popup/stars");
    PlaySound::Numbered(kSoundOpen);
    AdManager::ShowInt("win");
    PlaceFireworks();
    StopLevel();
    // The order matters: the bonus is paid before FillTexts reads the totals, and the letters must
    // exist before Entrance animates them.
    SettleBonus();
    FillTexts();
    MakeLetters();
    StartCoroutine(Entrance());
}

void WinWindow::StopLevel() {
    if (SoundController* s = SoundController::instance) s->stopMusic();
    PlaySound::Combo(false);
    PlaySound::Numbered(kSoundWin);
    if (PassLevel* flow = PassLevel::action) flow->bGameStart = false;
    GameUI* hud = GameUI::instance;
    if (!hud) return;
    if (eng::SpriteRenderer* bg = hud->bgImage.get()) {
        // A colour tween still running would overwrite the white set next.
        eng::KillTweens(bg);
        bg->SetColor(eng::Color::White());
    }
    if (eng::Node* glow = hud->_fx_combleObj.get()) eng::Object::Destroy(glow);
    hud->_fx_combleObj.reset();
}

void WinWindow::PlaceFireworks() {
    eng::Node* fireworks = node()->FindChild("fireworks");
    if (!fireworks) return;
    // The negative y lies below the screen: at 1080 by 1700 the point is (540, -1000) before the
    // conversion to canvas coordinates.
    const eng::Vec2 at =
        eng::Canvas::ScreenToCanvas({eng::Screen::width() / 2, -eng::Screen::height() * kFireworksDepth});
    for (size_t i = 0; i < fireworks->ChildCount(); ++i)
        fireworks->Child(i)->SetLocalPosition({at.x, at.y, 0});
}

// Pays the bonuses earned by wins counted earlier; the current win is added only when next is
// tapped. With 3 stored coin wins, this window resets the counter to 0 and adds 5 coins, and next
// then stores 1. The gem counter runs separately, paying 1 gem at 5.
void WinWindow::SettleBonus() {
    TestScript& p = TestScript::Instance();
    if (!p.IsOpen()) return;
    // A failure is only logged, so the texts, letters and entrance still follow.
    try {
        TestScript::Operation([&] {
            levelCountingCoins = p.GetInt("LevelsCountingCoins", 0);
            levelCountingGems = p.GetInt("LevelsCountingGems", 0);
            if (levelCountingCoins >= kCoinsEvery) {
                levelCountingCoins = 0;
                p.SetInt("LevelsCountingCoins", 0);
                p.SetInt("Coins", p.GetInt("Coins", 0) + kCoinsBonus);
            }
            if (levelCountingGems >= kGemsEvery) {
                levelCountingGems = 0;
                p.SetInt("LevelsCountingGems", 0);
                p.SetInt("Gems", p.GetInt("Gems", 0) + kGemsBonus);
            }
        });
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("WinWindow: the coin and gem bonus was not settled: ") + e.what());
    }
}

void WinWindow::FillTexts() {
    const int score = LevelManager::Instance().iNowScore;
    // `best` starts as the current score and gives way to the stored one unless beaten: 500
    // against a stored 800 shows 800, while 900 is saved and shown.
    int best = score, coins = 0, gems = 0;
    if (TestScript& p = TestScript::Instance(); p.IsOpen()) {
        const int stored = p.GetInt("BestScore", 0);
        if (score > stored)
            p.SetInt("BestScore", score);
        else
            best = stored;
        coins = p.GetInt("Coins", 0);
        gems = p.GetInt("Gems", 0);
    }
    const PanelBind b(node(), "WinWindow");
    b.Label("popup/score", "WinWindowScore", std::to_string(score));
    b.Label("popup/best", "WinWindowBest", std::to_string(best));
    b.Label("popup/coins/Text", "WinWindowCoins", std::to_string(coins));
    b.Label("popup/gems/Text", "WinWindowGems", std::to_string(gems));
}

// Lays the letters out from left to right by their preferred widths, then centres the row. They
// start at scale 0 and stay invisible until Entrance punches them in.
void WinWindow::MakeLetters() {
    eng::Node* row = letters_.get();
    if (!row) return;
    std::vector<eng::Node*> made;
    float width = 0;
    for (const std::string& ch : Characters(BaseUIAnimation::GetLanguage("WinWindowCongrats"))) {
        eng::Node* letter = eng::Instantiate(kLetterPart, row);
        auto* text = letter ? letter->GetComponent<eng::Text>() : nullptr;
        if (!text) break;
        text->SetText(ch);
        const float w = text->preferredWidth();
        letter->SetSize({w, letter->size().y});
        letter->SetLocalPosition({width + w / 2, 0, 0});
        letter->SetLocalScale(0.0f);
        width += w;
        made.push_back(letter);
    }
    // Shifting by half the total is possible only now that all widths are known: widths 20 and 30
    // put the centres at 10 and 35, and taking off 25 gives -15 and 10.
    for (eng::Node* letter : made) {
        const eng::Vec3 p = letter->localPosition();
        letter->SetLocalPosition({p.x - width / 2, p.y, p.z});
    }
}

eng::Task WinWindow::Entrance() {
    if (eng::Node* popup = popup_.get()) {
        popup->SetLocalScale(0.6f);
        eng::DOScale(popup, 1.0f, kPopupSeconds)->SetEase(eng::Ease::OutBack)->SetTarget(popup);
    }
    // The footer buttons and the earned stars are hidden before the first wait, so they don't show
    // while the popup grows.
    if (eng::Node* f = footer_.get())
        for (size_t i = 0; i < f->ChildCount(); ++i) f->Child(i)->SetLocalScale(0.0f);
    const int stars = LevelManager::Instance().iNowStar;
    if (eng::Node* s = stars_.get())
        for (size_t k = 0; k < s->ChildCount(); ++k)
            if (eng::Node* full = s->Child(k)->FindChild("full")) full->SetActive(false);
    co_await eng::Wait(kPopupSeconds);
    if (eng::Node* row = letters_.get()) {
        for (size_t i = 0; i < row->ChildCount(); ++i) {
            eng::Node* letter = row->Child(i);
            letter->SetLocalScale(kLetterPunch);
            eng::DOScale(letter, 1.0f, kLetterSeconds)->SetEase(eng::Ease::OutBack)->SetTarget(letter);
            // Shorter than the 0.2 second punch, so neighbouring letters overlap; the wait after
            // the loop lets the last one finish.
            co_await eng::Wait(kLetterGap);
        }
        co_await eng::Wait(kLetterSeconds);
    }
    // Capped at three whatever the star count. The sound and the wait don't depend on the picture,
    // so a missing star leaves the rhythm unchanged.
    for (int k = 0; k < stars && k < 3; ++k) {
        eng::Node* s = stars_.get();
        eng::Node* full =
            s && static_cast<size_t>(k) < s->ChildCount() ? s->Child(k)->FindChild("full") : nullptr;
        PlaySound::Numbered(k + 1);
        if (auto* g = full ? full->GetComponent<eng::Graphic>() : nullptr) {
            full->SetActive(true);
            g->SetAlpha(0);
            eng::DOFade(g, 1, kStarFadeSeconds)->SetTarget(full);
        }
        co_await eng::Wait(kStarFadeSeconds);
    }
    if (eng::Node* f = footer_.get())
        for (size_t i = 0; i < f->ChildCount(); ++i)
            eng::DOScale(f->Child(i), 1.0f, kFooterSeconds)
                ->SetEase(eng::Ease::OutBack)
                ->SetTarget(f->Child(i));
    co_await eng::Wait(kFooterSeconds);
    ready_ = true;
}

// Next and home both call Choose(false); they differ only in the progress that next saves first.
// Restart and home leave the counters as they are, so such a win earns nothing towards the
// bonuses.
void WinWindow::winBtn(const std::string& btn) {
    if (!ready_ || leaving()) return;
    if (btn == "NextLevelBtn") {
        if (TestScript& p = TestScript::Instance(); p.IsOpen()) {
            const int level = LevelManager::Instance().iNowSelectLevelIndex;
            TestScript::Operation([&] {
                // The members hold what SettleBonus read or reset, so the increment carries on
                // from the saved count.
                p.SetInt("LevelsCountingCoins", ++levelCountingCoins);
                p.SetInt("LevelsCountingGems", ++levelCountingGems);
                const int reach = p.GetInt("ReachLevel", 1);
                // Only a win on the furthest open level opens another: with reach 12, winning 12
                // stores 13, while replaying 5 changes nothing.
                if (reach == level) p.SetInt("ReachLevel", reach + 1);
            });
        }
        Choose(false);
    } else if (btn == "HomeBtn") {
        Choose(false);
    } else if (btn == "RestartBtn") {
        Choose(true);
    }
}

eng::Task WinWindow::Leave() {
    // The fireworks celebrate the window: they end as it leaves, not over the closing cover.
    if (eng::Node* fireworks = node()->FindChild("fireworks")) fireworks->SetActive(false);
    if (eng::Node* f = footer_.get())
        for (size_t i = 0; i < f->ChildCount(); ++i)
            eng::DOScale(f->Child(i), 0.0f, kLeaveSeconds)->SetTarget(f->Child(i));
    if (eng::Node* popup = popup_.get())
        eng::DOLocalMoveY(popup, -eng::Screen::height() / 2, kLeaveSeconds)->SetTarget(popup);
    // The cover starts only after the popup and footer have gone, and the last wait outlasts its
    // fade by kPauseSeconds, so leaving takes 0.25 + 0.3 + 0.3 = 0.85 seconds.
    co_await eng::Wait(kLeaveSeconds);
    PlaySound::Numbered(kSoundClose);
    FadeCover(kCoverSeconds);
    co_await eng::Wait(kCoverSeconds + kPauseSeconds);
}

void WinWindow::OnHome() {
    // Start stopped the music, so going home has to start it again.
    if (SoundController* s = SoundController::instance) s->playMusic(0);
}

}  // namespace hexpop
