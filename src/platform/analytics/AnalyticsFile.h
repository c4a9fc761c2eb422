#pragma once

#include "platform/analytics/Analytics.h"

namespace vc {

/// Writes events as JSON lines to one bounded file, and sends them nowhere.
class AnalyticsFile : public Analytics {
public:
    static constexpr std::size_t MaxBytes = 256 << 10;

    /// Without a file, the lines are only kept in memory.
    explicit AnalyticsFile(std::string file);

    void CustomEvent(const std::string& name, const Parameters& parameters) override;

    /// What the file holds, oldest line first.
    const std::string& Lines() const { return _lines; }

private:
    std::string _file;
    std::string _lines;
};

} // namespace vc
