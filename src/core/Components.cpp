#include "core/Components.h"

#include "engine/ComponentRegistry.h"

namespace vc {

void RegisterCoreComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vc
