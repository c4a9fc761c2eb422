/*
 * Works the online lobby through its controls, with the rig's application as the current one.
 * `Open` comes first, then frames must run until `IsReady` holds, and only then can `Host` or
 * `Join` find what they need.
 */
#include "harness/Lobby.h"

#include "core/Constants.h"
#include "core/bus/Messenger.h"
#include "core/utils/ExtensionMethods.h"

namespace vc::Lobby {

void Open(GameRig& rig) {
    const Application::Scope scope(rig.Game());
    Messenger::Notify(EMessage::BeforeMultiplayerOpened);
}

bool IsReady(GameRig& rig) {
    return rig.WindowState() == UI::EState::MultiplayerWindow && rig.FindUsable("BTN_FindGame");
}

void Host(GameRig& rig, std::string_view name, int seats, std::string_view password) {
    const Application::Scope scope(rig.Game());
    rig.Type("MultiplayerWindow/INPT_GameName", name);
    // The value counts up from the smallest table, so that number of seats gives 0.
    Dropdown(rig.Find("MultiplayerWindow/DRP_PlayersCount")).SetValue(seats - Constants::BoardMinPlayersCount);
    rig.Slide("MultiplayerWindow/SLDR_GameType", password.empty() ? 0 : 1);
    if (!password.empty()) rig.Type("NewRoomForm/INPT_Password", password);
    rig.Press("MultiplayerWindow/BTN_CreateGame");
}

bool Join(GameRig& rig, std::string_view name, std::string_view password) {
    const Application::Scope scope(rig.Game());
    for (const SceneObject& entry : rig.Find("GamesWatingForPlayers").Children()) {
        if (FindInTree<Text>(entry, "TXT_ServerName").GetText() != name) continue;
        FindInTree<InputField>(entry, "INPT_Password").SetText(password);
        rig.Press(FindInTree(entry, "BTN_Join"));
        // Means only that the button was pressed; the board still has to load.
        return true;
    }
    return false;
}

} // namespace vc::Lobby
