#pragma once

// What a client knows about rooms: the entries of the lobby's list, and the room that it is in.

#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace vc {

/// Members are numbered from 1 in the order in which they entered; a number is never used again.
inline constexpr int NoMember = 0;
/// The view that all of a scene's own managers share. It belongs to whoever is master.
inline constexpr int SceneViewId = 0;

using RoomProperties = std::map<std::string, std::variant<int, bool>>;

enum class ERefusal {
    NameTaken,
    NoSuchRoom,
    WrongPassword,
    TooManyAttempts,
    RoomFull,
    RoomClosed,
    ServiceFull,
    Last = ServiceFull
};

struct RoomListing {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool open = true;

    bool operator==(const RoomListing&) const = default;
    static auto Fields(auto& m) { return std::tie(m.name, m.playerCount, m.maxPlayers, m.open); }
};

struct RoomMember {
    int id = NoMember;
    std::string nickName;

    static auto Fields(auto& m) { return std::tie(m.id, m.nickName); }
};

/// An object that a member made on every client of the room.
struct NetworkObject {
    int viewId = SceneViewId;
    int owner = NoMember;
    std::string templateName;

    static auto Fields(auto& m) { return std::tie(m.viewId, m.owner, m.templateName); }
};

struct Room {
    std::string name;
    int maxPlayers = 0;
    bool open = true;
    int master = NoMember;
    /// In the order of their ids.
    std::vector<RoomMember> members;
    RoomProperties properties;

    int PlayerCount() const { return static_cast<int>(members.size()); }
    const RoomMember* FindMember(int id) const;

    /// `fallback` when the property is absent or of another type: a peer may have written anything.
    template <class T> T Property(const std::string& key, T fallback) const {
        const auto found = properties.find(key);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    static auto Fields(auto& m) { return std::tie(m.name, m.maxPlayers, m.open, m.master, m.members, m.properties); }
};

} // namespace vc
