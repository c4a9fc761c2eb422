#pragma once

// One room: its members and master, its objects, and the one order in which all members hear what happens.
// A request that its sender has no right to is dropped without a word, since the master role can move while an
// honest one is on its way.

#include "server/Peer.h"

namespace vc::server {

class HostedRoom {
public:
    /// `creator` is the machine that it counts against.
    HostedRoom(std::string_view fullName, int maxPlayers, RoomProperties properties, std::string creator = {});

    RoomListing Listing() const;
    bool IsEmpty() const { return _state.members.empty(); }
    bool HasPassword(std::string_view password) const;
    std::optional<ERefusal> WhyClosed() const;
    const std::string& Creator() const { return _creator; }

    /// Brings the newcomer up to date and gives its member id.
    int Admit(Peer& peer, std::string nickName);
    void Remove(int member);

    /// Whether the room changed: a request that changes nothing is told to nobody.
    bool Handle(int member, const wire::SetProperties& update);
    bool Handle(int member, const wire::SetOpen& state);
    void Handle(int member, const wire::SetMaster& master);
    void Handle(int member, const wire::LoadScene& load);
    void Handle(int member, const wire::CreateObject& create);
    void Handle(int member, const wire::Call& call);
    /// Neither told to the others nor kept.
    void ReturnToSender(int member, const wire::Call& call) const;
    void Handle(int member, const wire::Stream& stream);

private:
    struct Kept {
        int viewId;
        Frame frame;
    };
    /// What one member has kept.
    struct Share {
        std::size_t calls = 0, bytes = 0;
    };

    bool IsMaster(int member) const { return member == _state.master; }
    int OwnerOf(int viewId) const;
    void Tell(const Frame& frame, int except = NoMember) const;
    bool MayKeep(int member, const wire::Call& call, const Frame& frame) const;
    void Keep(int viewId, int sender, const Frame& frame);

    Room _state;
    std::string _password;
    std::string _scene;
    std::string _creator;
    std::map<int, Peer*> _peers;
    std::map<int, int> _ownerByView;
    std::vector<Kept> _kept;
    std::size_t _keptBytes = 0;
    std::map<int, Share> _keptBy;
    int _lastMemberId = NoMember;
    int _lastViewId = SceneViewId;
};

} // namespace vc::server
