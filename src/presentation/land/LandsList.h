#pragma once

#include "core/BoardView.h"

namespace vc {

class SelectableLandItem;

/// The player window's list. It makes an item for each property, and picks the first of those shown, so that
/// one is on the card at once.
class LandsList : public BoardView {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

private:
    void CreateItems();
    void CheckFirstItem() const;

    std::vector<SelectableLandItem*> _itemViews;
};

} // namespace vc
