#include "server/Lobby.h"

namespace vc::server {

HostedRoom* Lobby::Find(const std::string& listedName) {
    const auto found = _rooms.find(listedName);
    return found == _rooms.end() ? nullptr : &found->second;
}

HostedRoom& Lobby::Add(HostedRoom room) {
    auto name = room.Listing().name;
    return _rooms.emplace(std::move(name), std::move(room)).first->second;
}

void Lobby::Changed(const HostedRoom& room) {
    const auto name = room.Listing().name;
    _changed.insert(name);
    if (room.IsEmpty()) _rooms.erase(name);
}

void Lobby::Watch(Peer& peer) {
    Unwatch(peer);
    _watchers.push_back(&peer);
    wire::RoomListUpdate all;
    for (const auto& [name, room] : _rooms) all.changed.push_back(room.Listing());
    peer.Send(MakeFrame(all));
}

void Lobby::AnnounceChanges() {
    if (_changed.empty()) return;
    wire::RoomListUpdate update;
    for (const auto& name : _changed) {
        if (const auto* room = Find(name))
            update.changed.push_back(room->Listing());
        else
            update.removed.push_back(name);
    }
    _changed.clear();
    const auto frame = MakeFrame(update);
    for (auto* watcher : _watchers) watcher->Send(frame);
}

} // namespace vc::server
