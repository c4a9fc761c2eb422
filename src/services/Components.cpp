#include "services/Components.h"

#include "engine/ComponentRegistry.h"

namespace vc {

void RegisterServicesComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vc
