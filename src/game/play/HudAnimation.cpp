/*
 * Starts the HUD's tweens: each public method returns at once on a null node, sets a starting pose
 * where one is needed, and leaves the rest to tweens that run after the call. Rest positions are
 * read from the node at call time and the targets worked out from them, so a node should be at its
 * rest place when its animation starts. The tweens are tied to the node through SetTarget, and
 * completion callbacks hold an eng::Ref that they check before touching it. The score pop-up and
 * its digits are animated by separate calls whose timings have to agree.
 */
#include "game/play/HudAnimation.h"

#include "engine/core/Graphic.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"

namespace hexpop {

namespace {

using eng::Ease;
using eng::Vec3;

// The z scale is tweened to 0, which the callers' starting scales already have, so just x and y
// change.
eng::TweenPtr ScaleTo(eng::Node* n, float x, float y, float seconds, Ease e) {
    return eng::DOScale(n, Vec3{x, y, 0}, seconds)->SetEase(e);
}

// Fades every graphic of a text node to full opacity.
void FadeIn(eng::Node* n, float seconds) {
    // Alpha drops to 0 at once so that the fade starts from invisible. The fade's target is the
    // node, not the graphic, which ties it to the node as the sequences are.
    if (auto* g = n->GetComponent<eng::Graphic>()) {
        g->SetAlpha(0);
        eng::DOFade(g, 1, seconds)->SetTarget(n);
    }
}

constexpr float kTextFadeSeconds = 0.25f;
// Game texts rise or move in layout pixels.
constexpr float kTextRise = 50;
constexpr float kTextMoveToY = 30;

}  // namespace

// The pop squashes and stretches: tall and thin, then wide and flat, then even. The rise starts
// after 0.35 + 0.08 + 0.08 + 0.03 + 0.15 = 0.69 s, or after 0.39 s for the barrel variant with its
// 0.05 s pause.
void HudAnimation::BubbleScore(eng::Node* popup, bool isMuTong) {
    if (!popup) return;
    popup->SetLocalScale(Vec3{0, 0, 0});
    Vec3 p = popup->localPosition();
    if (isMuTong) {
        p.y = kBarrelPopupY;
        popup->SetLocalPosition(p);
    }
    // Both variants climb half a unit: the barrel one from -3.75 to -3.25, the other from wherever
    // it stands.
    const float riseTo = isMuTong ? kBarrelPopupRiseY : p.y + 0.5f;
    eng::NewSequence()
        ->AppendInterval(isMuTong ? 0.05f : 0.35f)
        ->Append(ScaleTo(popup, 0.5f, 2, 0.08f, Ease::InSine))
        ->Append(ScaleTo(popup, 1.2f, 0.9f, 0.08f, Ease::OutSine))
        ->Append(ScaleTo(popup, 1, 1, 0.03f, Ease::OutSine))
        ->AppendInterval(0.15f)
        ->Append(eng::DOLocalMoveY(popup, riseTo, 1.0f)->SetEase(Ease::InSine))
        ->SetTarget(popup);
}

// The delays 0.39 and 0.69 s are the moments at which BubbleScore begins its rise, and both last 1
// s, so the digits vanish as the pop-up reaches the top. A change to BubbleScore's timing has to
// be repeated here.
void HudAnimation::BubbleScoreNumber(eng::Node* digit, bool isMuTong) {
    if (!digit) return;
    if (auto* g = digit->GetComponent<eng::Graphic>())
        eng::DOFade(g, 0, 1.0f)->SetDelay(isMuTong ? 0.39f : 0.69f)->SetEase(Ease::OutSine)->SetTarget(digit);
}

void HudAnimation::ComboMoveAni(eng::Node* banner, std::function<void()> onEnd) {
    if (!banner) return;
    banner->SetActive(true);
    const float x0 = banner->localPosition().x;
    eng::Ref<eng::Node> ref(banner);
    // Insert takes absolute times: out by 0.2 s with an overshoot of 10, settled at 0.3 s, back
    // from 1.0 to 1.2 s. The last move ends on x0, so the next call reads the same rest place.
    eng::NewSequence()
        ->Insert(0, eng::DOLocalMoveX(banner, x0 - 252, 0.2f))
        ->Insert(0.2f, eng::DOLocalMoveX(banner, x0 - 242, 0.1f))
        ->Insert(1.0f, eng::DOLocalMoveX(banner, x0, 0.2f))
        ->SetTarget(banner)
        ->OnComplete([ref, onEnd] {
            if (eng::Node* n = ref.get()) n->SetActive(false);
            if (onEnd) onEnd();
        });
}

void HudAnimation::CreateButton(eng::Node* button) {
    if (!button) return;
    button->SetLocalScale(1.0f);
    // Yoyo plays every second pass backwards, so one full swell and shrink takes 1 s.
    eng::DOScale(button, 1.08f, 0.5f)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetTarget(button);
}

void HudAnimation::Pulse(eng::Node* n) {
    if (!n) return;
    n->SetLocalScale(1.0f);
    // The loop restarts from the beginning, without a jump because the sequence ends on the scale
    // 1 it began with. One round lasts 0.9 s.
    eng::NewSequence()
        ->Append(eng::DOScale(n, 1.5f, 0.3f)->SetEase(Ease::InOutSine))
        ->AppendInterval(0.3f)
        ->Append(eng::DOScale(n, 1.0f, 0.3f)->SetEase(Ease::InOutSine))
        ->SetLoops(-1)
        ->SetTarget(n);
}

// The fade-in runs beside the sequence, not inside it. For types 3 to 6 it is over after 0.25 s,
// before the 0.35 s pause ends, so the text is already opaque when it pops out of scale 0.
void HudAnimation::GameText(eng::Node* text, int iType) {
    if (!text) return;
    FadeIn(text, kTextFadeSeconds);
    eng::SequencePtr seq = eng::NewSequence();
    float destroyAfter = 0.3f;
    // Total life is the sequence plus destroyAfter: types 1, 2, 7 and 8 take 0.7 + 0.3 = 1 s,
    // types 3 to 6 take 2.19 + 0.3 = 2.49 s, and types 9 and 10 take 2 + 0.2 = 2.2 s.
    switch (iType) {
        case 1:
        case 2:
        case 7:
        case 8:
            text->SetLocalScale(Vec3{0.5f, 0.8f, 0});
            seq->Append(ScaleTo(text, 0.8f, 1.6f, 0.3f, Ease::InOutSine))
                ->Append(ScaleTo(text, 1.2f, 0.9f, 0.2f, Ease::InOutSine))
                ->Append(ScaleTo(text, 0.7f, 1.2f, 0.1f, Ease::InSine))
                ->Append(ScaleTo(text, 1, 1, 0.1f, Ease::OutSine));
            break;
        case 3:
        case 4:
        case 5:
        case 6: {
            text->SetLocalScale(Vec3{0, 0, 0});
            const float y = text->localPosition().y;
            seq->AppendInterval(0.35f)
                ->Append(ScaleTo(text, 0.5f, 2, 0.08f, Ease::InSine))
                ->Append(ScaleTo(text, 1.2f, 0.9f, 0.08f, Ease::OutSine))
                ->Append(ScaleTo(text, 1, 1, 0.03f, Ease::OutSine))
                ->AppendInterval(0.15f)
                ->Append(eng::DOLocalMoveY(text, y + kTextRise, 1.5f)->SetEase(Ease::InSine));
            break;
        }
        case 9:
        case 10:
            text->SetLocalScale(Vec3{0.5f, 0.5f, 0});
            // The scaling ends at 0.35 s and the move, inserted at 0.5 s, runs until 2 s. It goes
            // to a fixed local y, unlike the rise of types 3 to 6, which is relative to the
            // starting place.
            seq->Append(ScaleTo(text, 0.5f, 2, 0.1f, Ease::InSine))
                ->Append(ScaleTo(text, 1.2f, 0.9f, 0.15f, Ease::OutSine))
                ->Append(ScaleTo(text, 1, 1, 0.1f, Ease::OutSine))
                ->Insert(0.5f, eng::DOLocalMoveY(text, kTextMoveToY, 1.5f)->SetEase(Ease::InSine));
            destroyAfter = 0.2f;
            break;
        default: {
            eng::Ref<eng::Node> ref(text);
            // Other types grow or shrink slowly to 0.8 over 5 s and are then hidden, not
            // destroyed; the early return keeps them from the destroying callback below.
            seq->Append(eng::DOScale(text, Vec3{0.8f, 0.8f, 1}, 5.0f))->OnComplete([ref] {
                if (eng::Node* n = ref.get()) n->SetActive(false);
            });
            seq->SetTarget(text);
            return;
        }
    }
    eng::Ref<eng::Node> ref(text);
    seq->SetTarget(text)->OnComplete([ref, destroyAfter] {
        if (eng::Node* n = ref.get()) eng::Object::Destroy(n, destroyAfter);
    });
}

void HudAnimation::TipSlide(eng::Node* tip) {
    if (!tip) return;
    tip->SetActive(true);
    const float x0 = tip->localPosition().x;
    eng::Ref<eng::Node> ref(tip);
    // The tip overshoots by 10, settles at 0.3 s, rests until 2.5 s and is back on x0 at 2.7 s.
    eng::NewSequence()
        ->Append(eng::DOLocalMoveX(tip, x0 + 326, 0.2f))
        ->Append(eng::DOLocalMoveX(tip, x0 + 316, 0.1f))
        ->Insert(2.5f, eng::DOLocalMoveX(tip, x0, 0.2f))
        ->SetTarget(tip)
        ->OnComplete([ref] {
            if (eng::Node* n = ref.get()) n->SetActive(false);
        });
}

}  // namespace hexpop
