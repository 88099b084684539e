/*
 * Runs a settings pop-up from its opening animation to its removal, with two volume sliders in
 * between. Start binds the template's parts, hides what is to be animated and leaves the rest to
 * Reveal one frame later. A slider change goes through a handler that applies the volume to the
 * sound player and then stores it. The closing_ flag joins both ends: Close sets it, Reveal gives
 * up when it finds it set, and a delayed call reaches Closed once the animation is over.
 */
#include "game/ui/SettingsWindow.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/audio/SoundController.h"
#include "game/play/PlaySound.h"
#include "game/profile/TestScript.h"
#include "game/ui/PanelBind.h"
#include "game/ui/VolumeSlider.h"

namespace hexpop {
namespace {

// Sets the starting alpha at once and tweens from there; without a node or a CanvasGroup it does
// nothing. The node is the tween's target, so KillTweens on that node stops the fade.
void Fade(eng::Node* n, float from, float to, float seconds) {
    if (!n) return;
    auto* g = n->GetComponent<eng::CanvasGroup>();
    if (!g) return;
    g->SetAlpha(from);
    eng::DOFade(g, to, seconds)->SetTarget(n);
}

// A volume changed while the store is not open is dropped here, though the sound player has
// already been given it.
void StoreVolume(const char* key, float v) {
    TestScript& prefs = TestScript::Instance();
    if (prefs.IsOpen()) prefs.SetFloat(key, v);
}

}  // namespace

float SettingsWindow::StoredVolume(const char* key) {
    TestScript& prefs = TestScript::Instance();
    return prefs.IsOpen() ? prefs.GetFloat(key, 1.0f) : 1.0f;
}

void SettingsWindow::Start() {
    const PanelBind b(node(), Owner());
    PlaySound::Numbered(kSoundOpen);
    popup_ = b.Node("popup");
    header_ = b.Node("popup/header");
    close_ = b.Node("popup/btnClose");
    b.Label("popup/header/title", "SetSetPanelTitle");
    b.Label("popup/volumes/music/Text", "PauseMusic");
    b.Label("popup/volumes/sound/Text", "PauseSound");
    b.Label("popup/btnPrivacy/Text", "SettingsBtn6");
    eng::Ref<SettingsWindow> self(this);
    auto bindSlider = [&](const char* path, float v, void (SettingsWindow::*handler)()) {
        eng::Node* n = b.Node(path);
        VolumeSlider* s = n ? n->GetComponent<VolumeSlider>() : nullptr;
        if (!s) return eng::Ref<VolumeSlider>();
        s->SetValue(v);
        // Set after SetValue, so that showing the stored volume cannot run the handler and store
        // it again. The ref is tested because a call may come after the window is gone.
        s->onValueChanged = [self, handler](float) {
            if (SettingsWindow* w = self.get()) (w->*handler)();
        };
        return eng::Ref<VolumeSlider>(s);
    };
    music_ = bindSlider("popup/volumes/music/slider", StoredVolume(kMusicKey), &SettingsWindow::setMusic);
    sound_ = bindSlider("popup/volumes/sound/slider", StoredVolume(kSoundKey), &SettingsWindow::setSound);
    b.Button("popup/btnClose", [self] {
        if (SettingsWindow* w = self.get()) w->hideWidnow();
    });
    b.Button("popup/btnPrivacy", [self] {
        if (SettingsWindow* w = self.get()) w->OpenPrivacy();
    });

    if (eng::Node* h = header_.get()) Fade(h, 0, 0, 0);
    if (eng::Node* c = close_.get()) c->SetLocalScale(0.0f);
    BindMore();
    // The tap's frame dims the screen; the popup, all but invisible in that frame, starts in the
    // next one, so that the first drawing of its pictures and texts is not added to the tap's.
    if (eng::Node* p = popup_.get()) {
        p->SetActive(false);
        StartCoroutine(Reveal());
    }
}

eng::Task SettingsWindow::Reveal() {
    co_await eng::NextFrame();
    eng::Node* p = popup_.get();
    // Close may have run during the frame waited for; going on would start opening tweens after
    // Close had killed the old ones.
    if (!p || closing_) co_return;
    p->SetActive(true);
    Fade(p, 0, 1, kPopupFadeIn);
    p->SetLocalScale(eng::Vec3{0, 1, 1});
    eng::DOScale(p, eng::Vec3{1, 1, 1}, kPopupGrow)->SetTarget(p);
    if (eng::Node* h = header_.get())
        eng::DelayedCall(kPopupGrow, [ref = header_] { Fade(ref.get(), 0, 1, kHeaderFadeIn); })->SetTarget(h);
    if (eng::Node* c = close_.get()) eng::DOScale(c, 1.0f, kCloseButtonIn)->SetDelay(kPopupGrow)->SetTarget(c);
}

void SettingsWindow::setMusic() {
    const float v = music_ ? music_->value() : StoredVolume(kMusicKey);
    if (SoundController* s = SoundController::instance) s->setMusicVolume(v);
    StoreVolume(kMusicKey, v);
}

void SettingsWindow::setSound() {
    const float v = sound_ ? sound_->value() : StoredVolume(kSoundKey);
    if (SoundController* s = SoundController::instance) s->setSoundVolume(v);
    StoreVolume(kSoundKey, v);
}

void SettingsWindow::OpenPrivacy() {
    eng::Application::OpenURL(sPrivacyUrl);
}

void SettingsWindow::hideWidnow() {
    Close();
}

void SettingsWindow::Close() {
    if (closing_) return;
    closing_ = true;
    PlaySound::Numbered(kSoundClose);
    if (eng::Node* c = close_.get()) {
        // Killed first: the opening scale, delayed by 0.25 s, may still be pending and would pull
        // the button back to full size.
        eng::KillTweens(c);
        eng::DOScale(c, 0.0f, kCloseButtonOut)->SetTarget(c);
    }
    if (eng::Node* p = popup_.get()) {
        eng::KillTweens(p);
        if (auto* g = p->GetComponent<eng::CanvasGroup>()) eng::DOFade(g, 0, kPopupFadeOut)->SetTarget(p);
        eng::DOScale(p, eng::Vec3{0, 1, 1}, kPopupShrink)->SetTarget(p);
    }
    eng::Ref<SettingsWindow> self(this);
    // Waits for the longer of the two, max(0.3, 0.25) = 0.3 s; the popup's 0.25 s shrink fits
    // inside.
    eng::DelayedCall(std::max(kPopupFadeOut, kCloseButtonOut), [self] {
        if (SettingsWindow* w = self.get()) w->Closed();
    })->SetTarget(node());
}

void SettingsWindow::Closed() {
    eng::Object::Destroy(node());
}

}  // namespace hexpop
