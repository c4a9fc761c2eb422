#pragma once

namespace vc {

class Land;

/// What the rules need of the component that moves the current player's token.
class TokenMover {
public:
    virtual void MoveTokenBySteps(int steps) = 0;
    virtual void TeleportTokenToLand(Land& land) = 0;
    /// The hops left, counted before the latest one: 1 on arriving at the target, and 0 outside a step move.
    virtual int NumberOfSteps() const = 0;
    /// Whether a move is under way.
    virtual bool IsCanMove() const = 0;

protected:
    ~TokenMover() = default;
};

} // namespace vc
