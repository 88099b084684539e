/*
 * Turns shot events and results into the character's moods and voices. The event methods choose a
 * mood and pass it to SwitchoverElfAni, which records it, plays the animation and hands the name
 * to MoodVoice. BubbleFire opens a new shot by clearing the marks that the result methods use.
 * IdleTimer runs beside them and is pushed back by ResetIdle.
 */
#include <array>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"

namespace hexpop {

namespace {

// Miss streaks 1, 2 and 3 or more: chance (of 1..99) that the character despairs.
constexpr int kLoserChance[] = {10, 30, 50};
constexpr double kLoserDelay = 0.5;
// The cheer voice is only for a comfortable shot budget.
constexpr int kCheerShots = 5;
// The shot voice: a cycle of six calls with these chances (percent of 1..99).
constexpr std::array<int, 6> kShootVoiceChance = {80, 30, 0, 50, 50, 0};
constexpr int kShootVoices = 4;

// Callers test draw < chance, so a chance of 10 passes for 1 to 9, that is 9 draws of 99; 0 never
// passes and 100 would pass always.
int Draw1To99() {
    return eng::Random::Fx().RangeInclusive(1, 99);
}

}  // namespace

void PassLevel::BubbleReady() {
    SwitchoverElfAni("ready");
    ResetIdle();
}

void PassLevel::CancelFireBubble() {
    SwitchoverElfAni("ready_to_start");
    ResetIdle();
}

void PassLevel::ChangeBubble() {
    SwitchoverElfAni("change");
    ResetIdle();
}

void PassLevel::BubbleFire() {
    SwitchoverElfAni("fire");
    ResetIdle();
    // These marks belong to one shot; left set, a rescue from the previous shot would silence the
    // happy mood of this one.
    bThisOnePlayAni = false;
    bLively = false;
}

void PassLevel::GirlAni_happy2(bool b) {
    if (b) return;
    if (!bThisOnePlayAni) SwitchoverElfAni("happy2");
    if (LevelManager::Instance().iBubbleCount > kCheerShots &&
        Draw1To99() < DataManager::Instance().ivo_role_cheers)
        PlaySound::Voice("vo_role_cheers");
    ResetIdle();
}

void PassLevel::GirlAni_lively1(bool b) {
    if (b) {
        bLively = true;
        return;
    }
    if (!bThisOnePlayAni) SwitchoverElfAni("happy2");
    ResetIdle();
}

void PassLevel::GirlAni_fault(bool b) {
    if (b) {
        SwitchoverElfAni("fire_to_start");
        iFaultCombo = 0;
        return;
    }
    ++iFaultCombo;
    // Streaks 1, 2 and 3 use entries 0, 1 and 2, and longer ones stay at 2. On the second miss in
    // a row the chance is 30, so draws 1 to 29 bring the despair.
    const int chance = kLoserChance[iFaultCombo >= 3 ? 2 : iFaultCombo - 1];
    if (Draw1To99() < chance) {
        StartCoroutine(DelayedMood("loser", kLoserDelay));
        ResetIdle();
    } else {
        SwitchoverElfAni("fire_to_start");
    }
}

// The name is taken by value because the coroutine goes on after the caller's string is gone.
eng::Task PassLevel::DelayedMood(std::string name, double seconds) {
    co_await eng::Wait(seconds);
    SwitchoverElfAni(name);
}

eng::Task PassLevel::IdleTimer() {
    iIdleTime = kIdleStart;
    for (;;) {
        co_await eng::Wait(1.0);
        GameUI* hud = GameUI::instance;
        if (bWin || (hud && hud->gameIsWin)) continue;
        ++iIdleTime;
        // Testing for equality fires once per idle stretch, as the count then runs past 10. The
        // first stretch lasts 25 s from -15, later ones 10 s from 0.
        if (iIdleTime == kIdleFire && LevelManager::Instance().iBubbleCount > kCheerShots)
            SwitchoverElfAni("to_static");
    }
}

void PassLevel::SwitchoverElfAni(const std::string& name) {
    sMood = name;
    if (eng::Node* hero = hero_.get())
        if (auto* anim = hero->GetComponent<eng::Animator>())
            anim->Play(name, false, [ref = hero_] {
                if (eng::Node* h = ref.get())
                    if (auto* a = h->GetComponent<eng::Animator>()) a->Play("idle", true);
            });
    MoodVoice(name);
}

void PassLevel::MoodVoice(const std::string& name) {
    if (name == "happy1") {
        PlaySound::Voice("role_girl_win", true);
    } else if (name == "to_static") {
        PlaySound::Voice("role_girl_wait");
    } else if (name == "cry") {
        PlaySound::Voice("role_girl_cry");
    } else if (name == "loser") {
        PlaySound::Voice("vo_role_despond");
    } else if (name == "fire") {
        const int chance = kShootVoiceChance[shootVoiceCall_];
        // The cycle advances on every shot, voiced or not, so the third and sixth calls are silent
        // in each round.
        shootVoiceCall_ = (shootVoiceCall_ + 1) % static_cast<int>(kShootVoiceChance.size());
        if (chance > 0 && Draw1To99() < chance)
            PlaySound::Voice("vo_role_shoot" +
                             std::to_string(eng::Random::Fx().RangeInclusive(1, kShootVoices)));
    }
}

}  // namespace hexpop
