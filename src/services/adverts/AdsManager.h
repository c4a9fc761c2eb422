#pragma once

#include "core/MenuBehaviour.h"
#include "services/KeptInstance.h"

namespace vc {

/// Plays the rewarded advert that earns a key, and the one that interrupts games on one device. The countdown to the
/// latter runs only during such games, and carries over from one to the next.
class AdsManager : public MenuBehaviour, public KeptInstance<AdsManager> {
public:
    void Awake() override { KeepFirst(*this); }
    void HandleOnInteraction(const InteractionEventArgs& e) override;

private:
    void Update() override;
    static void ShowInterstitial();
    Routine ShowRewardedVideo();

    double _staticAdWaitTimer = Constants::StaticAdWaitTime;
};

} // namespace vc
