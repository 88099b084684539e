/*
 * Shared building blocks for offer windows: a row of reward tiles, a button's usable or greyed
 * look, and an endless pulse. The functions keep no state and ignore a null node, so callers can
 * pass a lookup result directly.
 */
#include "game/features/OfferScreens.h"

#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"

namespace hexpop {
namespace {
constexpr eng::Color kUsable{1, 1, 1, 1};
// As the map greys what it cannot open yet.
constexpr eng::Color kGreyed{0.55f, 0.55f, 0.55f, 0.6f};
}  // namespace

void OfferScreens::ShowGift(eng::Node* row, const RewardList& gift, const std::string& owner) {
    if (!row) return;
    // Half the total width to the left of centre: three tiles stand at -132, 0 and 132, two at -66
    // and 66. An empty gift never enters the loop, so x0 goes unused.
    const float x0 = -kTilePitch * static_cast<float>(gift.size() - 1) / 2;
    for (size_t i = 0; i < gift.size(); ++i) {
        eng::Node* tile = eng::Instantiate(kTileTemplate, row);
        if (!tile) {
            eng::Log::Error(owner + ": " + kTileTemplate + " could not be built");
            // The remaining tiles use the same template, so the row stops here instead of logging
            // the same error again.
            return;
        }
        tile->SetLocalPosition({x0 + kTilePitch * static_cast<float>(i), 0, 0});
        tile->SetLocalScale(kTileScale);
        if (eng::Node* icon = tile->Find("Icon"))
            if (auto* image = icon->GetComponent<eng::Image>())
                image->SetSprite(kIconBase + std::to_string(gift[i].first));
        if (eng::Node* count = tile->Find("Count"))
            if (auto* text = count->GetComponent<eng::Text>())
                text->SetText("x" + std::to_string(gift[i].second));
    }
}

void OfferScreens::SetUsable(eng::Node* button, bool on) {
    if (!button) return;
    if (auto* b = button->GetComponent<eng::Button>()) b->SetInteractable(on);
    std::vector<eng::Graphic*> graphics;
    button->GetComponentsInChildren<eng::Graphic>(graphics, true);
    for (eng::Graphic* g : graphics) g->SetTint(on ? kUsable : kGreyed);
}

void OfferScreens::Pulse(eng::Node* button) {
    if (!button) return;
    // Loops without end, 0.45 seconds up and 0.45 back, on unscaled time.
    eng::DOScale(button, kPulseScale, kPulseSeconds)
        ->SetEase(eng::Ease::InOutSine)
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetUnscaled();
}

}  // namespace hexpop
