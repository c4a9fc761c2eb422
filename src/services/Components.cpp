/*
 * Tells a component registry which service types exist, from store and wallet to adverts, push,
 * rating and feedback. The caller owns the registry and passes it in by reference; no state is
 * kept here. Types go in as template arguments, not as instances, so a new component needs both
 * its header above and its own `Add` line.
 */
#include "services/Components.h"

#include "engine/ComponentRegistry.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsMessenger.h"
#include "services/feedback/FeedbackWindowView.h"
#include "services/feedback/StomtPopup.h"
#include "services/push/AskNotificationsWindow.h"
#include "services/push/PushNotificationFCM.h"
#include "services/rating/RateBoxSettings.h"
#include "services/social/FBManager.h"
#include "services/social/Share.h"
#include "services/store/BoardPurchases.h"
#include "services/store/Purchaser.h"
#include "services/update/AskUpdateWindowView.h"
#include "services/update/UpdateManager.h"
#include "services/wallet/GameKinManager.h"
#include "services/wallet/KinApi.h"
#include "services/wallet/KinWindow.h"
#include "services/wallet/RewardNote.h"
#include "services/wallet/WinnerReward.h"

namespace vc {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Add<Purchaser>();
    registry.Add<KinApi>();
    registry.Add<GameKinManager>();
    registry.Add<AdsManager>();
    registry.Add<AnalyticsManager>();
    registry.Add<AnalyticsMessenger>();
    registry.Add<WinnerReward>();
    registry.Add<RewardNote>();
    registry.Add<KinWindow>();
    registry.Add<PushNotificationFCM>();
    registry.Add<AskNotificationsWindow>();
    registry.Add<UpdateManager>();
    registry.Add<AskUpdateWindowView>();
    registry.Add<FBManager>();
    registry.Add<Share>();
    // Two types from the one rating header: each `Add` names a single type, so the menu's and the
    // board's settings need a line each.
    registry.Add<MenuRateBoxSettings>();
    registry.Add<BoardRateBoxSettings>();
    registry.Add<FeedbackWindowView>();
    registry.Add<StomtPopup>();
    // Sits apart from `Purchaser`, though both come from the store's headers; no line here uses
    // the result of another.
    registry.Add<BoardPurchases>();
}

} // namespace vc
