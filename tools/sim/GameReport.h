#pragma once

#include <deque>
#include <string>
#include <vector>

namespace vc {

/// How one simulated game went.
struct GameReport {
    enum class EEnd { Finished, Capped, Stalled, Failed };

    bool IsClean() const { return end != EEnd::Stalled && errors.empty() && violations.empty() && desyncs.empty(); }

    EEnd end = EEnd::Failed;
    /// Who played, and with what.
    std::string setup;
    int turns = 0;
    double seconds = 0;
    std::vector<std::string> errors, violations, desyncs;
    /// The latest posts and presses, the newest last.
    std::deque<std::string> history;
};

} // namespace vc
