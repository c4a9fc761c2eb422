#pragma once

namespace vc {

class CustomizationManager;
class MenuNetManager;
class MenuWindowsHandler;
class RootMenu;
class UpdateManager;

/// The menu scene's managers under their short names, for the menu's base classes to mix in. Each call
/// reads the current root; asking for a manager that has not registered there is an error.
struct MenuShortcuts {
    static RootMenu& Root();
    static CustomizationManager& CM();
    static MenuNetManager& NM();
    static MenuWindowsHandler& WH();
    static UpdateManager& UM();
};

} // namespace vc
