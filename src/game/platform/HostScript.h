#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/platform/HostReport.h"

namespace hexpop {

// Host reports read from a JSON-lines file or a named pipe (`--host-script`), so that tests and
// tools can drive purchases, rewarded videos and server dates. Lines are read as they arrive;
// a pipe may be written to for the whole run. A line that is not a report is logged with the
// file and line number and skipped.
class HostScript {
public:
    explicit HostScript(std::string file);
    ~HostScript();
    HostScript(const HostScript&) = delete;
    HostScript& operator=(const HostScript&) = delete;

    // False, with the reason logged, when the file cannot be opened.
    bool Open();
    // The reports that are due on this frame, in file order. A report waits for its frame;
    // the ones after it wait with it, so the order of the file is kept.
    std::vector<HostReport> Poll(int64_t frame);
    // True once a regular file has been read to its end and every report was handed out.
    bool Finished() const;

private:
    void ReadAvailable();
    void TakeLine(std::string_view line);

    std::string file_;
    int fd_ = -1;
    bool pipe_ = false;
    bool eof_ = false;
    int line_ = 0;
    std::string partial_;
    std::deque<HostReport> pending_;
};

}  // namespace hexpop
