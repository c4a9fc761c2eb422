#pragma once

#include "players/AbstractPlayer.h"

namespace vc {

/// Owns every square that no player owns, and takes back those of a player who loses. It has no money.
class BankPlayer final : public AbstractPlayer {
public:
    BankPlayer() : AbstractPlayer(EType::Bank) { _name = "Bank"; }

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

    const char* GetColorString() const override { return Constants::ColorBank; }
    /// The bank's squares keep the city's own colours.
    Color PropertyMaterial() const override { return Transparent; }
    std::string ToString() const override { return Name(); }

    /// The squares and jail-free cards of a player who has lost.
    void TakeHoldingsOf(const BoardPlayer& player);

private:
    /// Null takes the squares that have no owner yet.
    void TakeLandsOf(const AbstractPlayer* owner);
};

} // namespace vc
