#include "menu/Components.h"

#include "engine/ComponentRegistry.h"
#include "menu/MenuWindowsHandler.h"

namespace vc {

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Add<MenuWindowsHandler>();
}

} // namespace vc
