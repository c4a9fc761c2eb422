/*
 * Finds a member by scanning from the front; the returned pointer lasts only until `members`
 * changes.
 */
#include "platform/rooms/wire/Room.h"

namespace vc {

const RoomMember* Room::FindMember(int id) const {
    for (const auto& member : members)
        if (member.id == id) return &member;
    return nullptr;
}

} // namespace vc
