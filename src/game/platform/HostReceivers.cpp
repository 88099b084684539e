/*
 * Keeps one process-wide set of callbacks, built on first use and emptied by Reset.
 */
#include "game/platform/HostReceivers.h"

namespace hexpop {

HostReceivers& HostReceivers::Get() {
    static HostReceivers r;
    return r;
}

void HostReceivers::Reset() {
    Get() = HostReceivers{};
}

}  // namespace hexpop
