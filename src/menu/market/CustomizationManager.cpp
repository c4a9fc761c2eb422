/*
 * Applies selections and purchases to catalogue entries and announces them, so that views can
 * refresh. It follows the camera's focus messages to know which item the buttons refer to. Buying
 * with the wallet takes two stages: a request goes out as a message, and the item is granted only
 * when a later message reports the payment as sent.
 */
#include "menu/market/CustomizationManager.h"

#include "core/roots/RootMenu.h"
#include "menu/MenuWindowsHandler.h"
#include "menu/market/CustomizationCamera.h"
#include "services/wallet/GameKinManager.h"

namespace vc {

void CustomizationManager::Awake() {
    Root().customizationManager = this;
    _allItems = GameObject().GetComponentsInChildren<CustomizationItem>();
    _camera = Find<CustomizationCamera>("CustomizationCamera");
}

void CustomizationManager::Start() {
    MenuBehaviour::Start();
    // Selecting the stored choice again announces it to listeners at startup.
    for (CustomizationItem* item : _allItems)
        if (item->Entry().IsSelected()) SelectItem(*item);
}

void CustomizationManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    // Unfocus messages are not handled, so the last item stays available after the camera is
    // disabled.
    case EMessage::CustomizationItemFocused: _focusedItem = e.Data0.As<CustomizationItem*>(); return;
    case EMessage::ProductPurchased: return RestorePurchase(e.Data0.As<std::string>());
    case EMessage::KinBuyItemTransactionSent: return GrantPaidItem(e.Data0.As<std::string>());
    default: return;
    }
}

void CustomizationManager::HandleOnInteraction(const InteractionEventArgs& e) {
    // The handlers below use the focused item without checking it.
    if (!_focusedItem) return;
    switch (e.Interaction) {
    case EInteraction::BuyItemForKinBtnPressed: return BuyFocusedItemForKin();
    case EInteraction::PalitraBtnPressed:
        return ViewDieCurrentColor(static_cast<CustomizationItem::TypeColor>(e.Data0.As<int>()));
    default: return;
    }
}

void CustomizationManager::SelectItem(CustomizationItem& item) {
    item.Entry().Select();
    Messenger::Notify(EMessage::CustomizationItemSelected, &item);
}

void CustomizationManager::PurchaseItem(CustomizationItem& item) {
    item.Entry().Acquire();
    Messenger::Notify(EMessage::CustomizationItemPurchased, &item);
}

void CustomizationManager::RestorePurchase(const std::string& productId) {
    const CatalogueItem* bought = ItemCatalogue::FindByProduct(productId);
    // Compares addresses, so an item matches only if it refers to that very catalogue entry. An
    // unknown product gives null, which matches nothing.
    for (CustomizationItem* item : _allItems)
        if (&item->Entry() == bought) PurchaseItem(*item);
}

// A wallet payment can be seen long after it was made, when the item may have come another way. Buying it again
// would only take the player's choice away from what they have selected since.
void CustomizationManager::GrantPaidItem(const std::string& productId) {
    const CatalogueItem* paid = ItemCatalogue::FindByProduct(productId);
    if (paid && !paid->IsOwned()) RestorePurchase(productId);
}

void CustomizationManager::BuyFocusedItemForKin() {
    const CatalogueItem& entry = _focusedItem->Entry();
    // Set before the checks, because each outcome can bring up another window, and on return the
    // carousel should still show this item.
    _camera->NeedFocusOnSelectedItem = false;
    const GameKinManager* wallet = GameKinManager::Instance();
    if (!wallet || !wallet->IsAuthorized() || !wallet->IsAccountCreated())
        return Messenger::Notify(EMessage::KinNoConnection);
    if (!wallet->CanBuy(entry.PriceKin)) return Messenger::Notify(EMessage::KinNotEnoughBalanceToPurchaseAppeared);
    // The loading window opens before the request is announced, so it is already up when an answer
    // comes to close it.
    MenuWindowsHandler::OpenWindow(WH().wndLoading);
    Messenger::Notify(EMessage::KinEnoughBalanceToPurchaseAppeared, entry.PriceKin, entry.IdentificationProduct());
}

void CustomizationManager::ViewDieCurrentColor(CustomizationItem::TypeColor color) {
    const std::string group = _focusedItem->ColorGroup();
    // Items without a group all share the empty string, so without this exit they would match one
    // another.
    if (group.empty()) return;
    for (CustomizationItem* item : _allItems)
        if (item->ColorGroup() == group && item->GetColor() == color) _camera->CustomFocused(*item);
}

} // namespace vc
