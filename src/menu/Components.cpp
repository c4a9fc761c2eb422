/*
 * Gathers the menu's component classes in one function, which adds them to the registry it is
 * given. The includes exist for that function alone, since each class is named there as a template
 * argument.
 */
#include "menu/Components.h"

#include "engine/ComponentRegistry.h"
#include "menu/CharacterAnimation.h"
#include "menu/MenuWindowsHandler.h"
#include "menu/market/CustomizationCamera.h"
#include "menu/market/CustomizationItem.h"
#include "menu/market/CustomizationItem3DView.h"
#include "menu/market/CustomizationManager.h"
#include "menu/market/MarketWindowView.h"
#include "menu/offers/OfferPurchase.h"
#include "menu/offers/SalesWindowView.h"
#include "menu/offers/SpecialOfferManager.h"
#include "menu/offers/ThanksForPurchaseWindow.h"
#include "menu/setup/NewGameWindowView.h"
#include "menu/setup/SingleplayerSlotItemView.h"
#include "menu/setup/SingleplayerWindowView.h"
#include "menu/tutorial/HowToPlayWindowView.h"
#include "menu/tutorial/TutorialManager.h"
#include "menu/tutorial/TutorialWindowView.h"
#include "menu/windows/KeysWindowView.h"
#include "menu/windows/MainMenuWindowView.h"
#include "menu/windows/MessageWindowView.h"
#include "menu/windows/OverlayLayerMenuView.h"
#include "menu/windows/PlayerWindowView.h"
#include "menu/windows/SettingsWindowView.h"

namespace vc {

// Add receives nothing but the type, so a new menu component needs both its include above and a
// line here. From CustomizationCamera to the end, the calls run in the same order as the includes,
// which makes it easy to compare the two lists and spot a class that is in one but not in the
// other.
void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Add<MenuWindowsHandler>();
    registry.Add<CharacterAnimation>();
    registry.Add<CustomizationCamera>();
    registry.Add<CustomizationItem>();
    registry.Add<CustomizationItem3DView>();
    registry.Add<CustomizationManager>();
    registry.Add<MarketWindowView>();
    registry.Add<OfferPurchase>();
    registry.Add<SalesWindowView>();
    registry.Add<SpecialOfferManager>();
    registry.Add<ThanksForPurchaseWindow>();
    registry.Add<NewGameWindowView>();
    registry.Add<SingleplayerSlotItemView>();
    registry.Add<SingleplayerWindowView>();
    registry.Add<HowToPlayWindowView>();
    registry.Add<TutorialManager>();
    registry.Add<TutorialWindowView>();
    registry.Add<KeysWindowView>();
    registry.Add<MainMenuWindowView>();
    registry.Add<MessageWindowView>();
    registry.Add<OverlayLayerMenuView>();
    registry.Add<PlayerWindowView>();
    registry.Add<SettingsWindowView>();
}

} // namespace vc
