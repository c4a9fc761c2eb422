/*
 * Looks up the text for the component's key, adjusts its case, lets Finish treat the line breaks
 * and fills in the arguments. This runs on waking, on Refresh and on each language change.
 */
#include "core/localization/LocalizedText.h"

#include "core/localization/Localization.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Utf8.h"
#include "engine/scene/Controls.h"

namespace vc {

// Shown on waking rather than on the first frame, so that a window never opens with empty labels.
void LocalizedText::Awake() {
    Expose("Refresh", [this] { Show(); });
    _onLanguageChanged = LocalizationManager::Instance().OnLanguageChanged.Subscribe([this] { Show(); });
    Show();
}

void LocalizedText::Show() const {
    const auto key = Setting<std::string>("key", "INSERT_KEY");
    if (key.empty() || key == "INSERT_KEY") return App().Log().Error("Localized key is not set properly!");

    std::string text = Localization::GetText(key);
    if (Setting<bool>("toUpper"))
        text = Utf8::ToUpper(text);
    else if (Setting<bool>("toLower"))
        text = Utf8::ToLower(text);
    // The arguments go in last, so their case and any at signs in them stay untouched.
    Text(GameObject()).SetText(Localization::Format(Finish(text), Setting<std::vector<std::string>>("args")));
}

std::string LocalizedText::Finish(const std::string& text) const {
    return Utf8::Replace(text, "@", "\n");
}

} // namespace vc
