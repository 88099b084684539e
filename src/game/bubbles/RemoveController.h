#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

class BubbleObj;

// Resolves landed shots: matches, effects, falls and the per-shot board changes. One per level
// scene, published as Instance. The board calls in here at the start of play and whenever the
// view settles.
class RemoveController : public eng::Behaviour {
public:
    static inline RemoveController* Instance = nullptr;
    // Flying-elf levels: play has begun (the elf's checks and the deadline zone run).
    static inline bool bwhileturestart = false;

    bool isFallBubbleCheck = false;
    bool isFallBubble = false;
    float skillRemoveTime = 0;
    int shootIndex = 0;
    bool bMoveNextBubble = true;
    bool binit = true;
    bool bBoss3Change = false;

    // Resolves one landed shot (mkey: the colour a magic-elf shot clears).
    void CheckRemove(BubbleObj* bubble, const std::string& mkey);
    // The spider step, run whenever the view settles.
    void Playzhizhu();
    // Starts the flying elf's periodic check, once per level.
    void MoveNextBubble();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexpop
