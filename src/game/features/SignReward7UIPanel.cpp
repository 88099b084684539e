/*
 * Runs the 7-day gift: plays the tree up to the current day, pops up that day's reward box,
 * credits it on a tap and previews rewards. With today unclaimed, InitUI leads through PlayDay to
 * ShowBoxLater, which sets bshowbox and so lets sign7 act. With today claimed, it goes to ShowLizi
 * instead, whose iLizi is the one day that ClickSignShowBox will preview. OnUpdate finds the
 * pressed box and hides the preview on release or when its countdown ends.
 */
#include "game/features/SignReward7UIPanel.h"

#include <algorithm>

#include "engine/core/Animator.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/features/Sign7Gift.h"
#include "game/features/SignInMap.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "SignReward7UIPanel";
constexpr const char* kTree = "ui_7day_tree_SkeletonAnimation";
// The figure's tracks: the tree, its crown, its boxes.
constexpr const char* kTrackPaths[3] = {kTree, "ui_7day_tree_SkeletonAnimation/crown",
                                        "ui_7day_tree_SkeletonAnimation/boxes"};
constexpr const char* kStatic = "static";

// Picks the row of kBoxScales: days 1 to 4 share row 0, day 5 takes row 1 and day 7 takes row 3,
// the last.
int ScaleRow(int d) {
    return d <= 4 ? 0 : d - 4;
}

}  // namespace

// Start binds taps by these names and OnUpdate compares pressed nodes with them, so a change here
// has to match the node names in the tree.
std::string SignReward7UIPanel::BoxName(int d) {
    const std::string n = std::to_string(d) + std::to_string(d);
    return d == 1 ? "Image" + n : "S_Image" + n;
}

void SignReward7UIPanel::Awake() {
    panel = this;
}

void SignReward7UIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

eng::Node* SignReward7UIPanel::Part(const std::string& path) const {
    return PanelBind(node(), kOwner).Node(path);
}

void SignReward7UIPanel::Start() {
    const PanelBind bind(node(), kOwner);
    for (int t = 0; t < 3; ++t) {
        eng::Node* n = bind.Node(kTrackPaths[t]);
        track_[t] = n ? n->GetComponent<eng::Animator>() : nullptr;
    }
    for (int d = 1; d <= kDays; ++d) {
        rewardBox[d - 1] = bind.Node("rewards/rewardBox" + std::to_string(d));
        rewardBox1[d - 1] = bind.Node("rewards/rays" + std::to_string(d));
        // Both stay hidden until ShowBoxLater shows those of the current day.
        for (eng::Node* n : {rewardBox[d - 1].get(), rewardBox1[d - 1].get()})
            if (n) n->SetActive(false);
        // The popped-up reward box and the box on the tree lead to the same claim, so either can
        // be tapped.
        bind.Button("rewards/rewardBox" + std::to_string(d), [this, d] { sign7(d); });
        bind.Button(std::string(kTree) + "/boxes/" + BoxName(d), [this, d] { sign7(d); });
        bind.Label(std::string(kTree) + "/boxes/" + BoxName(d) + "/day/Text", "Qiandao7Day",
                   std::to_string(d));
    }
    closeButton_ = bind.Node("CloseButton_Button");
    bind.Button("CloseButton_Button", [this] { OnCloseButton(); });
    preview_ = bind.Node("max_Image");
    tips_ = bind.Node("bg_Image");
    HidePreview();
    InitUI();
}

void SignReward7UIPanel::InitUI() {
    const PanelBind bind(node(), kOwner);
    if (InitGame::bEnios)
        if (eng::Image* logo = bind.Image("logo")) logo->SetSprite(logoimgsp);
    bind.Label("down_Text", "Sign7GiftDown");
    bind.Label("down1_Text", "Sign7GiftDown1");
    DataManager& dm = DataManager::Instance();
    dm.bbeibaoFlay = false;
    dm.bOpenReward7 = true;
    sTime = SignDay::Today();
    const int c = Sign7Gift::Day();
    if (closeButton_) closeButton_->SetActive(false);
    if (!SignDay::Sign7ClaimedToday()) {
        if (c == 1) {
            PlayDay(1);
        } else if (track_[0]) {
            // For day 3 this plays "2day_static", and its end starts PlayDay(3). The flag b lets
            // only the first end through, so a repeated callback cannot start the day's clip and
            // box twice.
            track_[0]->Play(std::to_string(c - 1) + "day_static", false, [this, c] {
                if (!b) return;
                b = false;
                PlayDay(c);
            });
        }
        return;
    }
    // Today's 7-day reward is claimed: the tree as it stands, and the hint of the next box. The
    // panel can be left at once.
    if (track_[0]) track_[0]->Play(std::to_string(c - 1) + "day_static", false);
    if (track_[1]) track_[1]->Play(kStatic, true);
    if (closeButton_) closeButton_->SetActive(true);
    // Once today is claimed, c stands for the next box: c - 1 boxes are drawn open and c gets the
    // hint. After the seventh claim c is past kDays and ShowLizi shows none.
    ShowLizi(c);
}

