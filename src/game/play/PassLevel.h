#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace hexpop {

class BubbleObj;

// The level flow: goals, shot changes, win and loss. One per game scene, published as action.
class PassLevel : public eng::Behaviour {
public:
    static inline PassLevel* action = nullptr;

    bool bGameStart = false;
    bool bWin = false;
    // Parent of the copies shown while a plus- or minus-shots bubble takes effect.
    eng::Ref<eng::Node> AddAndCutObj;
    // Bubbles removed in this attempt.
    int iKillBubbleCount = 0;

    // Counts one removed bubble for the level goals.
    void SaveKillBubble();
    // A popped trapped elf (attributes 100 small, 101 big) flies to the goal counter.
    void CreateFlyBubbleObj(eng::Node* obj, int attributes);
    // A popped plus-shots / minus-shots bubble changes the shots left.
    void AddBushu(eng::Node* obj);
    void UseBushu(eng::Node* obj);
    // A popped fill bubble sends its token to barrel `index`.
    void playTianChong(BubbleObj* obj, int index);
    // The girl's moods after a shot's removal and fall.
    void GirlAni_lively1(bool b);
    void GirlAni_happy2(bool b);
    void GirlAni_fault(bool b);

    // Mood hooks of the launcher character: aim started, shot fired, aim cancelled.
    void BubbleReady();
    void BubbleFire();
    void CancelFireBubble();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexpop
