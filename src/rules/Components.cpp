#include "rules/Components.h"

#include "engine/ComponentRegistry.h"
#include "rules/dice/Die.h"
#include "rules/dice/RollDiceManager.h"

namespace vc {

void RegisterRulesComponents(ComponentRegistry& registry) {
    registry.Add<Die>();
    registry.Add<RollDiceManager>();
}

} // namespace vc
