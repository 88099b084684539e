/*
 * Shows one tutorial step at a time over the garden and remembers in the user data which ones have
 * been seen. Show marks and lays out a step, and Update, called every frame, waits for a fresh
 * tap, closes the step and may open its successor. step_ is the shared state: 0 means free, and
 * anything else blocks a further Show. armed_ keeps the touch that opened a step from closing it
 * too.
 */
#include "game/features/HuaGuide.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {

// The tip box keeps inside the layout, clear of the header.
constexpr float kTipAboveTarget = 240;
constexpr float kTipLowest = -420, kTipHighest = 420;
// A text step's tip stands above the pot, clear of the header.
constexpr float kTextTipY = 180;

}  // namespace

HuaGuide::HuaGuide(eng::Node* root) : root_(root) {
    const PanelBind b(root, "HuaScene");
    guide_ = b.Node("Guide");
    catcher_ = b.Node("Guide/catcher");
    tip_ = b.Node("Guide/tip");
    arrow_ = b.Node("Guide/arrow");
    if (eng::Node* g = guide_.get()) g->SetActive(false);
}

bool HuaGuide::Shown(int step) {
    return DataManager::Instance().GetUserDataI(kShownKey + std::to_string(step)) == 1;
}

eng::Node* HuaGuide::Target(int step) const {
    if (!root_) return nullptr;
    switch (step) {
        case kShop:
            return root_->Find("Buttons/btnShop");
        case kSnail:
            return root_->Find("Garden/Snail");
        case kHarvest:
            return root_->Find("Garden/RewardBubble");
        default:
            return nullptr;
    }
}

bool HuaGuide::Show(int step) {
    // A refusal leaves the step unmarked, so it can still be shown later.
    if (step_ != 0 || Shown(step) || !guide_) return false;
    // Saved before anything is drawn, so a step cut short by leaving the scene still counts as
    // seen.
    DataManager::Instance().SaveUserDate(kShownKey + std::to_string(step), 1);
    step_ = step;
    armed_ = false;
    eng::Node* target = Target(step);
    guide_->SetActive(true);
    // The catcher is on only for steps without a target; over a pointing step it would take the
    // tap meant for the button below.
    if (eng::Node* c = catcher_.get()) c->SetActive(!target);
    if (eng::Node* a = arrow_.get()) {
        a->SetActive(target != nullptr);
        if (target) a->SetPosition({target->position().x, target->position().y + kArrowLift, 0});
    }
    if (eng::Node* tip = tip_.get()) {
        // With a target at y 300 the tip would stand at 540 and is held at 420; at y -700 it would
        // be -460 and is held at -420.
        const float y =
            target ? std::clamp(target->position().y + kTipAboveTarget, kTipLowest, kTipHighest) : 0;
        tip->SetPosition({0, y, 0});
        if (eng::Node* t = tip->FindChild("Text"))
            BaseUIAnimation::SetLanguageFont((kTextKey + std::to_string(step)).c_str(),
                                             t->GetComponent<eng::Text>(), "");
    }
    return true;
}

void HuaGuide::Close() {
    step_ = 0;
    if (eng::Node* g = guide_.get()) g->SetActive(false);
}

void HuaGuide::Update() {
    if (step_ == 0) return;
    if (!armed_) {
        // Arms once the button is up and returns, so closing takes a new press and release in
        // later frames.
        armed_ = !eng::Input::GetMouseButton();
        return;
    }
    if (!eng::Input::GetMouseButtonUp()) return;
    // Kept because Close sets step_ to 0, which must happen first: Show refuses while a step is
    // up. If the next step was seen before, the chain ends here.
    const int was = step_;
    Close();
    if (was == kSeed)
        Show(kBoth);
    else if (was == kBoth)
        Show(kShop);
}

}  // namespace hexpop
