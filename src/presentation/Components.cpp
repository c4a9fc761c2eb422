#include "presentation/Components.h"

#include "engine/ComponentRegistry.h"

namespace vc {

void RegisterPresentationComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vc
