#include "players/Components.h"

#include "engine/ComponentRegistry.h"

namespace vc {

void RegisterPlayersComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vc
