/*
 * Binds the win panel's parts and runs its star sequence. Start fills `detail` and then calls
 * InitUI, where the derived panel hides the next button and calls PlayStars. The coroutine shows
 * the earned stars one by one and finally shows the button, which sets the flag that lets taps
 * through to OnNextBtn.
 */
#include "game/play/WinPanelBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "game/play/PlaySound.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void WinPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::WinPanel));
    for (int k = 0; k < 3; ++k) detail.stars[k] = b.Node("bg/stars/star" + std::to_string(k + 1));
    detail.btnNext = b.Node("bg/btnNext");
    detail.nextButton = b.Button("bg/btnNext", [this] {
        if (nextShown_) OnNextBtn();
    });
    detail.score = b.Node("bg/score");
    detail.scoreChina = b.Node("bg/scoreChina");
    detail.scoreText = b.Text("bg/score/value");
    detail.scoreTextChina = b.Text("bg/scoreChina/value");
    // Runs last because the derived panel's InitUI already uses the references in `detail`.
    InitUI();
}

void WinPanelBase::HideNextButton() {
    nextShown_ = false;
    if (eng::Node* n = detail.btnNext.get()) n->SetLocalScale(eng::Vec3{0, 0, 1});
    if (eng::Button* btn = detail.nextButton.get()) btn->SetInteractable(false);
}

void WinPanelBase::ShowNextButton() {
    nextShown_ = true;
    // Taps count from the start of the growth, not its end 0.32 seconds later, and even if the
    // node for the animation is missing.
    if (eng::Button* btn = detail.nextButton.get()) btn->SetInteractable(true);
    eng::Node* n = detail.btnNext.get();
    if (!n) return;
    n->SetLocalScale(eng::Vec3{0, 0, 1});
    eng::NewSequence()
        ->Append(eng::DOScale(n, eng::Vec3{1.2f, 1.1f, 1}, kNextGrowSeconds))
        ->Append(eng::DOScale(n, eng::Vec3{0.9f, 0.9f, 1}, kNextSettleSeconds))
        ->Append(eng::DOScale(n, eng::Vec3{1, 1, 1}, kNextSettleSeconds))
        ->SetTarget(n);
}

void WinPanelBase::PlayStars(int stars) {
    for (const auto& star : detail.stars)
        if (eng::Node* s = star.get())
            if (eng::Node* full = s->FindChild("full")) full->SetActive(false);
    // The clamp keeps ShowStar's index inside the three entries of detail.stars: 5 becomes 3, and
    // -1 becomes 0.
    StartCoroutine(StarSequence(std::clamp(stars, 0, 3)));
}

void WinPanelBase::ShowStar(int k) {
    // The sound comes before the node check, so a missing star is still heard and keeps its place
    // in the timing.
    PlaySound::Effect("ui_winstar" + std::to_string(k + 1));
    eng::Node* star = detail.stars[k].get();
    if (!star) return;
    if (eng::Node* full = star->FindChild("full")) {
        full->SetActive(true);
        full->SetLocalScale(kStarFrom);
        eng::NewSequence()
            ->Append(eng::DOScale(full, kStarSettle, kStarSettleSeconds)->SetEase(eng::Ease::InOutSine))
            ->Append(eng::DOScale(full, kStarEnd, kStarEndSeconds)->SetEase(eng::Ease::OutSine))
            ->SetTarget(full);
    }
    if (eng::Node* fx = eng::Instantiate(fx_winui_starObj, star)) eng::Object::Destroy(fx, kStarFxSeconds);
}

eng::Task WinPanelBase::StarSequence(int stars) {
    co_await eng::Wait(kStarsDelay);
    for (int k = 0; k < stars; ++k) {
        ShowStar(k);
        co_await eng::Wait(kStarSettleSeconds + kStarEndSeconds);
        // With three stars the button appears after 0.6 + 3 * 0.26 + 2 * 0.5 + 0.3 = 2.68 seconds.
        co_await eng::Wait(k + 1 < stars ? kStarGap : kLastStarGap);
    }
    ShowNextButton();
}

}  // namespace hexpop
