/*
 * Shows the small tutorial hint as a timed animation. Start binds the nodes, takes text and icon
 * from GameGuide::Instance and starts two independent coroutines: Opening reveals the popup, then
 * the icon with the texts, and CloseSound plays one effect later. Neither closes the panel.
 */
#include "game/features/GuideMinUIPanel.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/play/PlaySound.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIAnalytics.h"

namespace hexpop {
namespace {

// Accepts null and may return null, so callers need one test; a node without a group skips its
// fade but still scales.
eng::CanvasGroup* GroupOf(eng::Node* n) {
    return n ? n->GetComponent<eng::CanvasGroup>() : nullptr;
}

}  // namespace

void GuideMinUIPanel::Awake() {
    panel = this;
}

void GuideMinUIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void GuideMinUIPanel::Start() {
    const PanelBind b(node(), "GuideMinUIPanel");
    popup_ = b.Node("popup");
    icon_ = b.Node("popup/icon");
    title_ = b.Node("popup/title");
    text_ = b.Node("popup/text");
    b.Label("popup/title", kTitleKey);
    Fill();
    DataManager::Instance().bUiIsOpen = false;
    UIAnalytics::LevelEvent("GuideMinUI", LevelManager::Instance().iNowSelectLevelIndex);
    StartCoroutine(Opening());
    StartCoroutine(CloseSound());
}

// Reads the guide's fields at the moment of the call, so a step must set them before calling it.
// Without a guide nothing changes.
void GuideMinUIPanel::Fill() {
    const GameGuide* guide = GameGuide::Instance;
    if (!guide) return;
    const PanelBind b(node(), "GuideMinUIPanel");
    b.Label("popup/text", guide->MiniMessage);
    if (eng::Image* icon = b.Image("popup/icon")) icon->SetSprite(guide->MiniIcon);
}

// The popup starts at 0.3 s and is opaque at 0.6 s; then the icon starts and the texts appear, and
// shown_ turns true while the icon is still animating.
eng::Task GuideMinUIPanel::Opening() {
    eng::Node* popup = popup_.get();
    eng::Node* icon = icon_.get();
    // Leaves before anything is hidden; shown_ then stays false.
    if (!popup || !icon) co_return;
    for (const eng::Ref<eng::Node>& n : {title_, text_})
        if (eng::Node* p = n.get()) p->SetActive(false);
    popup->SetLocalScale(eng::Vec3{1, 0, 1});
    if (eng::CanvasGroup* g = GroupOf(popup)) g->SetAlpha(0);
    if (eng::CanvasGroup* g = GroupOf(icon)) g->SetAlpha(0);
    icon->SetLocalScale(0.0f);

    co_await eng::Wait(kPopupDelay);
    PlaySound::Numbered(kSoundOpen);
    // The nodes may have gone during the wait, so the pointer is fetched again from its Ref, as
    // for the icon below.
    if ((popup = popup_.get())) {
        eng::DOScale(popup, eng::Vec3{1, 1, 1}, kGrowSeconds)->SetTarget(popup);
        if (eng::CanvasGroup* g = GroupOf(popup)) eng::DOFade(g, 1, kFadeSeconds)->SetTarget(popup);
    }
    // Waits for the fade, which at 0.3 s outlasts the 0.25 s growth.
    co_await eng::Wait(kFadeSeconds);
    if ((icon = icon_.get())) {
        if (eng::CanvasGroup* g = GroupOf(icon)) eng::DOFade(g, 1, kIconFadeSeconds)->SetTarget(icon);
        eng::DOScale(icon, 1.0f, kIconScaleSeconds)->SetEase(eng::Ease::OutBack)->SetTarget(icon);
    }
    for (const eng::Ref<eng::Node>& n : {title_, text_})
        if (eng::Node* p = n.get()) p->SetActive(true);
    shown_ = true;
}

eng::Task GuideMinUIPanel::CloseSound() {
    co_await eng::Wait(kCloseSoundAt);
    PlaySound::Numbered(kSoundClose);
}

}  // namespace hexpop
