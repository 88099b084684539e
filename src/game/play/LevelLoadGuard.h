#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// Takes the player back to the map with a notice when the level chosen there cannot be built (a
// broken level document, table or template): the board logs the fault and stays empty, and this
// does the rest on the scene's first frame. A level started directly (`--level`, `hexpop sim`)
// keeps the empty board, so those report the error themselves.
class LevelLoadGuard : public eng::Behaviour {
public:
    // The notice shown: "NoticeText8".
    static constexpr int kNotice = 8;

    void Update() override;
};

}  // namespace hexpop
