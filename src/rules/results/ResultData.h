#pragma once

#include "core/BoardObject.h"
#include "core/Constants.h"
#include "engine/Color.h"

namespace vc {

/// One player's row of the results. It stays when the player has left the roster.
class ResultData final : public BoardObject {
public:
    explicit ResultData(const BoardPlayer& player) : _player(player) {}

    const BoardPlayer& Player() const { return _player; }
    int ID() const;
    Color GetColor() const;
    int Money() const;
    const std::string& Name() const;
    std::string PainedName() const;
    std::string ShortenName() const;
    /// This device's own online player.
    bool IsMine() const;
    bool IsBot() const;

    /// 0, 1 and 2 in the order of losing, and 3 for a player who is still in the game.
    int LostId() const { return _lostId; }
    void SetLostId(int lostId) { _lostId = lostId; }
    bool IsLost() const { return _lostId != StillPlaying; }

private:
    static constexpr int StillPlaying = Constants::BoardMaxPlayersCount - 1;

    const BoardPlayer& _player;
    int _lostId = StillPlaying;
};

} // namespace vc
