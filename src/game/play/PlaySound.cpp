/*
 * Forwards sound requests to the SoundController that exists at the moment of the call; without
 * one, a request is dropped, not kept for later.
 */
#include "game/play/PlaySound.h"

#include "game/audio/SoundController.h"

namespace hexpop {

void PlaySound::Effect(const std::string& key, int intervalMs) {
    if (SoundController* s = SoundController::instance) s->play(key, intervalMs);
}

void PlaySound::Voice(const std::string& key, bool now) {
    // Voices use the fixed kInterval, whereas Effect lets its caller choose.
    if (SoundController* s = SoundController::instance) s->playNow(key, now, kInterval);
}

void PlaySound::Numbered(int number) {
    if (SoundController* s = SoundController::instance) s->playSfx(number, 0);
}

void PlaySound::Combo(bool on) {
    if (SoundController* s = SoundController::instance) s->playCombo(on);
}

}  // namespace hexpop
