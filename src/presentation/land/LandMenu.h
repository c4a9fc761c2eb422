#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

class AbstractPlayer;
class PropertyLand;
class RealEstateLand;

/// Works out, from the last property event, which situation the buttons under a property card are in.
/// "My" and "competitor" are meant as the current player would say them.
class LandMenu : public BoardBehaviour {
public:
    enum class EState {
        Empty,
        FreeLandReached,
        FreeLandTouched,
        MyLandReached,
        MyLandTouched,
        CompetitorLandReached,
        CompetitorLandTouched,
        MyLandsList,
        CompetitorLandsList,
    };
    /// Whether the token came to rest on the square, or a person picked it.
    enum class EType { Reached, Touched };

    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    EState State() const { return _state; }
    PropertyLand* SelectedLand() const { return _selectedLand; }
    /// Null unless the selected land is a street.
    RealEstateLand* SelectedStreet() const;
    /// The owner of the selected land, or the player whose list is shown.
    AbstractPlayer* Player() const { return _player; }

    bool CanLevelUp() const;
    bool CanLevelDown() const;
    bool HasUpgrades() const;
    bool HasMaxUpgradeLevel() const;
    /// Whether the land window is on top, waiting for the choice between purchase and auction.
    bool NeedClose() const;

    /// Raised whenever the buttons may have to change.
    Event<> OnChanged;

private:
    void Select(PropertyLand& land, EType type);
    void OnShowPlayerProperties(int playerId);
    void SetState(EState state);

    EState _state = EState::Empty;
    PropertyLand* _selectedLand = nullptr;
    AbstractPlayer* _player = nullptr;
};

} // namespace vc
