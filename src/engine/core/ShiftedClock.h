#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/WallClock.h"

namespace eng {

// The system clock moved to start at a chosen moment: it reads `startUnixMillis` when it is
// made and runs on at the system clock's pace from there (development: trying the day and
// eight-hour rules in a window). The time zone and monotonic time are the system's.
class ShiftedClock final : public WallClock {
public:
    explicit ShiftedClock(int64_t startUnixMillis);
    int64_t UnixMillis() override;
    int UtcOffsetSeconds(int64_t unixSeconds) override;
    int64_t MonotonicMillis() override;

    // An ISO date and time, "YYYY-MM-DDTHH:MM[:SS]" (or a space for the "T"), read as the
    // system's local time, or followed by "Z" or "+HH:MM" / "-HH:MM"; seconds since
    // 1970-01-01 UTC, or nothing when the text is not such a moment.
    static std::optional<int64_t> ParseIso(std::string_view text);

private:
    SystemClock system_;
    int64_t shift_;
};

}  // namespace eng
