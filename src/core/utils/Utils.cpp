/*
 * Formats money and player names, checks typed text, and reads or sets application-wide values
 * through App(), so most of these calls need a current application.
 */
#include "core/utils/Utils.h"

#include "core/Constants.h"
#include "core/localization/Localization.h"
#include "engine/Utf8.h"
#include "engine/storage/BuildSettings.h"

namespace vc::Utils {

std::string CurrencySymbol() {
    // Ties the literal below to the constant: changing only one of them stops the build.
    static_assert(U'\u00A5' == Constants::VellocartaSymbol);
    return "\u00A5";
}

std::string GetFormatedPrice(int money) {
    return std::to_string(money) + CurrencySymbol();
}

std::string GetRandomPlayerName(bool isLocalized) {
    // The upper bound is exclusive, so the number runs from 1000 to 9999.
    return (isLocalized ? Localization::GetText("Player") : "Player") + std::to_string(App().Rng().Range(1000, 10000));
}

bool IsValidInput(std::string_view text) {
    return !Utf8::Trim(text).empty();
}

std::string AppUrl() {
    return App().Settings().Get("Links", "GooglePlayUrl");
}

void FreezeTime() {
    App().Time().SetScale(Constants::PauseScaledTimeValue);
}

// Sets a fixed scale instead of counting, so one call ends any number of freezes.
void UnFreezeTime() {
    App().Time().SetScale(Constants::PauseNormalTimeValue);
}

} // namespace vc::Utils
