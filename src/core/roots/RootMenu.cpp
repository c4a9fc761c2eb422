/*
 * Prepares what the menu needs before its other objects use it: the profile, the seats, the
 * language and a player name. Afterwards it saves the profile on each change of currency or
 * purchase of an item, and turns Escape into a step back.
 */
#include "core/roots/RootMenu.h"

#include "core/localization/LocalizationManager.h"
#include "core/profile/MenuSaveData.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "engine/storage/Preferences.h"
#include "menu/MenuWindowsHandler.h"
#include "online/lobby/MenuNetManager.h"

namespace vc {
namespace {

void BuildSeats() {
    auto& seats = MenuSaveData::Players();
    // The list outlives the scene, so a return to the menu would otherwise add four more seats.
    // Nothing is lost, as a seat's values are in the store.
    seats.clear();
    for (int id = 0; id < Constants::BoardMaxPlayersCount; ++id) seats.emplace_back(id);
}

void ApplyStoredLanguage() {
    LocalizationManager& localization = LocalizationManager::Instance();
    // The index needs no check here, because LanguageIndex() turns one that fits no language into
    // 0.
    localization.ChangeLanguage(localization.Languages()[MenuSaveData::Settings::LanguageIndex()].code);
}

} // namespace

// A first start stores the profile, the seats and a name here: one transaction rather than one for each, since
// every transaction waits for the disk.
void RootMenu::Awake() {
    App().Prefs().Atomically([this] {
        // Comes first, as it unlocks the store and registers this root.
        RootBase::Awake();
        BuildSeats();
        ApplyStoredLanguage();
        // A name once stored is kept; a random one is given only while it is empty.
        if (MenuSaveData::Settings::PlayerName().empty())
            MenuSaveData::Settings::SetPlayerName(Utils::GetRandomPlayerName(true));
    });
}

void RootMenu::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::CurrencyCoinsChanged:
    case EMessage::CurrencyLifetimeCoinsChanged:
    case EMessage::CurrencyKeysChanged:
    case EMessage::CustomizationItemPurchased: return SaveData();
    default: return;
    }
}

void RootMenu::InputHandle() {
    if (!App().Input().KeyDown(Key::Escape)) return;
    // These windows ignore Escape, so they can be neither left nor covered by it.
    if (UI::IsTutorialWnd() || UI::IsAskTutorialWnd() || UI::IsAskUpdateWnd()) return;
    UI::IsMainMenuWnd() ? MenuWindowsHandler::OpenWindow(MenuShortcuts::WH().wndExitGame) : WM().GoBack();
}

void RootMenu::OnApplicationPause(bool paused) {
    RootBase::OnApplicationPause(paused);
    if (paused && UI::IsMultiplayerWnd()) MenuShortcuts::NM().GetRoomsOrConnect();
}

void RootMenu::OnApplicationQuit() {
    RootBase::OnApplicationQuit();
    // Kept out of SaveOnLeaving, which a pause runs too: a pause does not end the first run.
    MenuSaveData::Game::SetFirstRun(false);
}

Window* RootMenu::LoadingWindow() {
    return MenuShortcuts::WH().wndLoading;
}

Window* RootMenu::AdRewardWindow() {
    return MenuShortcuts::WH().wndAdReward;
}

} // namespace vc
