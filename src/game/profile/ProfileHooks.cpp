/*
 * A single set of callbacks, built on first use and shared by the whole process, which Reset
 * empties in place, so references already taken from Get stay valid.
 */
#include "game/profile/ProfileHooks.h"

namespace hexpop {

ProfileHooks& ProfileHooks::Get() {
    static ProfileHooks hooks;
    return hooks;
}

void ProfileHooks::Reset() {
    Get() = ProfileHooks{};
}

}  // namespace hexpop
