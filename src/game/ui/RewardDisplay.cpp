/*
 * Builds, lays out, animates and closes the window that lists the rewards of a claim. Show filters
 * the pairs, then either queues them behind the display already up or hands them to Open, which
 * instantiates the template, notes the opening time, and runs Fill for the layout and Animate for
 * the motion. Close fades the window out, destroys it and opens the next claim, so the queue
 * travels from one instance to the next. Install makes Show reachable through the profile's
 * ShowProp hook.
 */
#include "game/ui/RewardDisplay.h"

#include <algorithm>
#include <exception>

#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/profile/ChinaPay.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"
#include "game/ui/UIStacking.h"

namespace hexpop {
namespace {

constexpr const char* kName = "RewardDisplay";
constexpr float kBoardStartScale = 0.6f;
constexpr float kRibbonBelowTop = 20, kTitleBelowTop = 10, kHintAboveBottom = 48;

double Now() {
    return eng::World::Current().time().unscaledTime();
}

std::string PairText(int code, int amount) {
    return "reward code " + std::to_string(code) + " x " + std::to_string(amount);
}

}  // namespace

std::string RewardDisplay::IconPath(int code) {
    return kIconBase + std::to_string(code);
}

// Searches the canvas's direct children by node name and then by component, so a display whose
// node is renamed or moved deeper is no longer found and claims stop queueing behind it. A display
// that is still fading out counts as current, because its node is destroyed only when the fade
// ends.
RewardDisplay* RewardDisplay::Current() {
    if (!eng::World::HasCurrent()) return nullptr;
    eng::Node* canvas = UI::Instance().CanvasTransform();
    if (!canvas) return nullptr;
    // One that closed this frame may still stand beside the next one.
    for (size_t i = 0; i < canvas->ChildCount(); ++i) {
        eng::Node* n = canvas->Child(i);
        if (n->name() == kName && !n->IsDestroying())
            if (auto* d = n->GetComponent<RewardDisplay>()) return d;
    }
    return nullptr;
}

RewardDisplay* RewardDisplay::Show(const RewardList& rewards) {
    RewardList known;
    for (const auto& [code, amount] : rewards) {
        if (ChinaPay::IsCode(code)) {
            known.emplace_back(code, amount);
        } else {
            eng::Log::Error("Reward display: " + PairText(code, amount) + " is no reward code; not shown");
        }
    }
    // The world test has to precede Open, which reads the current world's clock through Now.
    if (known.empty() || !eng::World::HasCurrent()) return nullptr;
    if (RewardDisplay* up = Current()) {
        // This also works while the display is fading out: Close reads waiting_ only after the
        // fade, so a claim added in between is still shown.
        up->waiting_.push_back(std::move(known));
        return up;
    }
    return Open(known);
}

RewardDisplay* RewardDisplay::Open(const RewardList& rewards) {
    eng::Node* canvas = UI::Instance().CanvasTransform();
    eng::Node* root = nullptr;
    // A throw, a null node and a root without the component all end in the failure branch below,
    // which logs each pair so that the log tells what was credited unseen.
    try {
        root = canvas ? eng::Instantiate(kTemplate, canvas) : nullptr;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Reward display: ") + e.what());
    }
    RewardDisplay* d = root ? root->GetComponent<RewardDisplay>() : nullptr;
    if (!d) {
        std::string what;
        for (const auto& [code, amount] : rewards)
            what += (what.empty() ? "" : ", ") + PairText(code, amount);
        eng::Log::Error(std::string("Reward display: ") + kTemplate +
                        " could not be built; credited without it: " + what);
        if (root) eng::Object::Destroy(root);
        return nullptr;
    }
    UIStacking::Raise(root);
    d->shown_ = rewards;
    d->openedAt_ = Now();
    // Fill must run after shown_ is set and before Animate, which scales up the tiles that Fill
    // has put into the grid.
    d->Fill();
    d->Animate();
    UISound::Play(kSound);
    return d;
}

void RewardDisplay::Fill() {
    const PanelBind b(node(), kName);
    const int n = static_cast<int>(shown_.size());
    // Rounds up: 7 pairs give (7 + 2) / 3 = 3 rows. Show drops empty claims, so n is at least 1
    // and the division by tilesHeight below never meets zero.
    const int rows = (n + kPerRow - 1) / kPerRow;
    const int cols = std::min(n, kPerRow);
    const float tilesHeight = rows * kPitchY;
    // One column needs 162 + 100 = 262 and gets the minimum of 560; three columns need 586.
    const float width = std::max(kMinBoardWidth, cols * kPitchX + kBoardPadX);
    // A claim too long for the screen gets smaller tiles rather than a board past its edges.
    const float fit = std::min(1.0f, (kMaxBoardHeight - kTitleSpace - kHintSpace) / tilesHeight);
    // Four rows are 728 high, fit stays 1 and the board is 974 high. Five rows are 910 against the
    // 854 available, so fit is about 0.94 and the board stops at 1100.
    const float height = tilesHeight * fit + kTitleSpace + kHintSpace;
    if (eng::Node* bg = b.Node("bg")) {
        bg->SetSize({width, height});
        // A tap anywhere, on the board too, reaches the mask's button.
        if (auto* img = bg->GetComponent<eng::Image>()) img->SetRaycastTarget(false);
    }
    if (eng::Node* ribbon = b.Node("bg/ribbon"))
        ribbon->SetLocalPosition({0, height / 2 - kRibbonBelowTop, 0});
    if (eng::Node* title = b.Node("bg/title")) title->SetLocalPosition({0, height / 2 - kTitleBelowTop, 0});
    if (eng::Node* hint = b.Node("bg/hint")) hint->SetLocalPosition({0, -height / 2 + kHintAboveBottom, 0});
    b.Label("bg/title", kTitleKey);
    b.Label("bg/hint", kHintKey);
    if (eng::Node* mask = b.Node("mask")) {
        if (auto* button = mask->GetComponent<eng::Button>()) {
            // The listener holds a Ref and tests it on each tap instead of capturing this. The
            // armed test applies to taps only; OnBackKey calls Close directly.
            eng::Ref<RewardDisplay> self(this);
            button->onClick.AddListener([self] {
                if (RewardDisplay* d = self.get(); d && d->armed()) d->Close();
            });
        }
    }
    eng::Node* grid = b.Node("bg/grid");
    if (!grid) return;
    // More space is kept above the tiles than below, so their centre lies (96 - 150) / 2 = -27,
    // below the board's centre.
    grid->SetLocalPosition({0, (kHintSpace - kTitleSpace) / 2, 0});
    // Scaling the grid shrinks tiles and gaps together, which lets the loop place tiles in
    // unscaled pixels.
    grid->SetLocalScale(fit);
    for (int i = 0; i < n; ++i) {
        const auto [code, amount] = shown_[i];
        eng::Node* tile = eng::Instantiate(kTileTemplate, grid);
        if (!tile) continue;
        const int row = i / kPerRow;
        // A short last row is centred by its own count: with 5 pairs the second row holds 2 tiles,
        // at x -81 and 81, while the full row sits at -162, 0 and 162.
        const int inRow = std::min(kPerRow, n - row * kPerRow);
        const float x = (i % kPerRow - (inRow - 1) / 2.0f) * kPitchX;
        const float y = ((rows - 1) / 2.0f - row) * kPitchY;
        tile->SetLocalPosition({x, y, 0});
        const PanelBind t(tile, kTileTemplate);
        if (eng::Image* icon = t.Image("Icon")) {
            icon->SetSprite(IconPath(code));
            icon->node()->SetSize({kIconWidth, kIconHeight});
        }
        if (eng::Text* count = t.Text("Count")) count->SetText("x" + std::to_string(amount));
    }
}

void RewardDisplay::Animate() {
    eng::Node* root = node();
    if (auto* group = root->GetComponent<eng::CanvasGroup>()) {
        group->SetAlpha(0);
        eng::DOFade(group, 1, kFadeSeconds)->SetUnscaled()->SetTarget(root);
    }
    if (eng::Node* bg = root->Find("bg")) {
        bg->SetLocalScale(kBoardStartScale);
        eng::DOScale(bg, 1.0f, kOpenSeconds)->SetEase(eng::Ease::OutBack)->SetUnscaled()->SetTarget(bg);
    }
    if (eng::Node* rays = root->Find("rays")) {
        // A full relative turn ends at the angle where it began, so with linear easing the repeats
        // join without a jump.
        eng::DOLocalRotate(rays, -360, kRaysTurnSeconds)
            ->SetRelative()
            ->SetEase(eng::Ease::Linear)
            ->SetLoops(-1)
            ->SetUnscaled()
            ->SetTarget(rays);
    }
    if (eng::Node* grid = root->Find("bg/grid")) {
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            eng::Node* tile = grid->Child(i);
            tile->SetLocalScale(0.0f);
            // Tiles pop in one after another: the third (i = 2) starts at 0.15 + 0.16 = 0.31 s.
            // Growing to 1 is right for shrunken boards too, since fit sits on the grid.
            eng::DOScale(tile, 1.0f, kTileGrowSeconds)
                ->SetDelay(kTileStartSeconds + kTileStepSeconds * static_cast<float>(i))
                ->SetEase(eng::Ease::OutBack)
                ->SetUnscaled()
                ->SetTarget(tile);
        }
    }
}

