/*
 * Shows the logo for the active language, then loads the menu in the background and redraws the
 * progress in each frame until the menu takes over.
 */
#include "core/roots/RootLoading.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace vc {

void RootLoading::Start() {
    RootBase::Start();
    ShowLogoOfActiveLanguage();
    StartRoutine(LoadMenu());
}

void RootLoading::ShowLogoOfActiveLanguage() {
    const std::string code = Utf8::ToUpper(LocalizationManager::Instance().ActiveLanguage().code);
    // Matches on the end of the object's name: the code "en" shows the logo whose name ends in
    // "EN" and hides the rest.
    for (const SceneObject& logo : FindAllInTreeWithSubstring(GameObject(), "GameName"))
        logo.SetActive(logo.Name().ends_with(code));
}

Routine RootLoading::LoadMenu() {
    const auto load = App().Scenes().LoadAsync(Constants::MenuSceneName);
    // Holds the menu back until loading has reached Ready, so that 100 percent is drawn before the
    // scenes change.
    load->allowActivation = false;
    while (!load->isDone) {
        load->allowActivation = load->progress >= SceneLoad::Ready;
        ShowProgress(100 * (load->allowActivation ? load->progress / SceneLoad::Ready : load->progress));
        co_await NextFrame();
    }
}

void RootLoading::ShowProgress(float percent) {
    Find<Text>("TXT_Load").SetText(std::to_string(static_cast<int>(percent)));

    const SceneObject grey = Find("IMG_BuildingGrey"), coloured = Find("IMG_BuildingColor");
    const int imagesCount = coloured.Get<int>("stageCount");
    // With 8 stages, 50 percent gives stage 4; 100 percent would give 8, so it is held at 7, the
    // last.
    const int stage = std::min(static_cast<int>(percent / 100 * static_cast<float>(imagesCount)), imagesCount - 1);
    grey.Set("stage", stage);
    coloured.Set("stage", stage);
    coloured.Set("opacity", percent / 100);
}

} // namespace vc
