/*
 * Registers each such component with the shared room client as it is constructed, keeping the
 * subscription in _reports.
 */
#include "core/network/BasePunBehaviour.h"

#include "core/network/Network.h"

namespace vc {

BasePunBehaviour::BasePunBehaviour() : _reports(Net().AddListener(*this)) {}

RoomClient& BasePunBehaviour::Net() {
    return Network::Instance().client;
}

const Room& BasePunBehaviour::CurrentRoom() {
    return Net().CurrentRoom();
}

} // namespace vc
