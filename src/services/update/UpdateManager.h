#pragma once

#include "core/MenuBehaviour.h"
#include "services/update/UpdateData.h"

namespace vc {

/// Reads the web site's version file when the menu starts, to offer an update, and before online play, which a newer
/// protocol blocks. A file that cannot be had or read never stands in the player's way.
class UpdateManager : public MenuBehaviour {
public:
    using UpdateData = vc::UpdateData;

    void Awake() override;
    void Start() override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

private:
    Routine CheckAppVersion();
    Routine CheckMultiplayerVersion();

    TaskHandle _appCheck, _multiplayerCheck;
};

} // namespace vc
