#pragma once

#include "core/MenuBehaviour.h"
#include "services/KeptInstance.h"

namespace vc {

/// Keeps the push topic's subscription in step with the notifications setting, and announces every online room that
/// this device creates to the topic.
class PushNotificationFCM : public MenuBehaviour, public KeptInstance<PushNotificationFCM> {
public:
    void Awake() override { KeepFirst(*this); }
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

private:
    Routine CheckAvailability();
    void SetSubscribed(bool isSubscribed) const;
    Routine AnnounceRoom();

    bool _isAvailable = false;
};

} // namespace vc
