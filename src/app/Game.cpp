/*
 * Gathers the component registrations of the game's modules into one registry, and gives an
 * application its outside services. The two steps come at different times: the registry goes into
 * the options from which an `Application` is made, while the services are provided to one that
 * already exists.
 */
#include "app/Game.h"

#include "app/OutsideServices.h"
#include "core/Components.h"
#include "engine/ComponentRegistry.h"
#include "menu/Components.h"
#include "online/Components.h"
#include "platform/rooms/WebSocketDialer.h"
#include "players/Components.h"
#include "presentation/Components.h"
#include "rules/Components.h"
#include "services/Components.h"

namespace vc {

std::shared_ptr<ComponentRegistry> MakeComponentRegistry() {
    auto registry = std::make_shared<ComponentRegistry>();
    RegisterCoreComponents(*registry);
    RegisterRulesComponents(*registry);
    RegisterPlayersComponents(*registry);
    RegisterPresentationComponents(*registry);
    RegisterOnlineComponents(*registry);
    RegisterMenuComponents(*registry);
    RegisterServicesComponents(*registry);
    return registry;
}

void ProvideServices(Application& application) {
    // The dialer is built from the application's settings, so these must be in place by now.
    application.Provide<Dialer>(std::make_shared<WebSocketDialer>(application.Settings()));
    ProvideOutsideServices(application);
}

} // namespace vc
