#pragma once

// The texts of the active language, by key.

#include <span>
#include <string>
#include <string_view>

namespace vc::Localization {

/// An absent key is logged as an error and shows as the key.
std::string GetText(std::string_view key);
bool HasText(std::string_view key);

/// Replaces {0}, {1} and so on. A placeholder without an argument stays as it is.
std::string Format(std::string_view pattern, std::span<const std::string> arguments);

/// The arguments are texts or whole numbers.
template <class... Args> std::string GetFormattedText(std::string_view key, const Args&... args) {
    const auto toText = []<class T>(const T& value) {
        if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else
            return std::string(value);
    };
    const std::string arguments[] = {toText(args)...};
    return Format(GetText(key), arguments);
}

/// "en", "ru" or "ua"; any other code is an error.
void ChangeLanguage(std::string_view code);

} // namespace vc::Localization
