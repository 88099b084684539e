/*
 * Turns rescued elves into goal progress. CreateFlyBubbleObj puts an elf at the popped bubble and
 * lets it shake, Fly carries it to the goal icon, and DescObj receives it and counts it through
 * UpdateMubiao, which calls FlyOver when the target is met. Progress thus changes on arrival, not
 * at the pop, and elvesInFlight_ counts the elves in between. A second path, CreateFlyBubbleObj2
 * to DescObj2_flyLevel, moves the board's own elf and bypasses that count. The delayed callbacks
 * check both this object and the elf before acting.
 */
#include "game/play/PassLevel.h"

#include <exception>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/BallFlyObj.h"
#include "game/play/GameUI.h"
#include "game/play/HudSpace.h"
#include "game/play/PlaySound.h"

namespace hexpop {

namespace {

// Rescued elves fly in front of the board.
constexpr float kElfZ = -25.0f;
// They start slightly off the popped bubble, away from the goal icon.
constexpr float kElfOffset = 0.2f;
// The character's place in the launcher block.
constexpr float kHeroX = -1.9f, kHeroY = -3.3f, kHeroZ = 1.0f;
// The goal icon's bounce when an elf arrives.
constexpr float kBounceScale = 1.3f;
constexpr float kBounceSeconds = 0.15f;

// Gives null without a HUD or when the path is not found; the methods that use these nodes check
// for that, so the level runs without a goal display.
eng::Node* HudChild(const char* path) {
    GameUI* ui = GameUI::instance;
    eng::Node* canvas = ui ? ui->canvas.get() : nullptr;
    return canvas ? canvas->Find(path) : nullptr;
}

}  // namespace

void PassLevel::Awake() {
    action = this;
    mibiaoIconObj = HudChild("top/goal/mubiaoiCon1");
    mubiaoCountText = HudChild("top/goal/mubiaoCountText");
    FlyToObj = HudChild("top/goal/FlyToObj");
    eng::Node* cam = eng::World::Current().Find("Main Camera");
    // Placed under the camera when there is one, so that what hangs from it moves along with the
    // view.
    if (!FlyFatherObj) FlyFatherObj = eng::Node::Create("FlyFatherObj", cam ? cam : node());
    // The launcher's character stands beside the front slot and shows the moods.
    if (eng::Node* block = cam ? cam->FindChild("moveObj") : nullptr) {
        hero_ = eng::Instantiate(kHero, block);
        if (eng::Node* h = hero_.get()) h->SetLocalPosition({kHeroX, kHeroY, kHeroZ});
    }
    // This hook captures the object, so OnDestroy has to clear it; the bWin hook captures nothing.
    LevelManager::Hooks.InitMubiao = [this] { InitMubiao(); };
    LevelManager::Hooks.bWin = [] { return bWin; };
}

void PassLevel::Start() {
    // bWin is not tied to one instance, as the hook reads it without one, so the value left by an
    // earlier level must be cleared here.
    bWin = false;
    iMubiaoSum = LevelManager::Instance().iLevelCount;
    InitMubiao();
    StartCoroutine(IdleTimer());
}

void PassLevel::OnDestroy() {
    // If another PassLevel has taken over, the pointer and hooks belong to it and are left in
    // place.
    if (action == this) {
        action = nullptr;
        LevelManager::Hooks.InitMubiao = nullptr;
        LevelManager::Hooks.bWin = nullptr;
    }
}

void PassLevel::SetGoalText(const std::string& text) {
    if (eng::Node* n = mubiaoCountText.get())
        if (auto* t = n->GetComponent<eng::Text>()) t->SetText(text);
}

// Brings the number of active goal pieces in the container to n, leaving the win piece out of the
// count. With five present and n = 3 the first three stay and two go; with two present one is
// created.
void PassLevel::SetGoalPieces(int n) {
    GameUI* ui = GameUI::instance;
    eng::Node* box = ui ? ui->BallsContainer.get() : nullptr;
    if (!box) return;
    int live = 0;
    for (size_t i = 0; i < box->ChildCount(); ++i) {
        eng::Node* c = box->Child(i);
        if (c->name() == kWinPieceName || !c->activeSelf()) continue;
        if (live < n) {
            ++live;
            continue;
        }
        // Switching the piece off marks it as gone at once: the counting test above skips inactive
        // children, so a piece awaiting destruction is not counted again.
        c->SetActive(false);
        eng::Object::Destroy(c);
    }
    for (; live < n; ++live) eng::Node::Create("goal", box);
}

void PassLevel::SetWinPiece(bool on) {
    GameUI* ui = GameUI::instance;
    eng::Node* box = ui ? ui->BallsContainer.get() : nullptr;
    if (!box) return;
    eng::Node* piece = box->FindChild(kWinPieceName);
    // An inactive win piece is already on its way out, so it counts as absent and switching on
    // creates a new one.
    if (piece && !piece->activeSelf()) piece = nullptr;
    if (on && !piece) eng::Node::Create(kWinPieceName, box);
    if (!on && piece) {
        piece->SetActive(false);
        eng::Object::Destroy(piece);
    }
}

void PassLevel::InitMubiao() {
    LevelManager& lm = LevelManager::Instance();
    iMubiaoSum = lm.iLevelCount;
    iMubiaoType = lm.iLevelType;
    SetGoalText("0/" + std::to_string(iMubiaoSum));
    if (eng::Node* n = mubiaoCountText.get()) {
        // The template's position is the place of two-digit targets.
        if (!goalTextPlaced_) {
            // Saved only the first time. InitMubiao can run again through the hook, and reading
            // the position anew would add the shift for short targets once more.
            goalTextX_ = n->localPosition().x;
            goalTextPlaced_ = true;
        }
        eng::Vec3 p = n->localPosition();
        // A target of 9 is shifted left by kShortGoalShift, a target of 10 is not.
        p.x = goalTextX_ - (iMubiaoSum <= 9 ? kShortGoalShift : 0);
        n->SetLocalPosition(p);
    }
    if (eng::Node* icon = mibiaoIconObj.get()) {
        if (auto* img = icon->GetComponent<eng::Image>()) {
            img->SetSprite(iMubiaoType == 1 ? kGoalIcon1 : kGoalIcon2);
            img->SetNativeSize();
        }
    }
    // The pieces stand for what is still missing: a target of 20 with 3 collected gives 17. A fly
    // level, or one without a target, gets a single piece. Once the goal is met the pieces are
    // left alone, so that a late call does not bring them back.
    if (!goalMet_) SetGoalPieces(lm.bflylevel ? 1 : (iMubiaoSum > 0 ? iMubiaoSum - iNowMubiaoCount : 1));
}

void PassLevel::CreateFlyBubbleObj(eng::Node* obj, int attributes) {
    try {
        PlaySound::Effect("ui_save");
        PlaySound::Voice("vo_elf_save" + std::to_string(eng::Random::Fx().RangeInclusive(1, 3)));
        bThisOnePlayAni = true;
        if (!obj) throw std::runtime_error("no elf to rescue");
        eng::Node* parent = FlyFatherObj.get();
        eng::Node* elf = eng::Instantiate(kElfTemplate, parent);
        if (!elf) throw std::runtime_error(std::string("the template ") + kElfTemplate + " cannot be built");
        eng::Vec3 start = obj->position();
        start.z = kElfZ;
        elf->SetPosition(start);
        // The icon belongs to the HUD, so its place is converted to world space at the elf's depth
        // before the two are compared.
        const eng::Vec3 target = HudSpace::HudToWorld(FlyToObj.get(), kElfZ);
        // The sideways step goes to the side on which the icon lies, -0.2 when it is to the left,
        // and the elf also starts 0.2 lower than the bubble.
        const float dx = target.x < start.x ? -kElfOffset : kElfOffset;
        elf->SetPosition({start.x + dx, start.y - kElfOffset, kElfZ});
        // The elf counts as in flight from before its shake until DescObj takes it off again.
        ++elvesInFlight_;
        BallFlyObj* look = elf->GetComponent<BallFlyObj>();
        if (!look) look = elf->AddComponent<BallFlyObj>();
        look->SetType(attributes);
        eng::Ref<eng::Node> ref(elf);
        eng::Ref<PassLevel> self(this);
        look->Shake([self, ref] {
            if (PassLevel* p = self.get(); p && ref) p->Fly(ref.get());
        });
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("CreateFlyBubbleObj  diaoluo err   ") + e.what());
        // With bWin set, the next UpdateMubiao treats the goal as met whatever the count, so a
        // rescue that failed does not leave the level short of its target.
        bWin = true;
    }
}

