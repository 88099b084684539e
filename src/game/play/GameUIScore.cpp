// The HUD's score, stars, score pop-ups and combo display.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/HudAnimation.h"
#include "game/play/PlaySound.h"
#include "game/profile/TestScript.h"

namespace hexpop {

namespace {

// Boss levels: repeated score requests closer than this (in "mmssfff" units) wait and retry.
constexpr int64_t kBossScoreGap = 300;
constexpr float kBossRetrySeconds = 0.3f;
constexpr float kBossNeighbourSeconds = 0.1f;
constexpr const char* kBossKey = "HBoss";
constexpr const char* kBossScoreTimeKey = "DB_ShowScoreLastTime";
// Scattered pop-ups move diagonally by 0.20 .. 0.49 units.
constexpr int kScatterMin = 20, kScatterMax = 49;
// A lit star mark grows to three times its size and back.
constexpr float kStarPunch = 3.0f, kStarPunchSeconds = 0.3f;
// Combo number count-up.
constexpr float kComboCountDelay = 0.3f, kComboCountSeconds = 0.25f;
constexpr eng::Color kDimmed{0.5f, 0.5f, 0.5f, 1};
constexpr float kDimSeconds = 0.1f, kUndimSeconds = 0.05f;
// Win-bonus pop-ups keep clear of the top bar and of the launcher (world units from the view's
// top and bottom).
constexpr float kBonusPopupTop = 1.6f, kBonusPopupBottom = 3.0f;
// Five digits and more stand at the pitch of four.
constexpr float kWidePitch = 0.293f;

// The game's clock as the number "mmssfff". Game time, not the wall clock: the spacing of boss
// scores decides what a level scores, so it must not depend on how fast a run goes.
int64_t ClockMmssfff() {
    const int64_t ms = eng::World::Current().time().unscaledTicks() * 1000 / eng::GameTime::kTicksPerSecond;
    const int64_t minute = (ms / 60000) % 60, second = (ms / 1000) % 60;
    // The parts sit in decimal places: 83456 ms is minute 1, second 23 and 456 ms, giving 123456.
    // The value starts again from 0 after an hour and peaks at 5959999, so it fits the int it is
    // stored as.
    return minute * 100000 + second * 1000 + ms % 1000;
}

}  // namespace

// setStars() compares the score with these copies, so they must be loaded before the first score
// of a level and again whenever LevelManager's thresholds change.
void GameUI::InitStarData() {
    const LevelManager& lm = LevelManager::Instance();
    iStar1 = static_cast<float>(lm.star1);
    iStar2 = static_cast<float>(lm.star2);
    iStar3 = static_cast<float>(lm.star3);
}

void GameUI::SetScoreText(int iScore) {
    if (eng::Text* t = scoreTxt.get()) t->SetText(std::to_string(iScore));
}

// iSkillCountText is the running total and iNowScore a copy of it. The total must grow before
// setStars(), which reads it for the bar and the stars.
void GameUI::AddScore(int iScore) {
    iSkillCountText += iScore;
    LevelManager::Instance().iNowScore = iSkillCountText;
    SetScoreText(iSkillCountText);
    setStars();
}

// Scores at once, or on a boss level with bShow set hands the request to DeferredBossScore(). That
// task calls back with bShow false to score and with true to wait again, so bShow is what prevents
// an endless detour. dtime matters only on the deferred path.
void GameUI::ShowScore(int iScore, eng::Node* obj, bool isMuTong, bool bShow, float dtime, bool bPos) {
    iScore = std::min(iScore, kMaxScoreEvent);
    if (LevelManager::Instance().bBossHuang && bShow) {
        StartCoroutine(DeferredBossScore(iScore, eng::Ref<eng::Node>(obj), dtime, bPos));
        return;
    }
    AddScore(iScore);
    // The points count even without a node; only the pop-up needs a position.
    if (obj) SpawnScorePopup(iScore, obj->localPosition(), isMuTong, bPos);
}

// Adds each bonus to the score immediately but gathers the pop-ups of one batch into a single one.
// Bonuses of 100 at (0, 0) and 200 at (2, 4) show one 300 at (1, 2).
void GameUI::ShowBoardBonus(int iScore, eng::Node* obj) {
    AddScore(iScore);
    if (!obj) return;
    const eng::Vec3 p = obj->localPosition();
    // Only the first bonus of a batch starts the task. It suspends before reading the sums, so
    // bonuses added before it resumes are included.
    if (boardBonusCount_++ == 0) {
        boardBonusAt_ = {};
        StartCoroutine(ShowBoardBonusPopup());
    }
    boardBonus_ += iScore;
    boardBonusAt_ = {boardBonusAt_.x + p.x, boardBonusAt_.y + p.y, 0};
}

eng::Task GameUI::ShowBoardBonusPopup() {
    co_await eng::NextFrame();
    const float n = static_cast<float>(std::max(1, boardBonusCount_));
    const int sum = boardBonus_;
    const eng::Vec3 at{boardBonusAt_.x / n, boardBonusAt_.y / n, 0};
    // Clearing the count lets the next bonus open a new batch; the position sum is cleared there,
    // by that first bonus.
    boardBonus_ = boardBonusCount_ = 0;
    SpawnScorePopup(sum, at, false, false);
}

void GameUI::SpawnScorePopup(int iScore, eng::Vec3 at, bool isMuTong, bool bPos) {
    eng::Node* cam = mainCamera.get();
    if (!cam) return;
    eng::Node* popup = eng::Instantiate(kScorePopup, cam);
    if (!popup) return;
    eng::Object::Destroy(popup, kPopupSeconds);
    popup->SetPosition({at.x, at.y, kPopupZ});
    if (bPos) {
        eng::Rng& fx = eng::Random::Fx();
        // The offset applies equally to x and y. With d = 0.30 a pop-up at (1, 2) goes to (1.3,
        // 2.3) when c is 51 to 99, or to (0.7, 1.7) when c is 1 to 50. The draws come from Fx(),
        // apart from the Game() generator.
        const float d = fx.RangeInclusive(kScatterMin, kScatterMax) / 100.0f;
        const int c = fx.RangeInclusive(1, 99);
        const eng::Vec3 p = popup->position();
        popup->SetPosition(c > 50 ? eng::Vec3{p.x + d, p.y + d, p.z} : eng::Vec3{p.x - d, p.y - d, p.z});
    }
    const std::string digits = std::to_string(iScore);
    const size_t n = digits.size();
    if (const BubbleSpawner* board = BubbleSpawner::Instance; board && board->bWinFallStarted && !isMuTong)
        if (const eng::Camera* view = cam->GetComponent<eng::Camera>()) {
            // Inside the view, below the top bar and above the launcher.
            const eng::Rect r = view->ViewRect();
            const eng::Vec3 c = cam->position();
            // The pop-up is a child of the camera, so the view is shifted into camera-relative
            // coordinates. For a view 12.8 high centred on the camera, the allowed band runs from
            // -6.4 + 3.0 = -3.4 up to 6.4 - 1.6 = 4.8.
            const eng::Rect bounds{r.x - c.x, r.y - c.y + kBonusPopupBottom, r.w,
                                   r.h - kBonusPopupBottom - kBonusPopupTop};
            const eng::Vec3 p = popup->localPosition();
            const eng::Vec2 size = PopupPlacer::Size(static_cast<int>(n));
            const double now = eng::World::Current().time().time();
            const eng::Vec2 placed = popups_.Place({p.x, p.y}, size, bounds, now);
            popup->SetLocalPosition({placed.x, placed.y, p.z});
            // Recorded only after placement, so the pop-up is not on the list while its own place
            // is being sought.
            popups_.Add(eng::Ref<eng::Node>(popup), placed, size, now);
        }
    for (size_t k = 0; k < n; ++k) {
        eng::Node* digit = eng::Instantiate(kScoreDigit, popup);
        if (!digit) continue;
        if (auto* s = digit->GetComponent<eng::SpriteRenderer>())
            s->SetSprite(std::string(kDigitSprite) + digits[k]);
        digit->SetActive(true);
        const DigitPlace place = PopupDigitPlace(iScore, static_cast<int>(k));
        digit->SetLocalPosition({place.x, 0, 0});
        digit->SetLocalScale(place.scale);
        HudAnimation::BubbleScoreNumber(digit, isMuTong);
    }
    HudAnimation::BubbleScore(popup, isMuTong);
}

// Gives the x offset and scale of character k, counted from the left. Up to four characters use
// hand-set tables; longer numbers are centred by formula, so in 12345 the first digit stands at (0
// - 2) * 0.293 = -0.586 and the third at 0.
GameUI::DigitPlace GameUI::PopupDigitPlace(int iScore, int k) {
    const int n = static_cast<int>(std::to_string(iScore).size());
    static constexpr float kTwo[] = {-0.079f, 0.15f};
    static constexpr float kThreeSmall[] = {-0.136f, 0, 0.114f};
    static constexpr float kThree[] = {-0.266f, 0, 0.244f};
    static constexpr float kFour[] = {-0.428f, -0.145f, 0.15f, 0.452f};
    if (n > 4) return {(k - (n - 1) / 2.0f) * kWidePitch, 1};
    // Keeps k inside the tables below, which have exactly n entries.
    k = std::clamp(k, 0, std::max(0, n - 1));
    switch (n) {
        case 1:
            return {0, 1};
        case 2:
            return {kTwo[k], 1};
        case 3:
            // From 500 up, three digits shrink and close in: the last digit of 499 stands at 0.244
            // in full size, that of 500 at 0.114 in scale 0.6.
            return iScore >= 500 ? DigitPlace{kThreeSmall[k], 0.6f} : DigitPlace{kThree[k], 1};
        default:
            return {kFour[k], 1};
    }
}

// Spaces out boss scores through a stored time, then awards the points at the boss centres beside
// the hit bubble. The node is checked after the wait because it may be gone by then; in that case
// nothing is scored.
eng::Task GameUI::DeferredBossScore(int iScore, eng::Ref<eng::Node> obj, float dtime, bool bPos) {
    co_await eng::Wait(gameIsWin ? 0.0 : dtime);
    if (!obj) co_return;
    const int64_t now = ClockMmssfff();
    TestScript& prefs = TestScript::Instance();
    DataManager& dm = DataManager::Instance();
    int64_t last = prefs.IsOpen() ? dm.GetUserDataI(kBossScoreTimeKey) : 0;
    // Zero means no time is stored yet. Taking the present as the last time makes the gap 0, so
    // the first request also goes through a retry: stored at 5000, it passes once the clock reads
    // 5300 or more.
    if (last == 0) {
        if (prefs.IsOpen()) dm.SaveUserDate(kBossScoreTimeKey, static_cast<int>(now));
        last = now;
    }
    // The clock can read less than the stored time, for instance after its hourly wrap. Such a gap
    // counts as long enough; a negative one would keep the request retrying.
    const int64_t gap = now < last ? INT64_MAX : now - last;
    if (gap < kBossScoreGap) {
        // bShow stays true so the retry comes back through this task, and its pop-up is scattered
        // whatever the first request asked for.
        ShowScore(iScore, obj.get(), false, true, kBossRetrySeconds, true);
        co_return;
    }
    if (prefs.IsOpen()) dm.SaveUserDate(kBossScoreTimeKey, static_cast<int>(now));
    BubbleSpawner* board = BubbleSpawner::Instance;
    const BubbleObj* b = obj->GetComponent<BubbleObj>();
    if (!board || !b) co_return;
    // A hit on the boss's centre has no centre beside it: it scores at itself.
    if (b->mBubbleData.key == kBossKey && b->mBubbleData.i == 0) {
        ShowScore(iScore, obj.get(), false, false, kBossNeighbourSeconds, bPos);
        co_return;
    }
    // Each adjacent centre awards the full iScore, so two centres score twice and none scores
    // nothing. bShow is false here, which makes ShowScore() add the points directly.
    for (const Cell& c : BubbleSpawner::GetAround(b->mBubbleData.row, b->mBubbleData.col)) {
        BubbleObj* nb = board->GetBubble(c.row, c.col);
        if (nb && nb->mBubbleData.key == kBossKey && nb->mBubbleData.i == 0)
            ShowScore(iScore, nb->node(), false, false, kBossNeighbourSeconds, bPos);
    }
}

// Maps a score to a bar fill in straight segments and reports the stars. Thresholds must be
// exceeded: s equal to t1 still gives 0 stars, with the fill at kFill1 percent. With t1 = 1000 and
// t2 = 2000, s = 1500 gives one star and a fill midway between kFill1 and kFill2 percent.
float GameUI::StarFill(float s, float t1, float t2, float t3, int& stars) {
    if (s > t3) {
        stars = 3;
        return 1;
    }
    if (s > t2) {
        stars = 2;
        // No division by zero here: s is above t2 and at most t3, so t3 is greater than t2. The
        // same reasoning covers the next segment.
        return ((s - t2) / (t3 - t2) * (100 - kFill2) + kFill2) / 100;
    }
    if (s > t1) {
        stars = 1;
        return ((s - t1) / (t2 - t1) * (kFill2 - kFill1) + kFill1) / 100;
    }
    stars = 0;
    return t1 > 0 ? s / t1 * kFill1 / 100 : 0;
}

void GameUI::setStars() {
    eng::Node* frame = ScoreImgBG.get();
    // A hidden score frame, or a challenge level without a frame, records no stars at all, as this
    // returns before iNowStar is touched.
    if (frame && !frame->activeSelf()) return;
    if (!frame && LevelManager::IsChallengeLevel(LevelManager::Instance().iNowSelectLevelIndex)) return;
    int stars = 0;
    const float fill = StarFill(static_cast<float>(iSkillCountText), iStar1, iStar2, iStar3, stars);
    barFill_ = fill;
    if (eng::Image* bar = ScoreImg.get()) bar->SetFillAmount(fill);
    LevelManager& lm = LevelManager::Instance();
    // The recorded stars only rise here. The flags below let each mark light once, and a jump from
    // 0 to 3 stars lights all three in one call.
    if (stars > lm.iNowStar) lm.iNowStar = stars;
    // A mark lights with its star: the marks lit are always the stars the result records.
    bool* lit[3] = {&star1, &star2, &star3};
    for (int k = 0; k < 3; ++k) {
        if (lm.iNowStar > k && !*lit[k]) {
            *lit[k] = true;
            initStar(k);
        }
    }
}

// Without a bar image, the fill last computed by setStars() stands in.
float GameUI::BarFill() const {
    return ScoreImg ? ScoreImg->fillAmount() : barFill_;
}

// n counts from 0 while the sounds count from 1. The sound plays even when the mark is missing.
// The lit picture must be the mark's first child.
void GameUI::initStar(int n) {
    PlaySound::Numbered(n + 1);
    eng::Node* mark = emptyStar[n].get();
    if (!mark) return;
    // Disables just the unlit image; deactivating the whole mark would hide the lit child too.
    if (auto* img = mark->GetComponent<eng::Image>()) img->SetEnabled(false);
    if (mark->ChildCount() == 0) return;
    eng::Node* lit = mark->Child(0);
    lit->SetActive(true);
    lit->SetLocalScale(1.0f);
    eng::NewSequence()
        ->Append(eng::DOScale(lit, kStarPunch, kStarPunchSeconds))
        ->Append(eng::DOScale(lit, 1.0f, kStarPunchSeconds))
        ->SetTarget(lit);
}

// From kComboShow up, a combo drives the banner, number and glow; anything lower ends the combo
// sound and removes the glow. Only a 0 adds to iNoComboCount, while any other value resets it.
void GameUI::BubbleCombo(int iCombo) {
    if (iCombo >= kComboShow) {
        iNoComboCount = 0;
        iLastCombo = iCombo;
        PlaySound::Combo(true);
        if (iCombo == kComboShow) {
            PlaySound::Effect("combo3");
            ShowGameText(2, 0, 0, 0, 0);
            if (eng::Text* t = ComboNumbText.get()) t->SetText(std::to_string(kComboShow));
        }
        SlideCombo();
        ShowComboGlow();
        if (iCombo > kComboShow) {
            if (eng::Text* t = ComboNumbText.get()) {
                // The number counts up from the previous combo: for 5 the text shows 4 through the
                // delay, then rounding turns it to 5 halfway through the tween. The value is
                // shared because both lambdas outlive this call.
                auto v = std::make_shared<float>(static_cast<float>(iCombo - 1));
                eng::Ref<eng::Text> ref(t);
                t->SetText(std::to_string(iCombo - 1));
                eng::DOTo(
                    t, [v] { return *v; },
                    [v, ref](float x) {
                        *v = x;
                        if (eng::Text* tt = ref.get())
                            tt->SetText(std::to_string(static_cast<int>(std::lround(x))));
                    },
                    static_cast<float>(iCombo), kComboCountSeconds)
                    ->SetDelay(kComboCountDelay)
                    ->SetEase(eng::Ease::Linear)
                    ->SetTarget(t);
            }
        }
        return;
    }
    if (iCombo == 0)
        ++iNoComboCount;
    else
        iNoComboCount = 0;
    PlaySound::Combo(false);
    if (eng::Node* glow = _fx_combleObj.get()) {
        eng::Object::Destroy(glow);
        // Cleared at once so that ShowComboGlow(), which does nothing while a glow is held, can
        // create a new one for the next combo.
        _fx_combleObj.reset();
        if (eng::SpriteRenderer* bg = bgImage.get())
            eng::DOColor(bg, eng::Color::White(), kUndimSeconds)->SetTarget(bg);
    }
}

void GameUI::ShowComboGlow() {
    if (_fx_combleObj) return;
    eng::Node* father = fx_combleObj_Father.get();
    if (!father) return;
    _fx_combleObj = eng::Instantiate(kComboGlow, father);
    if (eng::SpriteRenderer* bg = bgImage.get()) eng::DOColor(bg, kDimmed, kDimSeconds)->SetTarget(bg);
}

void GameUI::SlideCombo() {
    eng::Node* banner = ComboViewObj.get();
    // A banner already sliding is left to finish; the flag drops in the animation's callback,
    // which checks that the HUD still exists.
    if (!banner || comboBannerShowing_) return;
    comboBannerShowing_ = true;
    eng::Ref<GameUI> self(this);
    HudAnimation::ComboMoveAni(banner, [self] {
        if (GameUI* ui = self.get()) ui->comboBannerShowing_ = false;
    });
}

// Shows the glow and dimming without the banner, number or sound. They last until BubbleCombo()
// receives a value below kComboShow.
void GameUI::WinCombo() {
    ShowComboGlow();
}

}  // namespace hexpop
