#include "menu/Components.h"

#include "engine/ComponentRegistry.h"

namespace vc {

void RegisterMenuComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vc
