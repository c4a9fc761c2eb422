/*
 * Names to the component registry the types that belong to the rules, from the root and the
 * managers down to the single die. No objects are passed in, only types, so a new component of the
 * rules needs its header and its own line here.
 */
#include "rules/Components.h"

#include "core/roots/RootGame.h"
#include "engine/ComponentRegistry.h"
#include "rules/board/GroupsManager.h"
#include "rules/board/LandsManager.h"
#include "rules/cards/CardsManager.h"
#include "rules/dice/Die.h"
#include "rules/dice/RollDiceManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/turn/ReachManager.h"
#include "rules/turn/StatusManager.h"
#include "rules/turn/TurnManager.h"

namespace vc {

void RegisterRulesComponents(ComponentRegistry& registry) {
    registry.Add<RootGame>();
    registry.Add<GroupsManager>();
    registry.Add<LandsManager>();
    registry.Add<TurnManager>();
    registry.Add<ReachManager>();
    registry.Add<StatusManager>();
    registry.Add<CardsManager>();
    registry.Add<GameOverManager>();
    registry.Add<Die>();
    registry.Add<RollDiceManager>();
}

} // namespace vc