void PassLevel::Fly(eng::Node* obj) {
    if (!obj) return;
    if (auto* look = obj->GetComponent<BallFlyObj>()) look->PlayFly();
    // The target is recomputed on every step: the view may scroll while the elf flies.
    eng::Ref<eng::Node> ref(obj), to(FlyToObj);
    eng::Ref<PassLevel> self(this);
    const eng::Vec3 start = obj->position();
    // The tween's getter and setter run after this method has returned, so they share the progress
    // value on the heap.
    auto t = std::make_shared<float>(0.0f);
    eng::DOTo(
        obj, [t] { return *t; },
        [ref, to, start, t](float v) {
            *t = v;
            eng::Node* n = ref.get();
            if (!n) return;
            const eng::Vec3 end = HudSpace::HudToWorld(to.get(), start.z);
            // A gentle arc: up and toward the icon, bending outward.
            const eng::Vec3 mid = eng::Vec3::Lerp(start, end, 0.5f) + eng::Vec3{0.8f, 0.6f, 0};
            // Three interpolations make a quadratic curve that starts at start and ends exactly at
            // end. It does not pass through mid: halfway, at v = 0.5, it is half of mid's offset
            // away from the straight line, that is 0.4 across and 0.3 up.
            const eng::Vec3 a = eng::Vec3::Lerp(start, mid, v), b = eng::Vec3::Lerp(mid, end, v);
            n->SetPosition(eng::Vec3::Lerp(a, b, v));
        },
        1.0f, kElfFlightSeconds)
        ->SetEase(eng::Ease::InOutSine)
        ->SetTarget(obj)
        ->OnComplete([self, ref] {
            if (PassLevel* p = self.get(); p && ref) p->DescObj(ref.get());
        });
}

