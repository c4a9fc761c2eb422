#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

/// Addresses, ids and keys of a build: the defaults of assets/Data/Settings.ini, which also documents
/// them, overridden by the user's own file.
class BuildSettings {
public:
    BuildSettings();

    /// Takes the values of an INI text, and returns a complaint for each line that it could not use.
    std::vector<std::string> Override(std::string_view ini);

    /// A setting that has no default is an error.
    const std::string& Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string value);

private:
    std::vector<std::string> Read(std::string_view ini, bool acceptNewKeys);

    std::map<std::string, std::string> _values;
};

} // namespace vc
