#pragma once

#include "core/BaseBehaviour.h"
#include "platform/rooms/RoomListener.h"

namespace vc {

class RoomClient;

/// The base of the components that deal with the room service: override a `RoomListener` operation to hear it.
class BasePunBehaviour : public BaseBehaviour, public RoomListener {
public:
    BasePunBehaviour();

    static RoomClient& Net();
    static const Room& CurrentRoom();

private:
    Subscription _reports;
};

} // namespace vc
