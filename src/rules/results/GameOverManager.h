#pragma once

#include "core/BoardBehaviour.h"
#include "rules/results/ResultData.h"

namespace vc {

/// Keeps the players' results in ranking order, and announces every change with `PlayersResultsSetted`.
class GameOverManager final : public BoardBehaviour {
public:
    using ResultData = vc::ResultData;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// Makes a row for each player of the roster, just before `BoardGameStarted`.
    void CreateResults();
    /// The richest of those still playing first, and the first to lose last. Empty until the game starts.
    const std::vector<ResultData*>& Results() const { return _ranking; }
    ResultData& GetPlayerResultData(int id) const;
    /// Null when there is no such row.
    ResultData* FindPlayerResultData(int id) const;
    ResultData& GetWinnerResultData() const { return *_ranking.at(0); }

    /// Ranks the rows anew and announces them.
    void UpdatePlayersData();
    /// Marks the player as the next to have lost.
    void SetLostId(int playerId);

    /// False still while `GameOver` is being handled.
    bool IsGameOver() const { return _isGameOver; }
    void SetGameOver() { _isGameOver = true; }

    /// Raised with the first row when the game ends.
    Event<const ResultData&> OnWinnerDecided;

private:
    void UpdateResultsOrder();

    std::vector<std::unique_ptr<ResultData>> _rows;
    std::vector<ResultData*> _ranking;
    int _lostId = 0;
    bool _isGameOver = false;
};

} // namespace vc
