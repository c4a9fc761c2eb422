/*
 * Declares the view of the lobby window: event handlers that hand over to small private steps, and
 * the widget handles that those steps share.
 */
#pragma once

#include "core/MenuView.h"
#include "online/lobby/MenuNetManager.h"

namespace vc {

/// The lobby window: the two lists of rooms, the form for a new game, the search button and the chat panel.
class MultiplayerWindowView : public MenuView {
public:
    void Awake() override;
    void OnEnable() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;
    void OnInputFieldValueChanged(const InputField& input) override;
    void OnSliderValueChanged(const Slider&) override { ApplySwitchPosition(); }

    // Needs a connection, a valid name and, for a private game, a valid password. It does not
    // check whether the name is taken.
    bool CanCreateGame() const;

private:
    // A heading and the parent object of its entries, shown and hidden together.
    struct RoomList {
        SceneObject title, entries;
    };

    // The slider serves as a switch: 1 means private, any other value public.
    bool IsPrivate() const { return _gameType.GetValue() == 1; }
    void NameSeatCounts();
    void ResetForm();
    void ApplySwitchPosition();
    void OnNameTyped();
    void CreateGame();
    void ShowState(MenuNetManager::EState state, const Payload& rooms);
    void ShowStatus(std::string_view key);
    void ShowRooms(const MenuNetManager::Rooms& rooms);

    InputField _gameName, _password;
    Dropdown _playersCount;
    Slider _gameType;
    Button _createGame, _findGame;
    Text _serversInfo;
    RoomList _waiting, _inProgress;
    SceneObject _chatGo;
    Subscription _onLanguageChanged;
};

} // namespace vc
