#pragma once

// The room and chat service without its sockets or a clock. It knows no rule of the game. A peer that breaks the
// protocol, floods the service or falls silent is hung up on, and the others merely see it leave.

#include "server/Allowance.h"
#include "server/Channel.h"
#include "server/Lobby.h"
#include "server/ServiceSettings.h"

#include <unordered_map>

namespace vc::server {

class RoomService {
public:
    explicit RoomService(ServiceSettings settings = {}) : _settings(settings) {}

    /// `address` names the machine, so that connecting anew, or from another address of the same network, buys no
    /// more of what all share. Returns false, and forgets the peer, when that machine or the service has no room.
    bool Open(Peer& peer, std::string_view address);
    void Receive(Peer& peer, std::string_view bytes);
    /// The peer is gone. Telling it twice, or after a hang-up, does no harm.
    void Close(Peer& peer);
    /// To be called a few times a second.
    void Advance(double seconds);

    std::size_t PeerCount() const { return _sessions.size(); }

private:
    struct Session {
        Peer& peer;
        std::string machine;
        std::optional<std::string> application;
        HostedRoom* room = nullptr;
        int member = NoMember;
        Channel* channel = nullptr;
        /// What the channel calls this peer.
        std::string chatName;
        double silence = 0;
        Allowance messages{Limits::MessagesPerSecond, Limits::MessageBurst};
        Allowance bytes{Limits::BytesPerSecond, Limits::ByteBurst};
        Allowance chatLines{Limits::ChatLinesPerSecond, Limits::ChatLineBurst};
        Allowance gameChatLines{Limits::ChatLinesPerSecond, Limits::ChatLineBurst};
    };
    /// What the connections from one machine hold together.
    struct MachineUse {
        explicit MachineUse(const ServiceSettings& settings)
            : connects(settings.connectsPerAddressPerSecond, settings.connectBurstPerAddress),
              chatLines(settings.chatLinesPerAddressPerSecond, settings.chatLineBurstPerAddress),
              gameChatLines(settings.gameChatLinesPerAddressPerSecond, settings.gameChatLineBurstPerAddress),
              lobbyLists(settings.lobbyListsPerAddressPerSecond, settings.lobbyListBurstPerAddress) {}

        std::size_t connections = 0, handshakes = 0, rooms = 0, channels = 0;
        Allowance guesses{Limits::WrongPasswordsPerSecond, Limits::WrongPasswordBurst};
        Allowance connects, chatLines, gameChatLines, lobbyLists;

        bool IsIdle() const {
            return connections + rooms + channels == 0 && guesses.IsFull() && connects.IsFull() && chatLines.IsFull() &&
                   gameChatLines.IsFull() && lobbyLists.IsFull();
        }
    };
    struct OpenChannel {
        std::string machine;
        Channel channel;
    };

    void Handle(Session& session, const wire::Hello& hello);
    void Handle(Session& session, const wire::Heartbeat& heartbeat);
    void Handle(Session& session, const wire::JoinLobby&);
    void Handle(Session& session, const wire::CreateRoom& create);
    void Handle(Session& session, const wire::JoinRoom& join);
    void Handle(Session& session, const wire::LeaveRoom&);
    void Handle(Session& session, const wire::SetOpen& state);
    void Handle(Session& session, const wire::Subscribe& subscribe);
    void Handle(Session& session, const wire::ChatLine& line);
    void Handle(Session& session, const wire::Call& call);
    template <class RoomRequest> void Handle(Session& session, const RoomRequest& request);

    Lobby& LobbyOf(const Session& session) { return _lobbies[*session.application]; }
    MachineUse& Use(const std::string& machine);
    std::size_t RoomCount() const;
    std::optional<ERefusal> CheckPassword(const Session& session, const HostedRoom& room, std::string_view password);
    void Enter(Session& session, HostedRoom& room, const std::string& nickName);
    void Leave(Session& session);
    void ForgetUnusedChannels();
    void Drop(Peer& peer);

    ServiceSettings _settings;
    std::unordered_map<Peer*, Session> _sessions;
    std::size_t _handshakes = 0;
    std::map<std::string, Lobby> _lobbies;
    std::map<std::pair<std::string, std::string>, OpenChannel> _channels;
    std::unordered_map<std::string, MachineUse> _machines;
};

} // namespace vc::server
