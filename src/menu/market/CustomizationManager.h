#pragma once

#include "core/MenuBehaviour.h"
#include "menu/market/CustomizationItem.h"

namespace vc {

class CustomizationCamera;

/// Keeps what the player owns and has selected, and runs the purchases of tokens and dice.
class CustomizationManager : public MenuBehaviour {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    static void SelectItem(CustomizationItem& item);
    /// Grants the item. Whoever calls this has already been paid.
    static void PurchaseItem(CustomizationItem& item);

    /// The item that the carousel shows.
    CustomizationItem* FocusedItem() const { return _focusedItem; }

private:
    void RestorePurchase(const std::string& productId);
    void GrantPaidItem(const std::string& productId);
    void BuyFocusedItemForKin();
    void ViewDieCurrentColor(CustomizationItem::TypeColor color);

    std::vector<CustomizationItem*> _allItems;
    CustomizationItem* _focusedItem = nullptr;
    CustomizationCamera* _camera = nullptr;
};

} // namespace vc
