/*
 * Opens the rating sheet and stores a final answer in the preferences, where the mere presence of
 * the key keeps `Show` quiet from then on. `ForceShow` skips that check.
 */
#include "platform/rating/RatePrompt.h"

#include "engine/storage/Preferences.h"
#include "platform/Sheet.h"
#include "platform/desktop/Desktop.h"

namespace vc {
namespace {

constexpr auto AnswerKey = "[RatePrompt]Answer";

} // namespace

void RatePrompt::Show() {
    if (!App().Prefs().HasKey(AnswerKey)) ForceShow();
}

void RatePrompt::ForceShow() {
    // While a sheet is open a further call does nothing. `TakeAnswer` clears the flag again.
    if (std::exchange(_isShown, true)) return;
    const Sheet::Properties properties{{"message", _settings.Message},
                                       {"rateText", _settings.RateText},
                                       {"postponeText", _settings.PostponeText},
                                       {"refuseText", _settings.RefuseText}};
    Sheet::Open("RateSheet", properties, [this](const SceneObject&, const std::string& answer) {
        TakeAnswer(answer);
        return true;
    });
}

void RatePrompt::TakeAnswer(const std::string& answer) {
    _isShown = false;
    // No key is stored here, so a later `Show` asks again.
    if (answer == Sheet::Cancel) return;
    App().Prefs().SetString(AnswerKey, answer);
    const bool isPositive = answer == "rate";
    if (isPositive) App().Service<Desktop>().Open(_settings.StorePage);
    OnAnswered.Raise(isPositive);
}

} // namespace vc
