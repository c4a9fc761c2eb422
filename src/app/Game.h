#pragma once

// Puts the game together, for the program itself and for tests and tools alike.

#include "engine/Application.h"

namespace vc {

/// Every component that the scenes can attach.
std::shared_ptr<ComponentRegistry> MakeComponentRegistry();

/// Gives the application its implementations of the outside services. Without a data folder they keep
/// their state in memory and reach neither the disk nor the network.
void ProvideServices(Application& application);

} // namespace vc
