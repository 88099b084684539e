// The HUD's boosters: the three in-level buttons, the free boosters of failure assistance at the
// start banner's opening, and the pre-level boosters taken at its end with their presentations.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/MuTong.h"
#include "game/data/LevelManager.h"
#include "game/play/Booster.h"
#include "game/play/GameUI.h"
#include "game/play/PlaySound.h"
#include "game/play/SkillView.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserLevelManager.h"
#include "game/profile/UserManager.h"

namespace hexpop {

namespace {

// The buttons stand in a column under SkillFather, this far apart (layout pixels).
constexpr float kSkillPitch = 92;
// Banners and presentation effects start here, under the shooter base's parent.
constexpr eng::Vec3 kEffectStart{0, 700, 0};
// The third-slot effect lands this far from the shooter base.
constexpr eng::Vec3 kBubble3Offset{66, -20, 0};
// Presentation times (seconds).
constexpr float kLineSeconds = 3.0f;  // long aim line and barrel charge
constexpr float kFlyDelay = 1.17f, kFlySeconds = 0.8f;
constexpr float kEffectLinger = 5.0f;
// The banner: grows, settles, holds, dips, bursts, while it fades out late.
constexpr float kBannerStep = 0.17f, kBannerHold = 0.83f;
constexpr float kBannerFadeDelay = 1.3f, kBannerFadeSeconds = 0.5f, kBannerLife = 5.0f;
constexpr eng::Vec2 kBannerSize{112, 110};
// The banner picture of each pre-level booster.
constexpr const char* kBannerSprite[Booster::kPreLevelTypes] = {
    "Img/skillicon/play_icon_prop_4", "Img/skillicon/play_icon_prop_1", "Img/skillicon/play_icon_prop_2",
    "Img/skillicon/play_icon_prop_3"};
// Presentation order of the pre-level boosters.
constexpr int kOrder[Booster::kPreLevelTypes] = {1, 2, 3, 0};

// These flags stay set after a presentation, so NextPresentation moves on by position in kOrder
// and not by clearing them.
bool Taken(const GameUI& ui, int k) {
    switch (k) {
        case 0:
            return ui.bGangSkill;
        case 1:
            return ui.bMaxLine;
        case 2:
            return ui.bBubble3;
        default:
            return ui.bAddBubble;
    }
}

void Take(GameUI& ui, int k) {
    switch (k) {
        case 0:
            ui.bGangSkill = true;
            break;
        case 1:
            ui.bMaxLine = true;
            break;
        case 2:
            ui.bBubble3 = true;
            break;
        default:
            ui.bAddBubble = true;
            break;
    }
}

// Starts the presentation of the first booster taken after `after` in the order 1, 2, 3, 0
// (-1: from the start).
void NextPresentation(GameUI& ui, int after) {
    // Starts at most one presentation; its task calls back here with its own type, which forms a
    // chain. After 2, the search resumes with 3 and then 0. After 0 nothing is left, so the chain
    // ends.
    int i = 0;
    if (after >= 0)
        while (i < Booster::kPreLevelTypes && kOrder[i] != after) ++i;
    for (i = after >= 0 ? i + 1 : 0; i < Booster::kPreLevelTypes; ++i) {
        const int k = kOrder[i];
        if (!Taken(ui, k)) continue;
        switch (k) {
            case 1:
                return ui.Skill1();
            case 2:
                return ui.Skill2();
            case 3:
                return ui.Skill3();
            default:
                return ui.Skill4();
        }
    }
}

// Effects share the shooter base's parent so that BaseAt, a local position, is a valid target for
// their local moves. Without a base the canvas is used, then the HUD's own node.
eng::Node* EffectParent(GameUI& ui) {
    if (eng::Node* base = ui.DownBgObj.get(); base && base->parent()) return base->parent();
    return ui.canvas ? ui.canvas.get() : ui.node();
}

eng::Vec3 BaseAt(GameUI& ui) {
    eng::Node* base = ui.DownBgObj.get();
    return base ? base->localPosition() : eng::Vec3{};
}

// May return null. The tasks accept that and still keep their timing and apply the booster.
eng::Node* SpawnEffect(GameUI& ui, const char* path) {
    eng::Node* fx = eng::Instantiate(path, EffectParent(ui));
    if (fx) fx->SetLocalPosition(kEffectStart);
    return fx;
}

// Shared start of every presentation: sound, the running flag, the use counter and the banner.
void BeginPresentation(GameUI& ui, int k) {
    PlaySound::Effect("ui_target_item", Booster::kSoundInterval);
    // Stays set until Finish clears it at the end of this presentation's task.
    ui.bUseSkill = true;
    if (TestScript::Instance().IsOpen()) UserManager::Instance().SetPassTask("SKILL" + std::to_string(k), 1);
    eng::Node* banner = eng::Instantiate(GameUI::SkillImgObj, EffectParent(ui));
    // Without a banner only the picture is lost; the caller goes on with its effect and task.
    if (!banner) return;
    banner->SetLocalPosition(kEffectStart);
    banner->SetSize(kBannerSize);
    banner->SetLocalScale(0.0f);
    eng::Image* image = banner->GetComponent<eng::Image>();
    if (image) image->SetSprite(std::string(kBannerSprite[k]));
    // The steps end at 0.17, 0.34, 1.17, 1.34 and 1.51 s. The hold therefore ends exactly at
    // kFlyDelay, when a flying effect sets off.
    eng::NewSequence()
        ->Append(eng::DOScale(banner, 1.5f, kBannerStep)->SetEase(eng::Ease::OutSine))
        ->Append(eng::DOScale(banner, 1.0f, kBannerStep)->SetEase(eng::Ease::InSine))
        ->AppendInterval(kBannerHold)
        ->Append(eng::DOScale(banner, 0.8f, kBannerStep)->SetEase(eng::Ease::OutSine))
        ->Append(eng::DOScale(banner, 2.0f, kBannerStep)->SetEase(eng::Ease::InSine))
        ->SetTarget(banner);
    // The fade runs beside the scaling from 1.3 to 1.8 s, so the banner is already invisible when
    // it is destroyed at 5 s.
    if (image)
        eng::DOFade(image, 0, kBannerFadeSeconds)
            ->SetEase(eng::Ease::OutSine)
            ->SetDelay(kBannerFadeDelay)
            ->SetTarget(banner);
    eng::Object::Destroy(banner, kBannerLife);
}

// Plays the effect's "hit" once and waits for its end; an effect without the clip ends at once.
eng::Task PlayHit(eng::Ref<eng::Node> fx) {
    eng::Animator* a = fx ? fx->GetComponent<eng::Animator>() : nullptr;
    // Shared with the callback, which may still run after this task has ended because the effect
    // vanished.
    auto done = std::make_shared<bool>(false);
    if (!a || !a->Play("hit", false, [done] { *done = true; })) co_return;
    // Polled by frame: a capturing predicate in a co_await expression is destroyed twice by g++ 12.
    while (!*done && fx) co_await eng::NextFrame();
}

// Waits out the banner's hold, then moves the effect and returns on landing. If the effect is
// missing, it still waits kFlyDelay, so the code after it runs in either case.
eng::Task FlyToBase(eng::Ref<eng::Node> fx, eng::Vec3 to) {
    co_await eng::Wait(kFlyDelay);
    eng::Node* n = fx.get();
    if (!n) co_return;
    auto move = eng::DOLocalMove(n, to, kFlySeconds);
    move->SetTarget(n);
    co_await eng::TweenDone(move);
}

// Clears the running flag at once, even when the effect lingers for `after` seconds. Call it
// before NextPresentation: the next presentation sets the flag again, and the opposite order would
// wipe that out.
void Finish(GameUI& ui, eng::Ref<eng::Node> fx, float after) {
    if (eng::Node* n = fx.get()) eng::Object::Destroy(n, after);
    ui.bUseSkill = false;
}

// Only times the presentation, since Skill1 has already applied the line. The HUD is looked up
// again after the wait because it may be gone by then.
eng::Task LongLineTask(eng::Ref<GameUI> self, eng::Ref<eng::Node> fx) {
    co_await eng::Wait(kLineSeconds);
    GameUI* ui = self.get();
    if (!ui) co_return;
    Finish(*ui, fx, 0);
    NextPresentation(*ui, Booster::LongAimLine);
}

eng::Task ThirdSlotTask(eng::Ref<GameUI> self, eng::Ref<eng::Node> fx, eng::Vec3 to) {
    co_await FlyToBase(fx, to);
    // Applied on landing, before the hit animation, and independent of whether the HUD or the
    // effect still exists.
    if (BubbleSpawner* board = BubbleSpawner::Instance) board->useSkill2();
    co_await PlayHit(fx);
    GameUI* ui = self.get();
    if (!ui) co_return;
    Finish(*ui, fx, kEffectLinger);
    NextPresentation(*ui, Booster::ThirdSlot);
}

eng::Task TenShotsTask(eng::Ref<GameUI> self, eng::Ref<eng::Node> fx, eng::Vec3 to) {
    co_await FlyToBase(fx, to);
    co_await PlayHit(fx);
    GameUI* ui = self.get();
    if (!ui) co_return;
    Finish(*ui, fx, kEffectLinger);
    LevelManager& lm = LevelManager::Instance();
    lm.iBubbleCount += Booster::kExtraShots;
    // The use count restarts together with the added shots, and the display is refreshed only
    // after both have changed.
    lm.iBubbleUseCount = 0;
    ui->LoadBubbleCount();
    // Readies a bubble only when the board is initialised and no ready bubble is moving.
    if (BubbleSpawner* board = BubbleSpawner::Instance; board && board->initReady && !board->isReadyMove)
        board->initReadyBubble(true, false);
    NextPresentation(*ui, Booster::TenShots);
}

// Last in the presentation order, so it does not call NextPresentation.
eng::Task BarrelChargeTask(eng::Ref<GameUI> self, eng::Ref<eng::Node> fx) {
    co_await eng::Wait(kLineSeconds);
    GameUI* ui = self.get();
    if (!ui) co_return;
    Finish(*ui, fx, 0);
    // Uses the number drawn earlier in UseFreeSkill. ChargedBarrel may find no barrel, and then
    // nothing is charged.
    if (MuTong* barrel = Booster::ChargedBarrel(ui->skilliRand)) barrel->AddSkill();
}

// The free barrel charge of failure assistance.
void FreeBarrelCharge(int r) {
    const std::vector<MuTong*> candidates = Booster::FreeChargeCandidates(r);
    // With no candidate there is nothing to index, so this must come before the draw.
    if (candidates.empty()) return;
    candidates[eng::Random::Game().Below(static_cast<uint32_t>(candidates.size()))]->AddSkill();
}

// Numbers from 1 to kBarrels name a barrel directly, so 1 is PowerUp[0]. Any other number falls
// back to the board's buyskillGang node. The result may be null, which the caller logs.
MuTong* BarrelForPurchase(int gang) {
    if (gang >= 1 && gang <= MuTong::kBarrels) return MuTong::PowerUp[gang - 1].get();
    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* n = board ? board->buyskillGang.get() : nullptr;
    return n ? n->GetComponent<MuTong>() : nullptr;
}

}  // namespace

// Can be called again: nodes already found and buttons already created are kept, and only the
// missing ones are filled in.
void GameUI::LoadSkill() {
    eng::Node* c = canvas.get();
    if (!SkillFather && c) SkillFather = c->Find("bottom/SkillFather");
    if (!DownBgObj && c) DownBgObj = c->Find("bottom/DownBg");
    if (eng::Node* father = SkillFather.get()) {
        for (int n = 1; n <= Booster::kButtons; ++n) {
            if (LSelectSkillObj[n - 1]) continue;
            eng::Node* b = eng::Instantiate(SkillObj, father);
            if (!b) continue;
            b->SetName("SkillView" + std::to_string(n));
            // Buttons go downwards from the father's origin: 0, -92, -184.
            b->SetLocalPosition({0, -(n - 1) * kSkillPitch, 0});
            LSelectSkillObj[n - 1] = b;
            if (SkillView* v = b->GetComponent<SkillView>(); v && TestScript::Instance().IsOpen())
                v->LoadSkillType(n);
        }
    }
    // The hooks live outside this HUD and may be called after it is gone, so the callback holds a
    // Ref and checks it.
    eng::Ref<GameUI> self(this);
    ProfileHooks& hooks = ProfileHooks::Get();
    hooks.LoadSkill = [self](int i) {
        if (GameUI* ui = self.get()) ui->ResSkillCount(i);
    };
    hooks.ChargeBucket = [](int gang) {
        MuTong* barrel = BarrelForPurchase(gang);
        if (!barrel) {
            eng::Log::Error("charging barrel " + std::to_string(gang) + ": the level has no such barrel");
            return;
        }
        barrel->AddSkill();
    };
}

// Refreshes one button, or every button for 100. A nonzero TypeButton result replaces i; otherwise
// i is taken as the button number itself.
void GameUI::ResSkillCount(int i) {
    if (i == 100) {
        for (int n = 1; n <= Booster::kButtons; ++n) ResSkillCount(n);
        return;
    }
    if (const int button = Booster::TypeButton(i)) i = button;
    // The range check protects the array index below, as i comes from outside through the
    // LoadSkill hook.
    if (i < 1 || i > Booster::kButtons || !TestScript::Instance().IsOpen()) return;
    eng::Node* b = LSelectSkillObj[i - 1].get();
    if (SkillView* v = b ? b->GetComponent<SkillView>() : nullptr) v->LoadSkillType(i);
}

// Must run before GameOutUseSkill, which clears the Selected flags that are read here.
void GameUI::UseFreeSkill() {
    if (!TestScript::Instance().IsOpen()) return;
    // Drawn before the loop because FreeBarrelCharge receives it there; BarrelChargeTask uses the
    // same number again later.
    if (Booster::Selected(Booster::BarrelCharge))
        skilliRand = eng::Random::Game().RangeInclusive(1, Booster::kChargeDraws);
    BubbleSpawner* board = BubbleSpawner::Instance;
    TestScript::Operation([&] {
        for (int k = 0; k < Booster::kPreLevelTypes; ++k) {
            if (!Booster::Granted(k)) continue;
            // Cleared before the effect is applied, so a second call does not grant it again.
            Booster::SetGranted(k, false);
            switch (k) {
                case Booster::BarrelCharge:
                    FreeBarrelCharge(skilliRand);
                    break;
                case Booster::LongAimLine:
                    if (board) board->useSkill1();
                    break;
                case Booster::ThirdSlot:
                    // A chosen third slot applies it through its own presentation.
                    if (board && !Booster::Selected(Booster::ThirdSlot)) board->useSkill2();
                    break;
                default:
                    break;
            }
        }
    });
}

void GameUI::GameOutUseSkill() {
    if (!TestScript::Instance().IsOpen()) return;
    const int level = LevelManager::Instance().iNowSelectLevelIndex;
    TestScript::Operation([&] {
        for (int k = 0; k < Booster::kPreLevelTypes; ++k) {
            if (!Booster::Selected(k)) continue;
            Booster::SetSelected(k, false);
            const bool gift = Booster::IsGift(k, level);
            // A choice with nothing in stock (made before the stock ran out, or left by an
            // earlier run) is dropped: boosters are never applied for free.
            if (!gift && PayManager::GetSkillCount(k) < 1) {
                eng::Log::Debug("pre-level booster " + std::to_string(k) +
                                " chosen without stock: not taken");
                continue;
            }
            UserLevelManager::Instance().UseAdded();
            if (!gift) PayManager::DeleteSkill(k);
            Take(*this, k);
            if (auto& f = ProfileHooks::Get().Analytics) f("free", std::to_string(k == 0 ? 7 : k));
        }
    });
}

void GameUI::InitUserSkillAni() {
    // Once per level: a second call (the start banner and the guide window both end the start)
    // would take nothing but present the taken boosters again.
    if (bGangSkill || bMaxLine || bBubble3 || bAddBubble) return;
    GameOutUseSkill();
    ResSkillCount(100);
    NextPresentation(*this, -1);
}

void GameUI::Skill1() {
    BeginPresentation(*this, Booster::LongAimLine);
    eng::Ref<eng::Node> fx = SpawnEffect(*this, fx_prop1_MaxLine);
    // The board gets the line at the start of the presentation, while the third slot, the extra
    // shots and the barrel charge come later in their tasks.
    if (BubbleSpawner* board = BubbleSpawner::Instance) board->useSkill1();
    StartCoroutine(LongLineTask(this, fx));
}

void GameUI::Skill2() {
    BeginPresentation(*this, Booster::ThirdSlot);
    eng::Ref<eng::Node> fx = SpawnEffect(*this, fx_prop2_Bubble3);
    // The target is fixed now, at the base's present position plus (66, -20); it is not read again
    // when the flight starts.
    StartCoroutine(ThirdSlotTask(this, fx, BaseAt(*this) + kBubble3Offset));
}

void GameUI::Skill3() {
    BeginPresentation(*this, Booster::TenShots);
    eng::Ref<eng::Node> fx = SpawnEffect(*this, fx_prop3_addBubble);
    StartCoroutine(TenShotsTask(this, fx, BaseAt(*this)));
}

void GameUI::Skill4() {
    BeginPresentation(*this, Booster::BarrelCharge);
    // Uses the same effect as Skill1. It stays where it starts, and the barrel is charged when the
    // time is up.
    eng::Ref<eng::Node> fx = SpawnEffect(*this, fx_prop1_MaxLine);
    StartCoroutine(BarrelChargeTask(this, fx));
}

}  // namespace hexpop
