#include "services/Components.h"

#include "engine/ComponentRegistry.h"
#include "services/store/Purchaser.h"
#include "services/wallet/GameKinManager.h"
#include "services/wallet/KinApi.h"

namespace vc {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Add<Purchaser>();
    registry.Add<KinApi>();
    registry.Add<GameKinManager>();
}

} // namespace vc
