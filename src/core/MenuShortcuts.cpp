/*
 * Looks up the menu's managers through the current RootMenu on each call and caches nothing. Every
 * accessor hands Registered the root's field together with the manager's name.
 */
#include "core/MenuShortcuts.h"

#include "core/roots/RootMenu.h"

namespace vc {

RootMenu& MenuShortcuts::Root() {
    return RootMenu::Instance();
}

CustomizationManager& MenuShortcuts::CM() {
    return Registered(Root().customizationManager, "CustomizationManager");
}

MenuNetManager& MenuShortcuts::NM() {
    return Registered(Root().netManager, "MenuNetManager");
}

MenuWindowsHandler& MenuShortcuts::WH() {
    return Registered(Root().windowsHandler, "MenuWindowsHandler");
}

UpdateManager& MenuShortcuts::UM() {
    return Registered(Root().updateManager, "UpdateManager");
}

} // namespace vc
