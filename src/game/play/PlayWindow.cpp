/*
 * Runs the pre-level window of the simple level list. Start fills it with the helpers it shares
 * with PlayPanel and pops it open. Both buttons end in Close, which shrinks the popup and, after a
 * delay, hands over to Closed to start the level or remove the window. The flag closing_ is set
 * once and not reset, so a window that has begun to close cannot be used again.
 */
#include "game/play/PlayWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/data/LevelManager.h"
#include "game/play/Booster.h"
#include "game/play/LevelEntry.h"
#include "game/play/PlayPanel.h"
#include "game/play/PlaySkillSelect.h"
#include "game/play/PlaySound.h"
#include "game/profile/TestScript.h"
#include "game/ui/MapHooks.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void PlayWindow::Awake() {
    instance = this;
}

void PlayWindow::OnDestroy() {
    // A newer window may already have registered itself, and its pointer must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

void PlayWindow::Start() {
    const PanelBind b(node(), "PlayWindow");
    // Once for the window and once for its tiles, as the list has it.
    PlaySound::Numbered(kSoundOpen);
    PlaySound::Numbered(kSoundOpen);
    // A level set before Start is kept; zero or less means the level currently selected.
    if (level <= 0) level = LevelManager::Instance().iNowSelectLevelIndex;
    // Has to come before MakeTiles, since new tiles start unticked whatever the profile holds.
    Booster::ClearSelections();
    popup_ = b.Node("popup");
    PowerUpsParents = b.Node("popup/PowerUpsParents");
    ArrowGuide = b.Node("popup/ArrowGuide");
    b.Label("popup/title", "PlayUITitle", std::to_string(level));
    b.Label("popup/remark", "PlayUIBoosters");
    b.Label("popup/btnPlay/Text", "PlayUIStart");
    eng::Ref<PlayWindow> self(this);
    b.Button("popup/btnPlay", [self] {
        if (PlayWindow* w = self.get()) w->OnPlay();
    });
    b.Button("popup/btnClose", [self] {
        if (PlayWindow* w = self.get()) w->OnClose();
    });
    PlayPanel::Shake(b.Node("popup/btnPlay"));

    // Stars here are all or nothing: with ReachLevel 5, levels 1 to 4 show three full stars and
    // level 5 shows three empty ones. Without the test script reach is 1, so they are empty from
    // level 1 on.
    const int reach = TestScript::Instance().IsOpen() ? TestScript::Instance().GetInt("ReachLevel", 1) : 1;
    for (int k = 1; k <= 3; ++k) {
        eng::Node* star = node()->Find("popup/stars/star" + std::to_string(k));
        if (!star) continue;
        if (auto* img = star->GetComponent<eng::Image>())
            img->SetSprite(std::string(level < reach ? PlayPanel::kStarFull : PlayPanel::kStarEmpty));
        star->SetLocalScale(0.0f);
        eng::DOScale(star, PlayPanel::kStarGrow, PlayPanel::kStarSeconds)
            ->SetDelay(PlayPanel::kStarStep * (k - 1))
            ->SetTarget(star);
    }
    PlayPanel::MakeTiles(PowerUpsParents.get(), tiles);
    arrowTile_ = PlayPanel::ArrowTile(level);
    const PlaySkillSelect* marked = arrowTile_ >= 0 ? tiles[arrowTile_].get() : nullptr;
    PlayPanel::PointArrow(ArrowGuide.get(), marked ? marked->node() : nullptr, PowerUpsParents.get());

    if (eng::Node* p = popup_.get()) {
        // The popup unfolds sideways from zero width at full height, and OutBack carries it
        // slightly past full size before it settles.
        p->SetLocalScale(eng::Vec3{0, 1, 1});
        eng::DOScale(p, eng::Vec3{1, 1, 1}, kPopupIn)->SetEase(eng::Ease::OutBack)->SetTarget(p);
    }
}

void PlayWindow::RefreshArrow() {
    eng::Node* arrow = ArrowGuide.get();
    if (!arrow || arrowTile_ < 0) return;
    const PlaySkillSelect* t = tiles[arrowTile_].get();
    // OnPlay refuses while the arrow is active, so this line also locks and unlocks the play
    // button.
    arrow->SetActive(t && !t->bSelect);
}

void PlayWindow::OnPlay() {
    if (closing_) return;
    if (eng::Node* arrow = ArrowGuide.get(); arrow && arrow->activeSelf()) return;
    // Without a life the lives panel opens over this window, which stays for after the purchase.
    if (!LevelEntry::CanStart()) {
        LevelEntry::OpenLivesPanel();
        return;
    }
    Close(true);
}

void PlayWindow::OnClose() {
    Close(false);
}

void PlayWindow::Close(bool play) {
    if (closing_) return;
    closing_ = true;
    PlaySound::Numbered(kSoundClose);
    if (eng::Node* p = popup_.get()) {
        // A quick tap can come while the opening tween is still running; left alive, it would
        // fight the closing one over the scale.
        eng::KillTweens(p);
        eng::DOScale(p, eng::Vec3{0, 1, 1}, kPopupOut)->SetTarget(p);
    }
    float wait = kPopupOut;
    // The hook is optional and returns a time; the longer of the two is used, so the popup is shut
    // and the cover is drawn before the level starts.
    if (play && MapHooks::FadeCoverIn) wait = std::max(wait, MapHooks::FadeCoverIn(kCoverFadeIn));
    eng::Ref<PlayWindow> self(this);
    // The call runs later, so play is copied and the window is reached through a reference that is
    // tested again.
    eng::DelayedCall(wait, [self, play] {
        if (PlayWindow* w = self.get()) w->Closed(play);
    })->SetTarget(node());
}

void PlayWindow::Closed(bool play) {
    // On success the window and the cover are left as they are. A refused start goes on below,
    // lifting the cover and destroying the window so the player is back at the list.
    if (play && LevelEntry::Start(level)) return;
    // Closed without playing (or the start was refused): the choice must not reach another level.
    if (TestScript::Instance().IsOpen()) Booster::ClearSelections();
    MapHooks::Call(MapHooks::HideCover);
    eng::Object::Destroy(node());
}

}  // namespace hexpop
