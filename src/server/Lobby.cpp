/*
 * Keeps the rooms under their listed names and tells the watchers what becomes of them. Changed
 * only queues a name. AnnounceChanges later looks each name up and sends the room as it then
 * stands, or its removal. Watch sends a new watcher the whole list at once, in parts.
 */
#include "server/Lobby.h"

#include "server/Limits.h"

#include <utility>

namespace vc::server {
namespace {

/// A little more than the listing takes on the wire.
std::size_t BytesOf(const RoomListing& listing) {
    return listing.name.size() + 16;
}

} // namespace

HostedRoom* Lobby::Find(const std::string& listedName) {
    const auto found = _rooms.find(listedName);
    return found == _rooms.end() ? nullptr : &found->second;
}

HostedRoom& Lobby::Add(HostedRoom room) {
    auto name = room.Listing().name;
    return _rooms.emplace(std::move(name), std::move(room)).first->second;
}

void Lobby::Changed(const HostedRoom& room) {
    // Copied before the erase, which destroys the room that the reference points to.
    auto name = room.Listing().name;
    if (room.IsEmpty()) _rooms.erase(name);
    if (_changedNames.insert(name).second) _changed.push_back(std::move(name));
}

void Lobby::Watch(Peer& peer) {
    Unwatch(peer);
    _watchers.push_back(&peer);
    wire::RoomListUpdate part;
    std::size_t bytes = 0;
    for (const auto& [name, room] : _rooms) {
        _listed.insert(name);
        part.changed.push_back(room.Listing());
        bytes += BytesOf(part.changed.back());
        if (bytes < Limits::LobbyUpdateBytes) continue;
        peer.Send(MakeFrame(std::exchange(part, {})));
        bytes = 0;
    }
    // A watcher of an empty lobby hears so too.
    if (bytes > 0 || _rooms.empty()) peer.Send(MakeFrame(part));
}

void Lobby::AnnounceChanges() {
    wire::RoomListUpdate update;
    std::size_t bytes = 0;
    // The size is tested before each entry, so a batch can pass the bound by its last entry.
    while (!_changed.empty() && bytes < Limits::LobbyUpdateBytes) {
        const auto name = std::move(_changed.front());
        _changed.pop_front();
        _changedNames.erase(name);
        // A room taken down and made again between two batches is one entry in the queue, and goes
        // out once, as changed.
        if (const auto* room = Find(name)) {
            _listed.insert(name);
            update.changed.push_back(room->Listing());
            bytes += BytesOf(update.changed.back());
        } else if (_listed.erase(name) > 0) {
            bytes += name.size() + 4;
            update.removed.push_back(name);
        }
    }
    if (bytes == 0) return;
    const auto frame = MakeFrame(update);
    for (auto* watcher : _watchers) watcher->Send(frame);
}

} // namespace vc::server
