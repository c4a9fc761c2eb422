#pragma once

namespace vc {

class ComponentRegistry;

/// Makes the components of this folder available to the scenes.
void RegisterPresentationComponents(ComponentRegistry& registry);

} // namespace vc