void PassLevel::DescObj(eng::Node* obj) {
    if (elvesInFlight_ > 0) --elvesInFlight_;
    UpdateMubiao();
    BounceGoalIcon(mibiaoIconObj.get());
    SwitchoverElfAni("happy2");
    // ivo_role_save acts as a chance in percent for the voice line; 0 keeps it silent.
    if (iMubiaoSum > 0 && eng::Random::Fx().Range(0, 100) < DataManager::Instance().ivo_role_save)
        PlaySound::Voice("vo_role_save");
    ResetIdle();
    ShowSparkle();
    PlaySound::Effect("ui_collect");
    if (obj) eng::Object::Destroy(obj);
}

void PassLevel::UpdateMubiao() {
    const int count = LevelManager::Instance().iLevelCount;
    ++iNowMubiaoCount;
    SetGoalText(std::to_string(iNowMubiaoCount) + "/" + std::to_string(count));
    // Elves still in the air can arrive after the target is reached, so the text is then set to
    // the full count: a sixth elf for a target of 5 shows "5/5", not "6/5". Each such arrival
    // calls FlyOver again. A target of 0 is met by the first arrival.
    if (iNowMubiaoCount >= iMubiaoSum || iMubiaoSum <= 0 || bWin) {
        SetGoalText(std::to_string(count) + "/" + std::to_string(count));
        FlyOver();
    } else {
        SetGoalPieces(iMubiaoSum - iNowMubiaoCount);
    }
}

void PassLevel::CreateFlyBubbleObj2() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    BubbleObj* elf = board ? board->BubbleFlyObj.get() : nullptr;
    eng::Node* fx = elf ? elf->fx_flyobj_.get() : nullptr;
    if (!fx) return;
    // The effect node is taken out of the bubble, so that it can fly on its own under
    // FlyFatherObj.
    fx->SetParent(FlyFatherObj.get(), true);
    // Unlike in Fly, the target is worked out once, and the elf moves to it in a straight line at
    // constant speed, keeping its depth.
    eng::Vec3 to = HudSpace::HudToWorld(FlyToObj.get(), fx->position().z);
    eng::Ref<PassLevel> self(this);
    eng::Ref<eng::Node> ref(fx);
    eng::DOMove(fx, to, kFlyElfSeconds)->SetEase(eng::Ease::Linear)->SetTarget(fx)->OnComplete([self, ref] {
        if (PassLevel* p = self.get(); p && ref) p->DescObj2_flyLevel(ref.get());
    });
}

// Shows the finished goal directly: neither the rescue count nor FlyOver is touched here.
void PassLevel::DescObj2_flyLevel(eng::Node* obj) {
    SetGoalText("1/1");
    GameUI* ui = GameUI::instance;
    BounceGoalIcon(ui ? ui->mubiaoiCon2.get() : nullptr);
    SwitchoverElfAni("happy1");
    ResetIdle();
    ShowSparkle();
    PlaySound::Effect("ui_collect");
    if (obj) eng::Object::Destroy(obj);
}

void PassLevel::ShowSparkle() {
    eng::Node* icon = mibiaoIconObj.get();
    // On a fly level the goal is shown by the HUD's other icon, so the sparkle goes there,
    // matching the bounce in DescObj2_flyLevel.
    if (GameUI* ui = GameUI::instance; ui && LevelManager::Instance().bflylevel) icon = ui->mubiaoiCon2.get();
    if (!icon) return;
    if (eng::Node* star = eng::Instantiate(kElfStar, icon)) {
        star->SetLocalPosition({0, 0, 0});
        star->SetLocalScale(1.0f);
        eng::Object::Destroy(star, kSparkleSeconds);
    }
}

void PassLevel::BounceGoalIcon(eng::Node* icon) {
    if (!icon) return;
    // Elves can land in quick succession. Stopping the running bounce and returning to scale 1
    // lets each arrival play the full 1 to 1.3 to 1, in 0.3 seconds, without the icon staying
    // enlarged.
    eng::KillTweens(icon);
    icon->SetLocalScale(1.0f);
    eng::NewSequence()
        ->Append(eng::DOScale(icon, kBounceScale, kBounceSeconds)->SetEase(eng::Ease::OutSine))
        ->Append(eng::DOScale(icon, 1.0f, kBounceSeconds)->SetEase(eng::Ease::InSine))
        ->SetTarget(icon);
}

}  // namespace hexpop
