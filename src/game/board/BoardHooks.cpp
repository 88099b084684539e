/*
 * One shared hook table, emptied in place so references stay valid.
 */
#include "game/board/BoardHooks.h"

namespace hexpop {

BoardHooks& BoardHooks::Get() {
    static BoardHooks hooks;
    return hooks;
}

void BoardHooks::Reset() {
    Get() = BoardHooks{};
}

}  // namespace hexpop
