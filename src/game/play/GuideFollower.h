#pragma once
#include <optional>
#include <string>

#include "game/play/PlayScript.h"

namespace hexpop {

// What a player does when the tutorial guide shows the way: close the large guide panel, swap
// when the finger points at the swap, tap a full barrel that a finger points at while the guide
// holds shooting back. The level bot follows it as a script command, so that its script plays the
// same game under `hexpop sim`.
class GuideFollower {
public:
    // The command the guide asks for now; empty when it asks for nothing.
    static std::optional<PlayScript::Command> Next();
    // The command as a script line.
    static std::string Line(const PlayScript::Command& c);
};

}  // namespace hexpop
