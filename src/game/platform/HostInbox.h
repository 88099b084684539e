#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/platform/HostReport.h"

namespace hexpop {

// The one door of host reports into the game: every host hands its reports to `Post`.
// While the boot prepares what the entry points need (the tables, the profile and lives) the
// inbox is held and keeps the reports; `Release` then delivers them in arrival order, once
// each, and every later report goes straight to its entry point (HostDispatch::Deliver).
// Without a boot (a run straight into a level, a test) the inbox is never held.
class HostInbox : public eng::Singleton<HostInbox> {
public:
    static const char* TypeName() { return "HostInbox"; }

    // Delivers the report now, or keeps it behind the ones already waiting.
    void Post(HostReport report);
    // From now on reports wait until Release.
    void Hold();
    // Delivers what waits, in arrival order; a report posted meanwhile goes after them.
    void Release();

    bool Held() const { return held_; }
    // The reports that wait, in arrival order.
    std::vector<HostReport> Waiting() const { return {waiting_.begin(), waiting_.end()}; }

private:
    bool held_ = false;
    bool releasing_ = false;
    std::deque<HostReport> waiting_;
};

}  // namespace hexpop
