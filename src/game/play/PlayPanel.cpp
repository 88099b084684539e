/*
 * Runs the pre-level dialog from opening to level start. Start binds the widgets, and InitUI then
 * fills in the title, stars, booster tiles and arrow. The play button merely sets starting_ and
 * closes the panel; OnExit reads that flag and opens the offer or starts the level. Tiles report a
 * changed choice back through the static panel pointer, which ends in RefreshArrow, and the
 * arrow's visibility in turn decides whether OnPlay goes ahead. The static helpers hold no panel
 * state, so PlayWindow builds its own row of tiles with them.
 */
#include "game/play/PlayPanel.h"

#include <string>

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/data/LevelManager.h"
#include "game/features/PreLevelOffer.h"
#include "game/platform/Host.h"
#include "game/play/Booster.h"
#include "game/play/LevelEntry.h"
#include "game/play/PlaySkillSelect.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"

namespace hexpop {

// If several types were gifts on one level, the lowest would win. Callers must test for -1 before
// using the result as an index into tiles.
int PlayPanel::ArrowTile(int level) {
    for (int k = 0; k < Booster::kPreLevelTypes; ++k)
        if (Booster::IsGift(k, level)) return k;
    return -1;
}

void PlayPanel::Awake() {
    panel = this;
}

void PlayPanel::OnDestroy() {
    // Another panel may have taken over the pointer and the hook before this one dies; clearing
    // them without the test would cut off that newer panel.
    if (panel == this) {
        panel = nullptr;
        ProfileHooks::Get().PreSelectBooster = nullptr;
    }
}

void PlayPanel::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::Play));
    PowerUpsParents = b.Node("bg/PowerUpsParents");
    ArrowGuide = b.Node("bg/ArrowGuide");
    b.Button("bg/btnPlay", [this] { OnPlay(); });
    b.Button("bg/btnVideo", [this] { OnVideo(); });
    b.Label("bg/btnVideo/Label", "PlayUIVideo");
    Shake(b.Node("bg/btnPlay"));
    b.Button("bg/btnClose", [this] {
        if (!starting_) UI::Instance().ClosePanel(true, false);
    });
    InitUI();
    // The hook is stored outside the panel, so it keeps a reference and tests it on every call
    // instead of capturing this.
    eng::Ref<PlayPanel> self(this);
    // A rewarded video chose a booster (and credited it) while the panel is open.
    ProfileHooks::Get().PreSelectBooster = [self](int type) {
        PlayPanel* p = self.get();
        if (!p || type < 0 || type >= Booster::kPreLevelTypes) return;
        PlaySkillSelect* t = p->tiles[type].get();
        if (!t) return;
        t->LoadSKillCount();
        // LoadSelect toggles, so calling it on a tile that is already chosen would take the choice
        // back.
        if (!t->bSelect) t->LoadSelect();
    };
}

void PlayPanel::InitUI() {
    // New tiles start unticked, so a choice left in the profile has to go before they are made, or
    // it would apply without being shown.
    Booster::ClearSelections();
    const int level = LevelManager::Instance().iNowSelectLevelIndex;
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::Play));
    b.Label("bg/title", "PlayUITitle", std::to_string(level));
    b.Label("bg/remark", "PlayUIBoosters");
    b.Label("bg/btnPlay/Text", "PlayUIStart");

    const int stars = TestScript::Instance().IsOpen() ? UserManager::Instance().GetLevelStar(level) : 0;
    for (int k = 1; k <= 3; ++k) {
        eng::Node* star = node()->Find("bg/stars/star" + std::to_string(k));
        if (!star) continue;
        if (auto* img = star->GetComponent<eng::Image>())
            img->SetSprite(std::string(k <= stars ? kStarFull : kStarEmpty));
        star->SetLocalScale(0.0f);
        // The stars start after 0, 0.2 and 0.4 seconds and take 0.25 seconds each, so the last one
        // is done at 0.65 seconds.
        eng::DOScale(star, kStarGrow, kStarSeconds)->SetDelay(kStarStep * (k - 1))->SetTarget(star);
    }

    MakeTiles(PowerUpsParents.get(), tiles);
    arrowTile_ = ArrowTile(level);
    // A tile that could not be made leaves marked null; PointArrow then hides the arrow, so play
    // is not blocked by a tile that does not exist.
    const PlaySkillSelect* marked = arrowTile_ >= 0 ? tiles[arrowTile_].get() : nullptr;
    PointArrow(ArrowGuide.get(), marked ? marked->node() : nullptr, PowerUpsParents.get());
}

