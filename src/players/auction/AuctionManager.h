#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

/// Runs the auction of a square that its visitor did not buy. The players bid in move order, the current one first;
/// a pass leaves the bidding for good, and the last bid standing buys the square.
class AuctionManager : public BoardPunBehaviour {
public:
    static constexpr int NoBet = -1;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

    bool IsRunning() const { return _phase != EPhase::Idle; }
    /// It is this player's turn, and the auction waits for its bid or its pass.
    bool Awaits(const BoardPlayer& player) const;
    /// Null outside a bidder's turn.
    BoardPlayer* GetBetPlayer() const;
    int HighBetValue() const { return _highBetValue; }

    /// Online, the seconds that are left of the bidder's turn.
    float Timer() const { return _timer; }
    bool TimerEnabled() const { return IsMultiplayer() && _phase == EPhase::Bidding; }

private:
    /// Online a step is worked out on every client, and takes effect when the mover's call announces it.
    enum class EPhase { Idle, BidderChosen, Bidding, WinnerChosen, AllPassed, Closing };

    void Update() override;

    void Begin(int landId);
    void OnBet(int playerId, int value);
    void OnPass();
    void BeginTurnAt(std::size_t index);
    void EndWithWinner();
    void CloseAfterDelay();
    void Stop();

    void SendBetPlayerSettedMsg();
    void SendPlayerWonAuctionMsgRpc();
    void SendNoWinnerMsg();
    void SendAuctionFinishedMsg();

    EPhase _phase = EPhase::Idle;
    Land* _land = nullptr;
    /// The ids of those who have not passed, in move order.
    std::vector<int> _bidders;
    std::size_t _ind = 0;
    int _highBetValue = NoBet;
    int _highBetPlayerId = NoBet;
    float _timer = 0;
    bool _timeOutRequested = false;
};

} // namespace vc
