#pragma once

#include "engine/Event.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace vc {

struct Language {
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// Reads lines of `key=text`. A key that comes twice is logged as an error and keeps its first text.
    static Texts Parse(std::string_view resource);

    std::string fileName;
    std::string code;
    Texts data;
};

/// The three languages, in the order of their stored index, and the active one.
class LocalizationManager {
public:
    static constexpr int LanguageCount = 3;

    LocalizationManager();
    static LocalizationManager& Instance();

    const std::array<Language, LanguageCount>& Languages() const { return _languages; }
    const Language& ActiveLanguage() const { return *_activeLanguage; }
    void ChangeLanguage(std::string_view code);

    bool IsEnglish() const { return _activeLanguage->code == "en"; }
    bool IsRussian() const { return _activeLanguage->code == "ru"; }
    bool IsUkrainian() const { return _activeLanguage->code == "ua"; }

    Event<> OnLanguageChanged;

private:
    std::array<Language, LanguageCount> _languages;
    const Language* _activeLanguage;
};

} // namespace vc
