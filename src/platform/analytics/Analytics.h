#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vc {

/// Takes the game's custom events.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, float>>>;

    virtual ~Analytics() = default;

    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace vc
