#pragma once

// Marks a scene object as one that a member made in the room. The network-aware components beside it share its id and
// its owner; those on any other object are the scene's own and belong to the master.

#include "engine/Component.h"
#include "platform/rooms/wire/Room.h"

namespace vc {

class NetworkView final : public Component {
public:
    explicit NetworkView(const NetworkObject& object) : _id(object.viewId), _owner(object.owner) {}

    int Id() const { return _id; }
    int Owner() const { return _owner; }

private:
    int _id, _owner;
};

} // namespace vc
