#include "rules/Components.h"

#include "engine/ComponentRegistry.h"

namespace vc {

void RegisterRulesComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vc
