/*
 * Drives a window from waking to release through its state and tells the StateChanged subscribers
 * of each change. Awake leads to Loading, SetUIWhenOpening passes the parameters and starts the
 * load, and Ready lets Update reach OnUpdate. CloseUI plays the sound and motion and leaves the
 * rest to BaseUIAnimation, while Release sets Closing and destroys the node.
 */
#include "game/ui/BaseUI.h"

#include <string>

#include "engine/core/Ease.h"
#include "engine/core/Graphic.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISound.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {
namespace {

constexpr float kCloseSlideSeconds = 0.3f;  // the panel's close motion, inside the close wait
constexpr float kMaskFadeSeconds = 0.3f;

bool NameHas(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

void BaseUI::SetState(EnumObjectState s) {
    if (s == state_) return;
    const EnumObjectState old = state_;
    // Stored before the handlers run, so a handler that reads state() sees the new value.
    state_ = s;
    // Handlers may unsubscribe or close other windows; iterate over a copy.
    const auto handlers = StateChanged;
    for (const auto& h : handlers)
        if (h) h(this, s, old);
}

void BaseUI::Awake() {
    SetState(EnumObjectState::Initial);
    OnAwake();
}

void BaseUI::OnAwake() {
    SetState(EnumObjectState::Loading);
    OnPlayOpenUIAudio();
}

void BaseUI::Start() {
    // These two types skip the shared opening motion, just as CloseUI hands their closing to
    // EndWindow.
    const EnumUIType t = GetUIType();
    if (t != EnumUIType::SignReward7UI && t != EnumUIType::ChinaShopUI) PlayOpenAnimation();
    OnStart();
}

void BaseUI::Update() {
    if (state_ == EnumObjectState::Ready) OnUpdate(static_cast<float>(node()->world()->time().deltaTime()));
}

void BaseUI::PlayOpenAnimation() {
    if (eng::Node* mask = node()->FindChild(kMask)) mask->SetActive(true);
    eng::Node* panel = node()->FindChild(kPanel);
    if (!panel) return;
    const eng::Vec3 p = panel->localPosition();
    // The drop runs from 1500 to -50 in 0.2 s, then back up to 0 in 0.1 s.
    panel->SetLocalPosition({0, kOpenFromY, p.z});
    eng::NewSequence()
        ->Append(eng::DOLocalMoveY(panel, kOpenOvershootY, kOpenDropSeconds)->SetEase(eng::Ease::OutSine))
        ->Append(eng::DOLocalMoveY(panel, 0, kOpenSettleSeconds)->SetEase(eng::Ease::InSine))
        ->SetTarget(panel);
}

void BaseUI::SetUIWhenOpening(const std::vector<std::any>& uiParams) {
    // Parameters go in before the load starts, so OnLoadData can rely on them.
    SetUI(uiParams);
    StartCoroutine(AsyncOnLoadData());
}

eng::Task BaseUI::AsyncOnLoadData() {
    co_await eng::Wait(0);
    // The window may have been released during the wait, and must not then load or return to
    // Ready. An OnAwake override that never sets Loading also ends here, without its data.
    if (state_ != EnumObjectState::Loading) co_return;
    OnLoadData();
    SetState(EnumObjectState::Ready);
}

void BaseUI::Release() {
    SetState(EnumObjectState::Closing);
    eng::Object::Destroy(node());
    OnRelease();
}

void BaseUI::OnRelease() {
    OnPlayCloseUIAudio();
}

void BaseUI::CloseUI(bool bDouble, bool bOpenOther, bool bChangeScenes) {
    // CloseUI leaves state_ as it is while the close plays, so closing_ is what turns away a
    // second call in that time.
    if (closing_ || state_ == EnumObjectState::Closing) return;
    closing_ = true;
    DataManager& dm = DataManager::Instance();
    dm.bBuyLi1 = false;
    dm.bBuyLi2 = false;
    const EnumUIType type = GetUIType();
    if (type == EnumUIType::HuaShopUI && WindowHooks::FlowerShopClosed) WindowHooks::FlowerShopClosed();

    if (type == EnumUIType::GuideMinUI || type == EnumUIType::GuideMaxUI) {
        // Clearing the flag after the hook makes the guide advance once for each time it was set.
        // Guide windows close without either sound below.
        if (dm.bopenMaxGuide) {
            if (WindowHooks::AdvanceGuide) WindowHooks::AdvanceGuide();
            dm.bopenMaxGuide = false;
        }
    } else if (type == EnumUIType::PlayUI) {
        UISound::Play("ui_popup_start_level_disappear");
    } else if (type != EnumUIType::ChinaShopUI) {
        UISound::Play("ui_Recover_swoop");
    }

    eng::TaskRunner& runner = node()->world()->tasks();
    if (type == EnumUIType::SignReward7UI || type == EnumUIType::ChinaShopUI) {
        BaseUIAnimation::EndWindow(type, bDouble, bOpenOther, bChangeScenes);
        return;
    }
    if (eng::Node* panel = node()->FindChild(kPanel)) {
        // Ends an opening drop still in progress, which would otherwise fight the close over the
        // same y.
        eng::KillTweens(panel);
        eng::DOLocalMoveY(panel, kOpenFromY, kCloseSlideSeconds)->SetEase(eng::Ease::InBack);
    }
    if (eng::Node* mask = node()->FindChild(kMask)) {
        const std::string& name = node()->name();
        // Matches part of the node's name, with case, so "Window" also counts as "Win". These
        // masks vanish at once; others fade if they have a Graphic.
        if (NameHas(name, "Guide") || NameHas(name, "Read") || NameHas(name, "Win")) {
            mask->SetActive(false);
        } else if (auto* g = mask->GetComponent<eng::Graphic>()) {
            eng::DOFade(g, 0, kMaskFadeSeconds);
        }
    }
    // Runs on the world's task runner, not through this window's StartCoroutine.
    runner.Start(BaseUIAnimation::IEEnd(type, bDouble, bOpenOther, bChangeScenes), nullptr);
}

}  // namespace hexpop
