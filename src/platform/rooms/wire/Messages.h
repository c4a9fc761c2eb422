#pragma once

// Everything that a client and the service say to each other; docs/protocol.md tells the story.
// A message's number on the wire is its position in `ToService` or `ToClient`: add new ones at the end.

#include "platform/rooms/wire/Room.h"

#include <string_view>

namespace vc::wire {

inline constexpr int ProtocolVersion = 1;
/// Room for a profile picture. Both ends refuse a client's message that is longer.
inline constexpr std::size_t MaxRequestBytes = 64 * 1024;
inline constexpr std::size_t MaxPayloadBytes = MaxRequestBytes - 1024;
inline constexpr std::size_t MaxReplyBytes = 1024 * 1024;
/// Short, because a game that draws very slowly counts less time than has passed.
inline constexpr float HeartbeatSeconds = 1;
/// A peer that has been silent for this long is taken for gone.
inline constexpr float SilenceLimitSeconds = 20;
/// The call that carries a line of a room's chat, on its sender's player object. The service holds it to a rate, as
/// it does the lobby's lines.
inline constexpr std::string_view GameChatCall = "SendChatMessageExecute";

/// Bytes that the service passes on without looking inside.
struct Payload {
    std::string bytes;
};

// From a client.

/// The first message. Only clients of one `application` meet in a lobby or a channel.
struct Hello {
    int protocol = ProtocolVersion;
    std::string application;
    static auto Fields(auto& m) { return std::tie(m.protocol, m.application); }
};
struct Heartbeat {};
struct JoinLobby {};
struct CreateRoom {
    std::string name;
    std::string nickName;
    int maxPlayers = 0;
    RoomProperties properties;
    static auto Fields(auto& m) { return std::tie(m.name, m.nickName, m.maxPlayers, m.properties); }
};
struct JoinRoom {
    std::string name;
    std::string nickName;
    static auto Fields(auto& m) { return std::tie(m.name, m.nickName); }
};
struct LeaveRoom {};
struct CreateObject {
    std::string templateName;
    static auto Fields(auto& m) { return std::tie(m.templateName); }
};
struct Call {
    int viewId = SceneViewId;
    std::string name;
    bool kept = false;
    Payload payload;
    static auto Fields(auto& m) { return std::tie(m.viewId, m.name, m.kept, m.payload); }
};
/// `nickName` is the name that the service puts on the lines that this connection sends to the channel.
struct Subscribe {
    std::string channel;
    std::string nickName;
    static auto Fields(auto& m) { return std::tie(m.channel, m.nickName); }
};
/// Only what was typed: the service adds the sender.
struct ChatLine {
    std::string text;
    static auto Fields(auto& m) { return std::tie(m.text); }
};

// Asked for by a client, then told to the others in the same words.

struct SetProperties {
    RoomProperties properties;
    static auto Fields(auto& m) { return std::tie(m.properties); }
};
struct SetOpen {
    bool open = false;
    static auto Fields(auto& m) { return std::tie(m.open); }
};
struct SetMaster {
    int member = NoMember;
    static auto Fields(auto& m) { return std::tie(m.member); }
};
struct LoadScene {
    std::string scene;
    static auto Fields(auto& m) { return std::tie(m.scene); }
};
struct Stream {
    int viewId = SceneViewId;
    std::string name;
    Payload payload;
    static auto Fields(auto& m) { return std::tie(m.viewId, m.name, m.payload); }
};

// From the service.

struct Welcome {};
/// Those that answer `JoinLobby` list every room between them, as many as the list takes; each later one holds the
/// changes since the one before.
struct RoomListUpdate {
    std::vector<RoomListing> changed;
    std::vector<std::string> removed;
    static auto Fields(auto& m) { return std::tie(m.changed, m.removed); }
};
struct Joined {
    Room room;
    int member = NoMember;
    bool created = false;
    static auto Fields(auto& m) { return std::tie(m.room, m.member, m.created); }
};
struct CreateRefused {
    ERefusal reason{};
    static auto Fields(auto& m) { return std::tie(m.reason); }
};
struct JoinRefused {
    ERefusal reason{};
    static auto Fields(auto& m) { return std::tie(m.reason); }
};
struct MemberJoined {
    RoomMember member;
    static auto Fields(auto& m) { return std::tie(m.member); }
};
struct MemberLeft {
    int member = NoMember;
    int master = NoMember;
    static auto Fields(auto& m) { return std::tie(m.member, m.master); }
};
struct ObjectCreated {
    NetworkObject object;
    static auto Fields(auto& m) { return std::tie(m.object); }
};
/// `fromMaster` lets a late joiner judge a kept call as the others did at the time.
struct StampedCall {
    int sender = NoMember;
    bool fromMaster = false;
    Call call;
    static auto Fields(auto& m) { return std::tie(m.sender, m.fromMaster, m.call); }
};

/// `sender` is the name under which the service knows the line's sender, unique among the channel's subscribers.
/// Nothing in `text` says who wrote it.
struct StampedChatLine {
    std::string sender;
    std::string text;
    static auto Fields(auto& m) { return std::tie(m.sender, m.text); }
};

/// The answer to a `Subscribe` that the service has taken; it hangs up on one that it has no room for.
struct Subscribed {};

using ToService = std::variant<Hello, Heartbeat, JoinLobby, CreateRoom, JoinRoom, LeaveRoom, SetProperties, SetOpen,
                               SetMaster, LoadScene, CreateObject, Call, Stream, Subscribe, ChatLine>;

using ToClient = std::variant<Welcome, Heartbeat, RoomListUpdate, Joined, CreateRefused, JoinRefused, MemberJoined,
                              MemberLeft, SetProperties, SetOpen, SetMaster, LoadScene, ObjectCreated, StampedCall,
                              Stream, StampedChatLine, Subscribed>;

} // namespace vc::wire
