/*
 * Drives the weekly button by polling: Update compares SignInMap's answer with shown_ and calls
 * ShowMarks only on a change, which switches glow, dot and pulse together. Start hides both marks
 * to match the initial shown_ of false.
 */
#include "game/features/qiandao.h"

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "game/features/SignInMap.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "qiandao";
}

eng::TweenPtr qiandao::Pulse(eng::Node* n) {
    eng::SequencePtr s = eng::NewSequence();
    s->Append(eng::DOScale(n, kPulseA, kPulseASeconds)->SetEase(eng::Ease::InOutSine))
        ->Append(eng::DOScale(n, kPulseB, kPulseBSeconds)->SetEase(eng::Ease::InOutSine));
    // One cycle takes 1.0 + 1.2 = 2.2 seconds and repeats until the sequence is killed.
    s->SetLoops(-1);
    s->SetTarget(n);
    return s;
}

void qiandao::Start() {
    const PanelBind b(node(), kOwner);
    b.Label("Text", kTextKey);
    guan = b.Node("guan");
    Dian = b.Node("Dian");
    if (Dian) Dian->SetActive(false);
    if (guan) guan->SetActive(false);
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([] { SignInMap::ClickGoogleSigninUI(); });
}

void qiandao::Update() {
    const bool due = SignInMap::WeeklyMarksShown();
    if (due != shown_) ShowMarks(due);
}

void qiandao::ShowMarks(bool on) {
    shown_ = on;
    if (guan) guan->SetActive(on);
    if (Dian) Dian->SetActive(on);
    if (on) {
        pulse_ = Pulse(node());
    } else {
        if (pulse_) pulse_->Kill();
        pulse_.reset();
        // A killed pulse leaves the scale wherever it was, such as 0.97 by 1.03, so it is put back
        // to 1.
        node()->SetLocalScale(1);
    }
}

}  // namespace hexpop
