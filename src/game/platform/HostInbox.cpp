/*
 * Queues or forwards reports by two flags, so arrival order survives both a hold and a release in
 * progress.
 */
#include "game/platform/HostInbox.h"

#include "game/platform/HostDispatch.h"

namespace hexpop {

void HostInbox::Post(HostReport report) {
    if (held_ || releasing_) {
        waiting_.push_back(std::move(report));
        return;
    }
    HostDispatch::Deliver(report);
}

void HostInbox::Hold() {
    held_ = true;
}

void HostInbox::Release() {
    held_ = false;
    if (releasing_) return;
    releasing_ = true;
    // An entry point may call Hold, which stops the loop with the rest still queued.
    while (!waiting_.empty() && !held_) {
        const HostReport report = std::move(waiting_.front());
        waiting_.pop_front();
        HostDispatch::Deliver(report);
    }
    releasing_ = false;
}

}  // namespace hexpop
