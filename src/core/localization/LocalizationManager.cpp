/*
 * Loads the three languages at construction and keeps a pointer to the active one among them.
 * ChangeLanguage moves the pointer and tells the listeners.
 */
#include "core/localization/LocalizationManager.h"

#include "core/profile/MenuSaveData.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"

#include <stdexcept>

namespace vc {
namespace {

Language LoadLanguage(const std::string& fileName, const std::string& code) {
    return {fileName, code, Language::Parse(Resources::Load("Localization/" + fileName + ".txt"))};
}

} // namespace

Language::Texts Language::Parse(std::string_view resource) {
    Texts texts;
    for (const std::string_view line : Utf8::Split(resource, "\r\n")) {
        const auto pieces = Utf8::Split(line, "=");
        if (pieces.size() >= 2 && !texts.emplace(pieces[0], pieces[1]).second)
            App().Log().Error("Found duplicated key <b>" + std::string(pieces[0]) + "</b>");
    }
    return texts;
}

// The array is declared before the pointer, so it is filled by the time an element's address is
// taken. Its order must match the stored index.
LocalizationManager::LocalizationManager()
    : _languages{LoadLanguage("English", "en"), LoadLanguage("Russian", "ru"), LoadLanguage("Ukrainian", "ua")},
      _activeLanguage(&_languages[MenuSaveData::Settings::LanguageIndex()]) {}

LocalizationManager& LocalizationManager::Instance() {
    return App().State<LocalizationManager>();
}

void LocalizationManager::ChangeLanguage(std::string_view code) {
    if (code == _activeLanguage->code) return;
    for (const Language& language : _languages) {
        if (language.code != code) continue;
        // Set before the event, since LocalizedText looks its text up again in its handler.
        _activeLanguage = &language;
        return OnLanguageChanged.Raise();
    }
    throw std::invalid_argument("Invalid language code <b>" + std::string(code) + "</b>");
}

} // namespace vc
