#pragma once

#include "core/MenuBehaviour.h"

namespace vc {

class Window;

/// Knows the menu's windows, and opens them in answer to messages.
class MenuWindowsHandler : public MenuBehaviour {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    /// A window that the scene does not have opens nothing.
    static void OpenWindow(Window* window);

    Window* wndExitGame = nullptr;
    Window* wndNewGame = nullptr;
    Window* wndLoading = nullptr;
    Window* wndMessage = nullptr;
    Window* wndMarket = nullptr;
    Window* wndAdReward = nullptr;
    Window* wndTutorial = nullptr;
    Window* wndAskTutorial = nullptr;
    Window* wndMultiplayer = nullptr;
    Window* wndAskUpdate = nullptr;
    Window* wndThanksForPurchase = nullptr;
    Window* wndKinWindow = nullptr;

private:
    void OpenMessageWndIfNeed() const;
    void OnMultiplayerUpgradeRequired() const;
    void OnBeforeMultiplayerOpened() const;
};

} // namespace vc
