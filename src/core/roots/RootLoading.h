#pragma once

#include "core/roots/RootBase.h"

namespace vc {

/// The root of the first scene: it loads the menu, and shows how far that is by a building going up.
class RootLoading : public RootBase {
public:
    void Start() override;

private:
    void ShowLogoOfActiveLanguage();
    Routine LoadMenu();
    void ShowProgress(float percent);
};

} // namespace vc
