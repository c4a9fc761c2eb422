#pragma once

// Takes the game's custom events. They are written as JSON lines to one bounded file and sent nowhere.

#include <string>
#include <variant>
#include <vector>

namespace vc {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, float>>>;

    static constexpr std::size_t MaxBytes = 256 << 10;

    /// Without a file, the lines are only kept in memory.
    explicit Analytics(std::string file);

    void CustomEvent(const std::string& name, const Parameters& parameters);

    /// What the file holds, oldest line first.
    const std::string& Lines() const { return _lines; }

private:
    std::string _file;
    std::string _lines;
};

} // namespace vc
