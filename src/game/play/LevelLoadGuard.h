#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// Takes the player back to the map with a notice when the level cannot be built (a
// missing or broken level document, table or template), however it was started: the board
// logs the fault, stays empty and spends no life, and this does the rest on the scene's first
// frame (LevelEntry::Home: a level the program started directly, `--level N`, reaches the list
// through the boot). Tools that report the fault themselves (`hexpop sim`) keep the empty board.
class LevelLoadGuard : public eng::Behaviour {
public:
    // The notice shown: "NoticeText8".
    static constexpr int kNotice = 8;
    // A level started directly goes to the list too (the game's own `--level` run); off for
    // tools, which read the board's fault.
    static inline bool bDirectStartReturns = false;
    // The fault of the last level sent back ("" when none), for the program to report.
    static inline std::string sFault;

    void Update() override;
};

}  // namespace hexpop
