#pragma once

#include "core/network/BoardPunBehaviour.h"
#include "rules/TokenMover.h"

namespace vc {

class TokenTweens;

/// Moves the current player's token, hop by hop or in a flight from corner to corner, and reports every stage on the
/// bus. Online every client goes through the same stages, each begun by a call from the mover.
class TokenMoveManager final : public BoardPunBehaviour, public TokenMover {
public:
    enum class EType { MoveByStep, Teleport };
    enum class EDirection { Forward, Backward };

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// Does nothing between a change of player and that player's roll.
    void MoveTokenBySteps(int steps) override;
    void MoveTokenToLand(const Land& land, EDirection direction);
    void TeleportTokenToLand(Land& land) override;

    int NumberOfSteps() const override { return _numberOfSteps; }
    bool IsCanMove() const override { return _stage >= EStage::Hopping; }
    /// How long the token rises, and how long it falls, in a hop from the current square.
    static float StepMoveTime();
    /// The height of that hop, which must clear the tokens and the railings in its way.
    static float StepMoveHighValue();

private:
    /// Each stage admits only the call that ends it.
    enum class EStage { Idle, Requested, SetUp, StartDelay, Hopping, Flying, Landing };

    void AddTwins();
    void MoveTokenByStepsExecute(int steps);
    void MoveTokenToLandExecute(int landId, int direction);
    void TeleportTokenToLandExecute(int landId);
    void StartPlayerMoveExecute(bool isMainCamera);
    void MoveOverExecute();
    void CompleteTeleportForwardMoveExecute();
    void CompleteTeleportDownMoveExecute();

    template <class... Args> void RequestMove(void (TokenMoveManager::*twin)(Args...), Args... arguments);
    void MoveToken(Land& target, EType type, EDirection direction);
    void StartMove();
    void MoveByStep();
    void TeleportMove();
    void ExecuteTeleportMove(const Land& from, bool moveUp);
    Land& GetTeleportToLand(const Land& from) const;
    void CompleteMove();
    void AbandonMove();

    TokenTweens* _tokenTweens = nullptr;
    EStage _stage = EStage::Idle;
    EType _type = EType::MoveByStep;
    EDirection _direction = EDirection::Forward;
    BoardPlayer* _mover = nullptr;
    Land* _moveToLand = nullptr;
    /// Where the current hop, or leg of a flight, ends.
    Land* _nextLand = nullptr;
    int _numberOfSteps = 0;
    bool _moveReseted = false;
};

} // namespace vc
