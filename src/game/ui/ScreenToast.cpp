/*
 * Shows a one-line message by building its nodes in code and letting one tween sequence fade them
 * in and out. Show fetches the text, removes the toast already up, builds canvas, plate and label
 * under the scene root, and leaves the sequence to destroy the root at the end. Raycasts are
 * switched off throughout, so taps reach the screens beneath.
 */
#include "game/ui/ScreenToast.h"

#include <exception>

#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"

namespace hexpop {
namespace {

constexpr const char* kPlateSprite = "Img/ui/counter_plate";
constexpr eng::Vec2 kPlateSize{600, 96};
constexpr float kPlateY = -360;  // layout pixels below the screen's centre
constexpr int kFontSize = 30;
constexpr eng::Color kPlateTint{0.16f, 0.10f, 0.29f, 0.92f};

}  // namespace

ScreenToast* ScreenToast::Current() {
    if (!eng::World::HasCurrent()) return nullptr;
    eng::Node* n = eng::World::Current().sceneRoot()->FindChild(kNodeName);
    return n && !n->IsDestroying() ? n->GetComponent<ScreenToast>() : nullptr;
}

ScreenToast* ScreenToast::Show(const std::string& key) {
    if (!eng::World::HasCurrent()) return nullptr;
    std::string message;
    try {
        // The text is fetched before the old toast is removed, so a failed lookup leaves that one
        // showing.
        message = BaseUIAnimation::GetLanguage(key);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("ScreenToast: no text to show: ") + e.what());
        return nullptr;
    }
    // Removal is immediate because Current examines only the one node that FindChild returns for
    // this name; an old node awaiting destruction could hide the new toast from it.
    if (ScreenToast* old = Current()) eng::World::Current().DestroyImmediate(old->node());
    eng::Node* root = eng::Node::Create(kNodeName, eng::World::Current().sceneRoot());
    root->AddComponent<eng::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* group = root->AddComponent<eng::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetAlpha(0);

    eng::Node* plate = eng::Node::Create("plate", root);
    plate->SetLocalPosition({0, kPlateY, 0});
    plate->SetSize(kPlateSize);
    auto* img = plate->AddComponent<eng::Image>();
    img->SetSprite(std::string(kPlateSprite));
    img->SetType(eng::Image::Type::Sliced);
    img->SetColor(kPlateTint);
    img->SetRaycastTarget(false);

    eng::Node* label = eng::Node::Create("Text", plate);
    // Leaves the text 560 by 80, a margin of 20 at each side and 8 above and below.
    label->SetSize({kPlateSize.x - 40, kPlateSize.y - 16});
    auto* text = label->AddComponent<eng::Text>();
    auto* toast = root->AddComponent<ScreenToast>();
    toast->text_ = std::move(message);
    text->SetText(toast->text_);
    text->SetFontSize(kFontSize);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    // The whole run takes 0.15 + 1.8 + 0.3 = 2.25 seconds.
    eng::NewSequence()
        ->Append(eng::DOFade(group, 1, kFadeInSeconds))
        ->AppendInterval(kStaySeconds)
        ->Append(eng::DOFade(group, 0, kFadeOutSeconds))
        ->SetTarget(root)
        ->OnComplete([ref = eng::Ref<eng::Node>(root)] {
            // The Ref is tested because a newer toast may have destroyed this root already.
            if (eng::Node* n = ref.get()) eng::Object::Destroy(n);
        });
    return toast;
}

}  // namespace hexpop