void PlayPanel::MakeTiles(eng::Node* parent, std::array<eng::Ref<PlaySkillSelect>, 4>& out) {
    if (!parent) return;
    for (int k = 0; k < Booster::kPreLevelTypes; ++k) {
        eng::Node* n = eng::Instantiate(kTileTemplate, parent);
        if (!n) continue;
        n->SetName("PlaySkillSelect" + std::to_string(k));
        // Subtracting 1.5 centres four tiles on the parent: with a pitch of 132 they sit at x =
        // -198, -66, 66 and 198.
        n->SetLocalPosition({(k - 1.5f) * kTilePitch, 0, 0});
        PlaySkillSelect* tile = n->GetComponent<PlaySkillSelect>();
        if (!tile) continue;
        tile->SetType(k);
        out[k] = tile;
    }
}

void PlayPanel::PointArrow(eng::Node* arrow, const eng::Node* tile, const eng::Node* parent) {
    if (!arrow) return;
    arrow->SetActive(tile && parent);
    if (!tile || !parent) return;
    // The tile's position is relative to the row, the arrow's to the row's own parent, so the two
    // offsets are added. This holds while arrow and row are siblings and the row is neither scaled
    // nor rotated.
    const eng::Vec3 at = tile->localPosition() + parent->localPosition();
    arrow->SetLocalPosition({at.x, at.y + kArrowAbove, at.z});
    eng::DOLocalMoveY(arrow, at.y + kArrowAbove + kArrowBob, kArrowBobSeconds)
        ->SetEase(eng::Ease::InOutSine)
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetTarget(arrow);
}

// The swing takes 0.07 + 0.14 + 0.07 = 0.28 seconds and the pause fills the remaining 0.72. The
// middle leg covers 12 degrees instead of 6, hence its double time at the same speed.
void PlayPanel::Shake(eng::Node* play) {
    if (!play) return;
    // Once a second.
    eng::NewSequence()
        ->Append(eng::DOLocalRotate(play, kShakeDegrees, kShakeStep))
        ->Append(eng::DOLocalRotate(play, -kShakeDegrees, 2 * kShakeStep))
        ->Append(eng::DOLocalRotate(play, 0, kShakeStep))
        ->AppendInterval(kShakePeriod - 4 * kShakeStep)
        ->SetLoops(-1)
        ->SetTarget(play);
}

void PlayPanel::RefreshArrow() {
    eng::Node* arrow = ArrowGuide.get();
    if (!arrow || arrowTile_ < 0) return;
    const PlaySkillSelect* t = tiles[arrowTile_].get();
    arrow->SetActive(t && !t->bSelect);
}

void PlayPanel::OnPlay() {
    if (starting_) return;
    // The visible arrow is itself the lock on play: choosing the gift tile hides it, and taking
    // the choice back shows it and blocks play again.
    if (eng::Node* arrow = ArrowGuide.get(); arrow && arrow->activeSelf()) return;
    // Without a life the lives panel opens over this one, which stays for after the purchase.
    if (!LevelEntry::CanStart()) {
        LevelEntry::OpenLivesPanel();
        return;
    }
    // Must be set before ClosePanel, because OnExit uses it to tell a start from a plain close. It
    // also turns off the close and video buttons and a second tap on play.
    starting_ = true;
    UI::Instance().ClosePanel(true, false);
}

void PlayPanel::OnVideo() {
    if (starting_ || videoAsked_) return;
    Host* host = Host::Current();
    if (!host) {
        eng::Log::Warning("Play: no host application to show a rewarded video");
        return;
    }
    // Set after the host check, so a tap without a host does not use up the one request.
    videoAsked_ = true;
    if (eng::Node* button = node()->Find("bg/btnVideo")) button->SetActive(false);
    host->ShowRewardedVideo(VideoPlacement::PreLevel);
}

void PlayPanel::OnResume() {
    // Back from a purchase panel: the counts may have grown.
    for (const eng::Ref<PlaySkillSelect>& t : tiles)
        if (PlaySkillSelect* tile = t.get()) tile->LoadSKillCount();
}

void PlayPanel::OnExit() {
    const int level = LevelManager::Instance().iNowSelectLevelIndex;
    // The offer before a level starts it when it closes; the choice of boosters stays for it.
    if (starting_ && (PreLevelOffer::Open(level) || LevelEntry::Start(level))) return;
    // Closed without playing: the choice must not reach a level started some other way.
    if (TestScript::Instance().IsOpen()) Booster::ClearSelections();
}

}  // namespace hexpop
