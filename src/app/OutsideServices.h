#pragma once

namespace vc {

class Application;

/// Provides the web client and the sandbox versions of the store, the adverts and the other phone services.
void ProvideOutsideServices(Application& application);

} // namespace vc