void SignReward7UIPanel::PlayDay(int d) {
    if (d < 1 || d > kDays) return;
    if (track_[2]) track_[2]->Play(std::to_string(d) + "day", false);
    if (track_[1] && !track_[1]->IsPlaying(kStatic)) track_[1]->Queue(kStatic, true);
    if (closeButton_) closeButton_->SetActive(true);
    StartCoroutine(ShowBoxLater(d));
}

eng::Task SignReward7UIPanel::ShowBoxLater(int d) {
    co_await eng::Wait(kBoxAppearSeconds);
    // Opens the gate in sign7, which drops taps until now. It is set before the test for a missing
    // box, so the box on the tree can still claim without one.
    bshowbox = true;
    eng::Node* box = rewardBox[d - 1].get();
    if (rewardBox1[d - 1]) rewardBox1[d - 1]->SetActive(true);
    if (!box) co_return;
    box->SetLocalScale(0);
    box->SetActive(true);
    // Day 5 uses row 1: the box grows from 0 to 1.35, shrinks to about 1.08 and settles at about
    // 1.17, in steps of 0.2, 0.2 and 0.1 seconds.
    const float* s = kBoxScales[ScaleRow(d)];
    eng::NewSequence()
        ->Append(eng::DOScale(box, s[0] * kBoxScaleUnit, kBoxTweenSeconds[0]))
        ->Append(eng::DOScale(box, s[1] * kBoxScaleUnit, kBoxTweenSeconds[1]))
        ->Append(eng::DOScale(box, s[2] * kBoxScaleUnit, kBoxTweenSeconds[2]))
        ->SetTarget(box);
}

void SignReward7UIPanel::ShowLizi(int d) {
    // Outside days 2 to 7 iLizi keeps its value; while that is still 0, no press opens a preview.
    if (d < 2 || d > kDays) return;
    iLizi = d;
    if (eng::Node* tip = tips_ ? tips_->FindChild(kTipsBase + std::to_string(d)) : nullptr)
        tip->SetActive(true);
}

void SignReward7UIPanel::ClickSignShowBox(int d) {
    if (d != iLizi) return;
    ShowPreview(d);
    // Has to follow ShowPreview, which clears the flag. Set earlier it would be lost, and the
    // countdown could hide the preview while the press is still held.
    pressPreview_ = true;
}

void SignReward7UIPanel::ShowPreview(int d) {
    iTimeClose = kPreviewSeconds;
    pressPreview_ = false;
    if (!preview_) return;
    const RewardList* rewards = SignTables::Instance().Gift7Day(d);
    for (int k = 1; k <= SignTables::kGiftSlots; ++k) {
        // A day without a reward list makes this false for each slot. Unused slots are switched
        // off explicitly because an earlier preview may have left them on.
        const bool has = rewards && k <= static_cast<int>(rewards->size());
        eng::Node* icon = preview_->FindChild("icon" + std::to_string(k));
        eng::Node* text = preview_->FindChild("text" + std::to_string(k));
        if (icon) icon->SetActive(has);
        if (text) text->SetActive(has);
        if (!has) continue;
        const auto& [code, amount] = (*rewards)[k - 1];
        if (auto* img = icon ? icon->GetComponent<eng::Image>() : nullptr)
            img->SetSprite(kIconBase + std::to_string(code));
        if (auto* t = text ? text->GetComponent<eng::Text>() : nullptr)
            t->SetText("x" + std::to_string(amount));
    }
    // Over the day's reward box (below it for the topmost box).
    eng::Node* at = Part(std::string(kTree) + "/boxes/" + BoxName(d));
    if (eng::Node* box = rewardBox[d - 1].get()) at = box;
    if (at && preview_->parent()) {
        // The box lives under another parent, so its world position is converted into the space in
        // which the preview's local position is set.
        const eng::Vec2 p = preview_->parent()->InverseTransformPoint(at->position().xy());
        const float dy = d == kDays ? -kPreviewBelowDay7 : kPreviewAbove;
        // Kept on the screen: a box near the edge has its preview slide inwards.
        const float room = std::max(0.0f, (kLayoutWidth - preview_->size().x) / 2);
        preview_->SetLocalPosition({std::clamp(p.x, -room, room), p.y + dy, preview_->localPosition().z});
        if (auto* bubble = preview_->GetComponent<eng::Image>())
            bubble->SetSprite(d == kDays ? kPreviewBelowSprite : kPreviewSprite);
    }
    preview_->SetActive(true);
}

