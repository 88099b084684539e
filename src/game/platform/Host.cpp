/*
 * Keeps one process-wide Host pointer, null until Install, without owning the host.
 */
#include "game/platform/Host.h"

namespace hexpop {
namespace {
Host*& Slot() {
    static Host* host = nullptr;
    return host;
}
}  // namespace

Host* Host::Current() {
    return Slot();
}
void Host::Install(Host* host) {
    Slot() = host;
}

}  // namespace hexpop
