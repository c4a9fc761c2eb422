#pragma once

#include <compare>
#include <cstdint>

namespace vc {

/// A local date and time of day.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime SystemNow();
    static DateTime FromSeconds(std::int64_t seconds);
    /// Seconds since 1970 on a calendar without time zones: good for differences and for storing.
    std::int64_t ToSeconds() const;
    bool IsValid() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

} // namespace vc
