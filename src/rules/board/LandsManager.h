#pragma once

#include "core/BoardBehaviour.h"
#include "rules/board/RealEstateLand.h"
#include "rules/board/UtilityLand.h"

namespace vc {

/// Builds the squares on its first frame, announces them with `LandsCreated`, and finds them. A lookup
/// with a number that names no square of the kind asked for is an error.
class LandsManager final : public BoardBehaviour {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// By number.
    const std::vector<Land*>& Lands() const { return _lands; }
    /// The ownable squares, in the order of the board.
    const std::vector<PropertyLand*>& Properties() const { return _properties; }
    const SceneObject& LandsGo() const { return _landsGo; }
    const SceneObject& CellsGo() const { return _cellsGo; }

    static bool IsValidId(int id) { return id >= 0 && id < Constants::LandsCount; }
    Land& GetLand(int id) const;
    Land& GetLand(ELand id) const { return GetLand(static_cast<int>(id)); }
    PropertyLand& GetPropertyLand(int id) const;
    RealEstateLand& GetRealEstateLand(int id) const;
    // For numbers that come from outside: null in place of the error.
    PropertyLand* FindPropertyLand(int id) const;
    RealEstateLand* FindRealEstateLand(int id) const;

    PropertyLand& CurPropertyLand() const;
    /// The square that many steps ahead of the current player's.
    Land& GetLandBySteps(int number) const;
    Land& GetNextLand() const { return GetLandBySteps(1); }
    /// The corner that opens a side; the start square for a side that does not exist.
    Land& GetSideLand(int side) const;

    std::vector<PropertyLand*> GetPropertyLands(const std::vector<int>& ids) const;
    static std::vector<int> GetPropertyLandsIds(const std::vector<PropertyLand*>& lands);

    /// Has the owned utilities show what a landing would cost with the roll just made.
    void UpdateUtilityRent() const { SetUtilityLabels(UtilityLand::EPriceState::Number); }

private:
    void SetUtilityLabels(UtilityLand::EPriceState state) const;
    void OnMortgageChanged(Land& land) const;
    void OnNextPlayer() const;

    SceneObject _landsGo, _cellsGo;
    std::vector<std::unique_ptr<Land>> _storage;
    std::vector<Land*> _lands;
    std::vector<PropertyLand*> _properties;
};

} // namespace vc
