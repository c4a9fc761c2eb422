/*
 * Names the windows of the game and gives static access to which of them is current and which came
 * before. Windows set the state as they open or are restored; other code asks for it here or
 * listens for the message. The class holds no data itself, as the values belong to the current
 * application, so these state calls need one.
 */
#pragma once

#include <optional>
#include <string_view>

namespace vc {

/// Which window is on top. Every change is announced with `UIStateChanged`; the state outlives the scene.
class UI {
public:
    // Scene files choose a state by the enumerator's name, which Window::ReadSettings looks up, so
    // renaming one here makes a window that still uses the old name throw. ExitToMenuWindow must
    // keep the largest value, because the limit for name lookups is derived from it.
    enum class EState {
        None = 0,
        MainMenuWindow = 10,
        NewGameWindow = 20,
        SingleplayerWindow = 30,
        PlayWithAIWindow = 35,
        MultiplayerWindow = 40,
        SettingsWindow = 50,
        HowToPlayWindow = 60,
        CustomizationWindow = 70,
        MarketWindow = 80,
        ExitGameWindow = 90,
        LoadingWindow = 100,
        FeedbackWindow = 110,
        KeysWindow = 120,
        MessageWindow = 130,
        WatchAdWindow = 140,
        AdReward = 150,
        Tutorial = 160,
        AskTutorial = 170,
        AskUpdate = 180,
        ThanksForPurchaseWindow = 190,
        AskNotifications = 200,
        KinWindow = 210,
        MainBoardWindow = 1000,
        TurnWindow = 1010,
        PlayerWindow = 1020,
        LandWindow = 1030,
        AuctionWindow = 1040,
        TradeWindow = 1050,
        CardWindow = 1060,
        PauseWindow = 1070,
        GameOverWindow = 1080,
        ExitToMenuWindow = 1090,
    };

    static EState State();
    // Only the last change is remembered: going from A to B to C leaves B here, and A is lost. The
    // full path back is kept by WindowsManager.
    static EState PreviousState();
    static void SetState(EState state);

    static std::string_view NameOf(EState state);
    // Empty for a name that no enumerator has; the caller decides whether that is an error.
    static std::optional<EState> StateNamed(std::string_view name);

    // These tests look at the current state alone. A window that is still visible beneath a modal
    // one answers false, since the modal window has set its own state.
    static bool IsMainMenuWnd() { return State() == EState::MainMenuWindow; }
    static bool IsMultiplayerWnd() { return State() == EState::MultiplayerWindow; }
    static bool IsLoadingWnd() { return State() == EState::LoadingWindow; }
    static bool IsTutorialWnd() { return State() == EState::Tutorial; }
    static bool IsAskTutorialWnd() { return State() == EState::AskTutorial; }
    static bool IsAskUpdateWnd() { return State() == EState::AskUpdate; }
    static bool IsMainBoardWnd() { return State() == EState::MainBoardWindow; }
    static bool IsTurnWnd() { return State() == EState::TurnWindow; }
    static bool IsPlayerWnd() { return State() == EState::PlayerWindow; }
    static bool IsLandWnd() { return State() == EState::LandWindow; }
    static bool IsAuctionWnd() { return State() == EState::AuctionWindow; }
    static bool IsTradeWnd() { return State() == EState::TradeWindow; }
    static bool IsCardWnd() { return State() == EState::CardWindow; }
    static bool IsPauseWnd() { return State() == EState::PauseWindow; }
    static bool IsGameOverWnd() { return State() == EState::GameOverWindow; }
    static bool IsExitToMenuWnd() { return State() == EState::ExitToMenuWindow; }
};

} // namespace vc
