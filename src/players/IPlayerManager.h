#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

/// The base of the components that do one part of a player's work. They sit on the player's token, so online
/// they share its owner. Each hears every interaction, and acts only for its own player.
class IPlayerManager : public BoardPunBehaviour {
public:
    explicit IPlayerManager(BoardPlayer& player) : _player(player) {}

    BoardPlayer& Player() const { return _player; }

private:
    BoardPlayer& _player;
};

} // namespace vc
