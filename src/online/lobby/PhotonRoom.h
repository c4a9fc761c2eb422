#pragma once

#include "core/MenuView.h"
#include "platform/rooms/wire/Room.h"

namespace vc {

/// One entry of the lobby's lists. A private room's entry does not know the password: the service checks it.
class PhotonRoom : public MenuView {
public:
    enum class EState { Waiting, InProgress };

    void OnButtonClick(const Button&) override { JoinRoom(); }
    void OnInputFieldValueChanged(const InputField& password) override { password.SetSprite("correct"); }

    /// `isBotRoom` marks the made-up waiting game.
    void Show(const RoomListing& listing, bool isBotRoom);
    void JoinRoom();

    /// As it is listed.
    const std::string& Name() const { return _data.name; }
    EState State() const;
    bool PasswordNeed() const;

private:
    int ShownPlayerCount() const;

    RoomListing _data;
    bool _isBotRoom = false;
};

} // namespace vc
