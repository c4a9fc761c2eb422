/*
 * Adds the component types behind the board scene's windows and panels to a registry that the
 * caller passes in. RegisterPresentationComponents runs this list in the middle of its own, so
 * both fill the same registry. Nothing is kept here between calls: the function is a plain run of
 * Add calls, one for each type.
 */
#include "presentation/BoardViewComponents.h"

#include "engine/ComponentRegistry.h"
#include "presentation/land/CardInfoViews.h"
#include "presentation/land/LandCardView.h"
#include "presentation/land/LandMenuView.h"
#include "presentation/land/LandTopBarView.h"
#include "presentation/land/LandsList.h"
#include "presentation/land/SelectableLandItem.h"
#include "presentation/log/GameLog.h"
#include "presentation/log/GameLogView.h"
#include "presentation/overlay/OfferView.h"
#include "presentation/overlay/OverlayLayerBoardView.h"
#include "presentation/pause/ExitToMenuWindowView.h"
#include "presentation/pause/PauseWindowView.h"
#include "presentation/results/GameOverWindowView.h"
#include "presentation/results/PlayerResultView.h"
#include "presentation/status/ButtonLongPress.h"
#include "presentation/status/DeltaView.h"
#include "presentation/status/OrderSetter.h"
#include "presentation/status/PlayerStatusView.h"
#include "presentation/status/ScalerLine.h"
#include "presentation/turn/BoardControls.h"
#include "presentation/turn/CardWindowView.h"
#include "presentation/turn/TurnWindowView.h"
#include "presentation/windows/BoardWindowsHandler.h"
#include "presentation/windows/InvisibleLoading.h"
#include "presentation/windows/UiManager.h"

namespace vc {

// Add takes the type as its template argument and no other argument, so a new view needs two edits
// in this file: its header above and its line here.
void RegisterBoardViewComponents(ComponentRegistry& registry) {
    registry.Add<BoardWindow>();
    registry.Add<BoardWindowsHandler>();
    registry.Add<UiManager>();
    registry.Add<InvisibleLoading>();
    registry.Add<BoardControls>();
    registry.Add<TurnWindowView>();
    registry.Add<CardWindowView>();
    // LandMenu has no include of its own name above; its declaration arrives through another
    // header, as BoardWindow's does.
    registry.Add<LandMenu>();
    registry.Add<LandMenuView>();
    registry.Add<LandTopBarView>();
    registry.Add<LandCardView>();
    // The three kinds of card below are added as types of their own beside LandCardView, since an
    // Add call names a single type.
    registry.Add<RealEstateCardView>();
    registry.Add<TransportCardView>();
    registry.Add<UtilityCardView>();
    registry.Add<LandsList>();
    registry.Add<SelectableLandItem>();
    registry.Add<PlayerStatusView>();
    registry.Add<DeltaView>();
    registry.Add<OrderSetter>();
    registry.Add<ButtonLongPress>();
    registry.Add<ScalerLine>();
    registry.Add<GameLog>();
    registry.Add<GameLogView>();
    registry.Add<OverlayLayerBoardView>();
    registry.Add<OfferView>();
    registry.Add<PauseWindowView>();
    registry.Add<ExitToMenuWindowView>();
    registry.Add<GameOverWindowView>();
    registry.Add<PlayerResultView>();
}

} // namespace vc
