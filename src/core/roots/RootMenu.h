#pragma once

#include "core/MenuShortcuts.h"
#include "core/roots/RootBase.h"

namespace vc {

class SpecialOfferManager;
class Window;

/// The root of the scene "Menu": it builds the seats, applies the stored language, names a new player,
/// treats Escape as "back", and is the registry of the menu's managers.
class RootMenu : public RootBase {
public:
    static RootMenu& Instance() { return Current<RootMenu>(); }

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The menu's windows that the lobby and the services, which sit below the menu, open and close.
    // Null where the scene has no such window.
    static Window* LoadingWindow();
    static Window* AdRewardWindow();

    // Null until the manager registers.
    CustomizationManager* customizationManager = nullptr;
    MenuNetManager* netManager = nullptr;
    MenuWindowsHandler* windowsHandler = nullptr;
    UpdateManager* updateManager = nullptr;
    SpecialOfferManager* specialOfferManager = nullptr;

private:
    void InputHandle() override;
};

} // namespace vc
