/*
 * Fills a component registry with the types of the presentation folder: auction, keypad, trade,
 * cameras, tokens, scenery, traffic and sound. The windows and panels of the board are kept in a
 * list of their own, which is called from here with the same registry, so a caller needs just this
 * one function. The registry is borrowed for the length of the call and no other state is touched.
 */
#include "presentation/Components.h"

#include "engine/ComponentRegistry.h"
#include "presentation/BoardSoundManager.h"
#include "presentation/BoardViewComponents.h"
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
#include "presentation/scenery/AttachableEffect.h"
#include "presentation/scenery/Character.h"
#include "presentation/scenery/FireWorkCreator.h"
#include "presentation/scenery/Firework.h"
#include "presentation/scenery/LODChanger.h"
#include "presentation/scenery/Rotate.h"
#include "presentation/scenery/Rotator.h"
#include "presentation/scenery/SetSortingLayer.h"
#include "presentation/scenery/traffic/TrafficObstacle.h"
#include "presentation/scenery/traffic/VehicleObstacleDetector.h"
#include "presentation/scenery/traffic/WaypointAgent.h"
#include "presentation/scenery/traffic/WaypointAgentSpawner.h"
#include "presentation/scenery/traffic/WaypointPath.h"
#include "presentation/tokens/TokenMoveManager.h"
#include "presentation/tokens/TokenPositions.h"
#include "presentation/trade/PlayerTradeView.h"
#include "presentation/trade/TradeItem.h"
#include "presentation/trade/TradeSlot.h"
#include "presentation/trade/TradeWindowView.h"

namespace vc {

// The header merely declares ComponentRegistry, which is enough for a reference. The calls to its
// Add template need the full definition, hence the include of the engine header in this source
// file.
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
    // InJailTokenPositions has no include of its own name; it is declared by one of the headers
    // above, and so is WaypointNode further down.
    registry.Add<InJailTokenPositions>();
    registry.Add<TokenMoveManager>();
    registry.Add<TokenPositions>();
    registry.Add<AttachableEffect>();
    registry.Add<Character>();
    registry.Add<FireWorkCreator>();
    registry.Add<LODChanger>();
    registry.Add<Rotate>();
    registry.Add<Rotator>();
    registry.Add<SetSortingLayer>();
    registry.Add<TrafficObstacle>();
    registry.Add<VehicleObstacleDetector>();
    registry.Add<WaypointAgent>();
    registry.Add<WaypointAgentSpawner>();
    registry.Add<WaypointNode>();
    registry.Add<WaypointPath>();
    // Adds the board's windows and panels. A type that is listed in that function should not be
    // repeated here, or the registry would be given it twice.
    RegisterBoardViewComponents(registry);
    registry.Add<BoardSoundManager>();
    registry.Add<Firework>();
}

} // namespace vc
