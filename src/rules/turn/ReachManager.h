#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

class PropertyLand;

/// Applies what a square does to the current player who passes it or stops on it: salary, tax, jail and rent.
class ReachManager final : public BoardPunBehaviour {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

private:
    /// What the move so far entitles the mover to ask for. Online, each call is accepted once, and only when due.
    struct Due {
        int salary = 0;
        bool landing = false;
        std::optional<int> rent;
    };

    void OnStepCompleted();
    void OnTeleportSideChanged(int side);
    void OnMoveCompleted(int moveType);
    void OnCompetitorPropertyReached(int ownerId);

    void LandPassedEffectExecute();
    void CheckStartPass(int side);
    void ExecuteLandEffect(int moveType, int landId);
    void ReceiveRentIncome(int playerId, int money);

    void OnStartPassed();
    void OnStartReached();
    void ReachProperty(const PropertyLand& land);

    Due _due;
};

} // namespace vc
