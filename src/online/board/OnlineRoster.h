#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

/// Fills the roster of an online game and brings it to its start: a token for each member, the computer player of a
/// half-empty public room, the start of a public room that does not fill up, the move order, and the countdown.
///
/// The master fixes the roster only after the service has confirmed that the room is closed, so nobody can slip in.
class OnlineRoster final : public BoardPunBehaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnObjectCreated(const NetworkObject& object) override;
    void OnMasterChanged() override;

    Routine TakeSeat();
    bool MayHaveToken(int member) const;
    void FillEmptySeat();
    void AwaitAutostart();
    void CountDown();
    void CloseRoom();

    void ChangeNumberOfPlayers(int number);
    void SendGameStartTimerMsg(float timerValue);

    float _gameCreatedTimer = 0, _botAutoconnectTime = 0;
    float _playersAutostartTimer = Constants::PlayersConnectedAutostartDelayValue;
    float _allPlayersConnectedTimer = Constants::PlayersConnectedStartDelayValue;
    float _untilAnnouncement = 1;
    bool _isBotCreator = false, _botAutoCreated = false;
    // What this master has asked for already.
    bool _closeAsked = false, _numberAsked = false, _startAsked = false;
};

} // namespace vc
