/*
 * Looks up texts of the active language and fills their numbered placeholders. The language is
 * asked of LocalizationManager each time, so a change shows in the next lookup.
 */
#include "core/localization/Localization.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Application.h"

#include <charconv>

namespace vc::Localization {

std::string GetText(std::string_view key) {
    const Language::Texts& texts = LocalizationManager::Instance().ActiveLanguage().data;
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    App().Log().Error("Invalid localized key <b>" + std::string(key) + "</b>");
    return std::string(key);
}

bool HasText(std::string_view key) {
    return LocalizationManager::Instance().ActiveLanguage().data.contains(key);
}

std::string Format(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        // Starting at the argument count, which is no valid index, makes a failed parse count as
        // out of range: "{}" and "{x}" are copied as they stand.
        std::size_t index = arguments.size();
        const char* close = *at == '{' ? std::from_chars(at + 1, end, index).ptr : end;
        if (close != end && *close == '}' && index < arguments.size()) {
            text += arguments[index];
            // Goes on from the closing brace, so placeholders inside an inserted argument are not
            // expanded.
            at = close;
        } else {
            text += *at;
        }
    }
    return text;
}

void ChangeLanguage(std::string_view code) {
    LocalizationManager::Instance().ChangeLanguage(code);
}

} // namespace vc::Localization
