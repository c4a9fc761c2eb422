#pragma once

namespace vc {

class CustomizationManager;
class MenuNetManager;
class MenuUIManager;
class MenuWindowsHandler;
class RootMenu;
class SPSettingsManager;
class TutorialManager;
class UpdateManager;

/// The menu scene's managers under their short names, for the menu's base classes to mix in. Each call
/// reads the current root; asking for a manager that has not registered there is an error.
struct MenuShortcuts {
    static RootMenu& Root();
    static MenuUIManager& UIM();
    static CustomizationManager& CM();
    static SPSettingsManager& SM();
    static MenuNetManager& NM();
    static TutorialManager& TM();
    static MenuWindowsHandler& WH();
    static UpdateManager& UM();
};

} // namespace vc