bool RewardDisplay::armed() const {
    return !closing_ && eng::World::HasCurrent() && Now() - openedAt_ >= kTapArmSeconds;
}

void RewardDisplay::Close() {
    // A second tap or back key during the fade stops here, so the finish step is set up once.
    if (closing_) return;
    closing_ = true;
    eng::Node* root = node();
    // Lets taps through to the screens below while the window is still fading.
    if (auto* group = root->GetComponent<eng::CanvasGroup>()) group->SetBlocksRaycasts(false);
    const auto finish = [ref = eng::Ref<eng::Node>(root)] {
        eng::Node* n = ref.get();
        if (!n || n->IsDestroying()) return;
        std::vector<RewardList> next;
        // The queue must be taken out before the node is destroyed. With B and C waiting, B opens
        // next and C is handed to B's display.
        if (auto* d = n->GetComponent<RewardDisplay>()) next = std::move(d->waiting_);
        eng::Object::Destroy(n);
        if (next.empty()) return;
        RewardDisplay* shown = Open(next.front());
        if (shown) shown->waiting_.assign(next.begin() + 1, next.end());
    };
    auto* group = root->GetComponent<eng::CanvasGroup>();
    // Without a group there is nothing to fade, so the display ends at once and the next claim
    // still gets its turn.
    if (!group) {
        finish();
        return;
    }
    eng::DOFade(group, 0, kCloseSeconds)->SetUnscaled()->SetTarget(root)->OnComplete(finish);
}

void RewardDisplay::Install() {
    ProfileHooks::Get().ShowProp = [](const RewardList& rewards) { Show(rewards); };
}

void RewardDisplay::Uninstall() {
    ProfileHooks::Get().ShowProp = nullptr;
}

}  // namespace hexpop
