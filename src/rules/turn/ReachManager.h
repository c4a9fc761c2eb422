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
        bool salary = false, stopsOnStart = false;
        std::optional<int> moveType = {};
        std::optional<int> rent = {};
    };

    void OnStepCompleted();
    void OnTeleportSideChanged(int side);
    void OnMoveCompleted(int moveType);

    void LandPassedEffectExecute();
    void CheckStartPass(int side);
    void ExecuteLandEffect(int moveType, int landId);
    void ReceiveRentIncome(int playerId, int money);

    void PaySalary();
    void OnStartReached();
    void ReachProperty(PropertyLand& land);
    void ChargeRent(PropertyLand& land);

    Due _due;
};

} // namespace vc
