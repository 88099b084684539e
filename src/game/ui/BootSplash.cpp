/*
 * Builds a splash screen from code and runs its progress bar. Build creates the camera, canvas,
 * images and label, attaches the behaviour and gives it references to the parts it animates. Start
 * then runs one tween from empty to full, whose updates carry the bubble along and whose
 * completion sets ready_ and swaps the label text. Taps reach OnTap through a button on the
 * full-screen background, and the sound is loaded on the first tap with audio installed.
 */
#include "game/ui/BootSplash.h"

#include "engine/core/Audio.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace hexpop {
namespace {

// Layout of the screen in canvas pixels (origin at the centre, y up).
constexpr eng::Vec2 kLogoAt{0, 250};
constexpr eng::Vec2 kBarAt{0, -330};
constexpr eng::Vec2 kBarSize{500, 60};
// The fill sits 10 px inside the frame's left and top edges.
constexpr eng::Vec2 kFillSize{480, 36};
// The frame's top edge is at -330 + 30 = -300 and the fill's at -328 + 18 = -310, which gives the
// 10 px; below, -346 against -360 leaves 14.
constexpr eng::Vec2 kFillAt{0, kBarAt.y + 2};
constexpr eng::Vec2 kLabelAt{0, -410};
constexpr eng::Vec2 kLabelSize{680, 60};
constexpr int kLabelFontSize = 34;
constexpr eng::Color kBackground{0.12f, 0.16f, 0.35f};
constexpr eng::Color kLabelOutline{0.10f, 0.12f, 0.30f, 1};

eng::Image* AddImage(eng::Node* parent, const char* name, const char* sprite, eng::Vec2 at,
                     bool native = true) {
    eng::Node* n = eng::Node::Create(name, parent);
    n->SetLocalPosition({at.x, at.y, 0});
    auto* img = n->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    if (native) img->SetNativeSize();
    // Images start out of hit testing so that they can't catch taps meant for the background
    // button.
    img->SetRaycastTarget(false);
    return img;
}

}  // namespace

void BootSplash::Register() {
    eng::World::RegisterScene(kSceneName, &BootSplash::Build);
}

void BootSplash::Build(eng::World& world) {
    eng::Node* cam = eng::Node::Create("Main Camera", world.sceneRoot());
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->SetBackgroundColor(kBackground);

    eng::Node* canvas = eng::Node::Create("Canvas", world.sceneRoot());
    canvas->AddComponent<eng::Canvas>();

    eng::Image* bg = AddImage(canvas, "Background", "Img/loading/bg", {0, 0}, false);
    bg->node()->SetSize({eng::Canvas::kReferenceWidth, eng::Canvas::kReferenceHeight});
    // The whole screen takes the tap.
    bg->SetRaycastTarget(true);
    auto* tap = bg->node()->AddComponent<eng::Button>();
    tap->SetTransition(eng::Button::Transition::None);

    AddImage(canvas, "Logo", "Img/loading/logo", kLogoAt);
    AddImage(canvas, "BarFrame", "Img/loading/bar_bg", kBarAt)->node()->SetSize(kBarSize);
    eng::Image* fill = AddImage(canvas, "BarFill", "Img/loading/bar_fill", kFillAt, false);
    fill->node()->SetSize(kFillSize);
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(eng::Image::kOriginLeft);
    fill->SetFillAmount(0);
    eng::Image* bubble = AddImage(canvas, "BarBubble", "Img/loading/bar_bubble", kFillAt);

    eng::Node* labelNode = eng::Node::Create("Label", canvas);
    labelNode->SetLocalPosition({kLabelAt.x, kLabelAt.y, 0});
    labelNode->SetSize(kLabelSize);
    auto* label = labelNode->AddComponent<eng::Text>();
    label->SetText(kLoadingLabel);
    label->SetFontSize(kLabelFontSize);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetOutline(kLabelOutline, 3);
    label->SetRaycastTarget(false);

    auto* splash = canvas->AddComponent<BootSplash>();
    splash->fill_ = fill;
    splash->bubble_ = bubble->node();
    splash->label_ = label;
    splash->PlaceBubble(0);
    tap->onClick.AddListener([r = eng::Ref<BootSplash>(splash)] {
        if (r) r->OnTap();
    });
}

// Defined here, where AudioSource is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
BootSplash::~BootSplash() = default;

void BootSplash::Start() {
    // The tween callbacks hold a Ref and test it, since the tween can still be running when the
    // splash is gone.
    eng::Ref<BootSplash> self(this);
    eng::DOFillAmount(fill_.get(), 1, kFillSeconds)
        ->SetEase(eng::Ease::InOutSine)
        ->OnUpdate([self] {
            if (self && self->fill_) self->PlaceBubble(self->fill_->fillAmount());
        })
        ->OnComplete([self] {
            if (!self) return;
            self->ready_ = true;
            if (self->label_) self->label_->SetText(kReadyLabel);
        });
}

void BootSplash::PlaceBubble(float f) {
    if (!bubble_) return;
    // Puts the bubble at the fill's moving edge: the left end is 0 - 240, so f = 0 gives x = -240,
    // 0.5 gives 0 and 1 gives 240.
    bubble_->SetLocalPosition({kFillAt.x - kFillSize.x / 2 + kFillSize.x * f, kFillAt.y, 0});
}

void BootSplash::OnTap() {
    ++clicks_;
    if (eng::Audio::Installed()) {
        // Clip and source are kept after first use. A failed load is logged and leaves the pointer
        // empty, so the next tap tries again, and the label still pulses.
        try {
            if (!click_) click_ = eng::Audio::LoadClip(kClickSound);
            if (!source_) source_ = eng::Audio::CreateSource();
            source_->PlayOneShot(click_);
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("LoadAudio error = ") + e.what());
        }
    }
    if (label_) {
        eng::Node* n = label_->node();
        // A tap during a running pulse would otherwise start from a partly enlarged label; killing
        // the old tween and resetting to 1 keeps each 0.2 second pulse alike.
        eng::KillTweens(n);
        n->SetLocalScale(1.0f);
        eng::NewSequence()
            ->Append(eng::DOScale(n, 1.12f, 0.08f))
            ->Append(eng::DOScale(n, 1.0f, 0.12f))
            ->SetTarget(n);
    }
}

void BootSplash::OnDestroy() {
    // Voices must go before the device they came from.
    source_.reset();
    click_.reset();
}

}  // namespace hexpop
