#pragma once

// Thousands of clients on one thread, which send calls to their rooms at a steady rate and check what comes back.
// They frame their messages by hand, so that the very same bytes can go through a relay that knows no WebSocket.

#include <cstdint>
#include <string>
#include <vector>

namespace vc::bench {

class RoomsLoad {
public:
    static constexpr int Rooms = 1000, Members = 4, Clients = Rooms * Members;
    static constexpr int CallsPerRoomAndSecond = 20, Seconds = 10;

    struct Result {
        long sent = 0, lost = 0, reordered = 0;
        double p99Milliseconds = 0;
    };

    /// Connects on loopback, the members of a room one after the other.
    explicit RoomsLoad(unsigned short port);
    ~RoomsLoad();

    void EnterRooms();
    Result Run();

private:
    struct Client {
        int socket = -1;
        std::string input;
        std::uint32_t nextFrom[Members] = {};
        std::uint64_t orderHash = 0;
    };

    void SendCall(long number);
    void ReadAll(int waitMilliseconds);
    void OnMessage(Client& client, std::string_view message);

    std::vector<Client> _clients;
    int _poll;
    std::vector<float> _delays;
    Result _result;
};

} // namespace vc::bench
