#pragma once

// The rooms of one game version, and the clients that watch their list.

#include "server/HostedRoom.h"

#include <deque>
#include <set>

namespace vc::server {

class Lobby {
public:
    /// By the name as it is listed.
    HostedRoom* Find(const std::string& listedName);
    HostedRoom& Add(HostedRoom room);
    /// Notes a change for the watchers, and takes the room down if it is empty.
    void Changed(const HostedRoom& room);

    std::size_t RoomCount() const { return _rooms.size(); }
    bool IsUnused() const { return _rooms.empty() && _watchers.empty(); }

    void Watch(Peer& peer);
    void Unwatch(Peer& peer) { std::erase(_watchers, &peer); }
    /// Changes go out in batches, so a busy lobby costs each watcher a few messages a second. A batch is bounded, and
    /// what does not fit goes in the next, in the order of the changes: so every room's change goes out soon, however
    /// busy the others are.
    void AnnounceChanges();

private:
    std::map<std::string, HostedRoom> _rooms;
    /// Each changed room once, in the order of its first change since it was last announced.
    std::deque<std::string> _changed;
    std::set<std::string> _changedNames;
    /// The rooms that some watcher may know of. A room that comes and goes unseen is never announced.
    std::set<std::string> _listed;
    std::vector<Peer*> _watchers;
};

} // namespace vc::server
