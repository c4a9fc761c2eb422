#pragma once

namespace vc {

class ComponentRegistry;

/// The components of the board scene's windows and panels.
void RegisterBoardViewComponents(ComponentRegistry& registry);

} // namespace vc
