#include "core/MenuShortcuts.h"

#include "core/roots/RootMenu.h"

namespace vc {

RootMenu& MenuShortcuts::Root() {
    return RootMenu::Instance();
}

MenuUIManager& MenuShortcuts::UIM() {
    return Registered(Root().uiManager, "MenuUIManager");
}

CustomizationManager& MenuShortcuts::CM() {
    return Registered(Root().customizationManager, "CustomizationManager");
}

SPSettingsManager& MenuShortcuts::SM() {
    return Registered(Root().spSettingsManager, "SPSettingsManager");
}

MenuNetManager& MenuShortcuts::NM() {
    return Registered(Root().netManager, "MenuNetManager");
}

TutorialManager& MenuShortcuts::TM() {
    return Registered(Root().tutorialManager, "TutorialManager");
}

MenuWindowsHandler& MenuShortcuts::WH() {
    return Registered(Root().windowsHandler, "MenuWindowsHandler");
}

UpdateManager& MenuShortcuts::UM() {
    return Registered(Root().updateManager, "UpdateManager");
}

} // namespace vc
