#pragma once

#include "core/ViewBase.h"
#include "core/localization/LocalizationManager.h"

namespace vc {

/// Shows the rules page of the active language.
class HowToPlayWindowView : public ViewBase {
public:
    void OnEnable() override {
        const LocalizationManager& localization = LocalizationManager::Instance();
        Find("Rules_En").SetActive(localization.IsEnglish());
        Find("Rules_Ru").SetActive(localization.IsRussian());
        Find("Rules_Ua").SetActive(localization.IsUkrainian());
    }
};

} // namespace vc
