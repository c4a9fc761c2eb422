#include "online/Components.h"

#include "engine/ComponentRegistry.h"

namespace vc {

void RegisterOnlineComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vc
