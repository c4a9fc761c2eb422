#include "presentation/Components.h"

#include "engine/ComponentRegistry.h"
#include "presentation/auction/AuctionView.h"
#include "presentation/auction/PlayerAuctionView.h"
#include "presentation/cameras/BoardTouchCamera.h"
#include "presentation/cameras/CameraMoverView.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/cameras/LandCamera.h"
#include "presentation/cameras/MainCamera.h"
#include "presentation/cameras/Mark.h"
#include "presentation/cameras/PanCamera.h"
#include "presentation/keypad/Calculator.h"
#include "presentation/keypad/CalculatorView.h"
#include "presentation/tokens/TokenMoveManager.h"
#include "presentation/tokens/TokenPositions.h"
#include "presentation/trade/PlayerTradeView.h"
#include "presentation/trade/TradeItem.h"
#include "presentation/trade/TradeSlot.h"
#include "presentation/trade/TradeWindowView.h"

namespace vc {

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<AuctionView>();
    registry.Add<PlayerAuctionView>();
    registry.Add<Calculator>();
    registry.Add<CalculatorView>();
    registry.Add<TradeWindowView>();
    registry.Add<PlayerTradeView>();
    registry.Add<TradeSlot>();
    registry.Add<TradeItem>();

    registry.Add<BoardTouchCamera>();
    registry.Add<CameraMoverView>();
    registry.Add<CamerasManager>();
    registry.Add<LandCamera>();
    registry.Add<MainCamera>();
    registry.Add<Mark>();
    registry.Add<PanCamera>();
    registry.Add<InJailTokenPositions>();
    registry.Add<TokenMoveManager>();
    registry.Add<TokenPositions>();
}

} // namespace vc
