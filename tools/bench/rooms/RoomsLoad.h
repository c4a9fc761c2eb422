#pragma once

// Thousands of clients, which send calls to their rooms at a steady rate and check what comes back. They frame their
// messages by hand, so that the very same bytes can go through a relay that knows no WebSocket.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vc::bench {

class RoomsLoad {
public:
    static constexpr int Rooms = 1000, Members = 4, Clients = Rooms * Members;
    static constexpr int CallsPerRoomAndSecond = 20, Seconds = 10;
    /// The rooms are split among this many threads, each with its own clients: one thread that reads 800,000
    /// messages falls behind by tens of milliseconds, which would be measured as the server's delay.
    static constexpr int Threads = 4;
    /// Real players come from many machines, and the server gives each only a share. Those of a room come from one
    /// address here, from 127.0.0.2 on.
    static constexpr int RoomsPerAddress = 10, FirstAddress = 2;

    struct Result {
        long sent = 0, lost = 0, reordered = 0;
        double p99Milliseconds = 0;
    };

    /// Connects on loopback, the members of a room one after the other, a few rooms to an address.
    /// `greets` for the server: each client then does the WebSocket handshake and says Hello as it connects.
    RoomsLoad(unsigned short port, bool greets);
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
    static void Greet(Client& client);

    /// The rooms of one thread, and what it saw of them.
    struct Share {
        std::span<Client> clients;
        int poll = -1;
        std::vector<float> delays;
        Result result;

        long RoomCount() const { return std::ssize(clients) / Members; }
        void Run(double start);
        void SendCall(long number);
        void ReadAll(int waitMilliseconds);
        void OnMessage(Client& client, std::string_view message);
    };

    std::vector<Client> _clients;
    std::vector<Share> _shares;
};

} // namespace vc::bench