void SignReward7UIPanel::HidePreview() {
    pressPreview_ = false;
    iTimeClose = 0;
    if (preview_) preview_->SetActive(false);
}

void SignReward7UIPanel::OnUpdate() {
    if (eng::Input::GetMouseButtonDown(0)) {
        const eng::EventSystem* events = eng::EventSystem::current();
        const eng::Graphic* hit = events ? events->Raycast(eng::Input::mousePosition()) : nullptr;
        // Climbs from the graphic that was hit towards the panel. The first node with "Image" in
        // its name decides: the walk ends there whether or not it is a box. Day 1 is left out
        // because ShowLizi never gives it a hint.
        for (const eng::Node* n = hit ? hit->node() : nullptr; n && n != node(); n = n->parent()) {
            if (n->name().find("Image") == std::string::npos) continue;
            for (int d = 2; d <= kDays; ++d)
                if (n->name() == BoxName(d)) ClickSignShowBox(d);
            break;
        }
    } else if (eng::Input::GetMouseButtonUp(0) && pressPreview_) {
        HidePreview();
    }
    // A claim's preview counts down here; one opened by a press waits for the release instead.
    if (iTimeClose > 0 && !pressPreview_) {
        iTimeClose -= static_cast<float>(node()->world()->time().deltaTime());
        if (iTimeClose <= 0) HidePreview();
    }
}

void SignReward7UIPanel::sign7(int d) {
    if (!bshowbox) {
        eng::Log::Debug("boxreturn " + std::to_string(d));
        return;
    }
    // Set before the claimed test, so a tap after the claim keeps an open preview up for another
    // three seconds.
    iTimeClose = kPreviewSeconds;
    // Read once before the claim, and used for everything after it: claiming day 3 hides the box
    // and rays at index 2 and hints day 4.
    const int c = Sign7Gift::Day();
    if (SignDay::Sign7ClaimedToday() || c > kDays) return;
    if (closeButton_) closeButton_->SetActive(true);
    // Comes before the online check, so an offline tap still shows the rewards and then the
    // notice.
    ShowPreview(c);
    if (!Util::CheckOnline()) return SignInMap::OfflineNotice();
    const RewardList credited = Sign7Gift::Claim();
    // Nothing was credited, so the box, the hint and the map's dots stay as they are.
    if (credited.empty()) return;
    BaseUIAnimation::ShowProp(credited);
    for (eng::Node* n : {rewardBox[c - 1].get(), rewardBox1[c - 1].get()})
        if (n) n->SetActive(false);
    if (c != kDays) ShowLizi(c + 1);
    SignInMap::Changed();
}

void SignReward7UIPanel::OnCloseButton() {
    // ClosePanel is not told which panel to close, so it is called only while this type is on top
    // and not already leaving. A second tap during the exit does nothing.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::SignReward7UI)
        UI::Instance().ClosePanel(true, false);
}

void SignReward7UIPanel::OnExit() {
    SignInMap::Changed();
    // The callback captures nothing of the panel, so it can still run once the panel is gone.
    eng::DelayedCall(static_cast<float>(kOpenFlagSeconds),
                     [] { DataManager::Instance().bOpenReward7 = false; });
}

}  // namespace hexpop
