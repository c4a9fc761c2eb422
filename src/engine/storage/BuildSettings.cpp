/*
 * Holds the settings as one flat map from section and key to text. The constructor fills it from
 * the built-in file, and since names are added there alone, that file decides which settings
 * exist; Override and Set change values but add none.
 */
#include "engine/storage/BuildSettings.h"

#include "engine/Resources.h"
#include "engine/Utf8.h"

#include <fmt/core.h>
#include <stdexcept>

namespace vc {
namespace {

std::string FullName(std::string_view section, std::string_view key) {
    return fmt::format("[{}] {}", section, key);
}

} // namespace

BuildSettings::BuildSettings() {
    Read(Resources::Load("Data/Settings.ini"), true);
}

std::vector<std::string> BuildSettings::Override(std::string_view ini) {
    return Read(ini, false);
}

const std::string& BuildSettings::Get(std::string_view section, std::string_view key) const {
    const auto found = _values.find(FullName(section, key));
    if (found == _values.end()) throw std::out_of_range("There is no setting " + FullName(section, key));
    return found->second;
}

void BuildSettings::Set(std::string_view section, std::string_view key, std::string value) {
    // Called for its exception: an unknown name must not become a new entry.
    Get(section, key);
    _values[FullName(section, key)] = std::move(value);
}

// A complaint gives the line's number and never its text, which may be a secret.
std::vector<std::string> BuildSettings::Read(std::string_view ini, bool acceptNewKeys) {
    std::vector<std::string> complaints;
    std::string section;
    int number = 0;
    for (const std::string_view raw : Utf8::Split(ini, "\n")) {
        ++number;
        const std::string line = Utf8::Trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // The first equals sign divides the line, so a value may hold more of them: "a = b=c" sets
        // a to "b=c". Without one, the whole line becomes the name and ends as a complaint.
        const std::size_t equals = line.find('=');
        const std::string name = FullName(section, Utf8::Trim(line.substr(0, equals)));
        if (equals != line.npos && (acceptNewKeys || _values.contains(name)))
            _values[name] = Utf8::Trim(line.substr(equals + 1));
        else
            complaints.push_back(fmt::format("line {} does not set a known setting", number));
    }
    return complaints;
}

} // namespace vc
