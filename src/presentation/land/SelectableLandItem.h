#pragma once

#include "core/BoardItem.h"

namespace vc {

class AbstractPlayer;
class PropertyLand;

/// One property in the player window's list. It shows itself while its owner's list is asked for.
class SelectableLandItem : public BoardItem {
public:
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;
    void ExecuteItem() override;

    void SetLand(PropertyLand& land);
    PropertyLand& GetLand() const { return *_land; }

private:
    void ShowPlayerProperties(const AbstractPlayer& player);
    void ShowOneProperty(const Land* land) const;
    void OnAuctionFinished(const Land* land);
    void UpdateMarks() const;

    PropertyLand* _land = nullptr;
    /// Whose properties were asked for last.
    const AbstractPlayer* _player = nullptr;
};

} // namespace vc
