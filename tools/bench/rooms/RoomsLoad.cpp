/*
 * Opens the clients' connections, sends calls at a fixed rate and measures how long they take to
 * reach the members of the sender's room. Against the server, EnterRooms must come before Run; the
 * relay needs neither greeting nor rooms. Run gives each share a thread that sends and reads for
 * its own clients only, so the threads need no locks, and adds up the results once all of them
 * have ended.
 */
#include "bench/rooms/RoomsLoad.h"

#include "bench/rooms/Sockets.h"
#include "platform/rooms/wire/Codec.h"
#include "platform/rooms/wire/RoomName.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <optional>

namespace vc::bench {
namespace {

constexpr std::string_view Upgrade =
    "GET / HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
    "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";
constexpr std::string_view CallName = "MoveTokenByStepsExecute";
// How long to wait for late messages once the sending time is over; what has not come by then
// counts as lost.
constexpr double DrainSeconds = 5;

/// A call's payload, and so the last bytes of its message.
struct Stamp {
    double sentAt;
    std::uint32_t member, sequence;
};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Write(int socket, std::string_view bytes) {
    Checked(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send");
}

void ReadInto(std::string& input, int socket) {
    char buffer[4096];
    const auto size = Checked(recv(socket, buffer, sizeof buffer, 0), "recv");
    if (size == 0) throw std::runtime_error("the server hung up");
    input.append(buffer, size);
}

// Every message here is shorter than 126 bytes, which keeps a frame's length in its second byte; a mask of zeros
// leaves the message as it is.
constexpr char BinaryFrame = '\x82', Masked = '\x80';
constexpr std::size_t MaskSize = 4;

// A message of 40 bytes goes out as 0x82, 0xA8, four zeros and then the message: 46 bytes.
void Send(int socket, const wire::ToService& request) {
    const auto message = wire::EncodeRequest(request);
    Write(socket, std::string{BinaryFrame, static_cast<char>(Masked | message.size()), 0, 0, 0, 0} + message);
}

// Takes the first whole frame off the input. Nothing changes while the frame is incomplete, so
// callers read more and ask again.
std::optional<std::string> TakeMessage(std::string& input) {
    if (input.size() < 2) return std::nullopt;
    // The relay returns the clients' own masked frames, where the message starts at byte 6; in an
    // unmasked frame it starts at byte 2.
    const std::size_t start = 2 + (input[1] & Masked ? MaskSize : 0), size = input[1] & ~Masked & 0xff;
    if (input.size() < start + size) return std::nullopt;
    auto message = input.substr(start, size);
    input.erase(0, start + size);
    return message;
}

} // namespace

RoomsLoad::RoomsLoad(unsigned short port, bool greets) : _clients(Clients), _shares(Threads) {
    constexpr int ClientsPerShare = Clients / Threads;
    static_assert(ClientsPerShare * Threads == Clients && ClientsPerShare % Members == 0, "a room is in one share");
    for (int index = 0; auto& share : _shares) {
        share.clients = std::span(_clients).subspan(index++ * ClientsPerShare, ClientsPerShare);
        share.poll = Checked(epoll_create1(0), "epoll_create1");
    }
    const auto address = Loopback(port);
    for (int index = 0; auto& share : _shares) {
        for (unsigned number = 0; auto& client : share.clients) {
            client.socket = Checked(socket(AF_INET, SOCK_STREAM, 0), "socket");
            // Forty clients share an address: clients 0 to 39 get host 2, and the last one, 3999,
            // gets 2 + 3999 / 4 / 10 = 101.
            const auto local = Loopback(0, FirstAddress + index++ / Members / RoomsPerAddress);
            Checked(bind(client.socket, reinterpret_cast<const sockaddr*>(&local), sizeof local), "bind");
            Checked(connect(client.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
            Watch(share.poll, client.socket, number++);
            if (greets) Greet(client);
        }
    }
}

/// As a real client does, before the next one connects: the server lets a machine keep only a few connections that
/// have not yet greeted it.
void RoomsLoad::Greet(Client& client) {
    Write(client.socket, Upgrade);
    while (!client.input.ends_with("\r\n\r\n")) ReadInto(client.input, client.socket);
    client.input.clear();
    Send(client.socket, wire::Hello{.application = "bench"});
    while (!TakeMessage(client.input)) ReadInto(client.input, client.socket);
}

RoomsLoad::~RoomsLoad() {
    for (const auto& client : _clients) close(client.socket);
    for (const auto& share : _shares) close(share.poll);
}

void RoomsLoad::EnterRooms() {
    // One member of every room at a time, so that the server has a thousand requests to work on at once.
    for (int member = 0; member < Members; ++member) {
        // Sends for all rooms before waiting for any. The second loop then holds back the next
        // member until each room has answered this one, so a room is created before anyone asks to
        // join it.
        for (int room = 0; room < Rooms; ++room) {
            auto& client = _clients[room * Members + member];
            const auto name = RoomName::Compose(std::to_string(room), RoomName::NoPassword);
            Send(client.socket,
                 member == 0 ? wire::ToService(wire::CreateRoom{name, "", Members}) : wire::JoinRoom{name});
        }
        for (int room = 0; room < Rooms; ++room) {
            auto& client = _clients[room * Members + member];
            while (!TakeMessage(client.input)) ReadInto(client.input, client.socket);
        }
    }
}

RoomsLoad::Result RoomsLoad::Run() {
    const double start = Now();
    std::vector<std::future<void>> threads;
    for (auto& share : _shares)
        threads.push_back(std::async(std::launch::async, [&share, start] { share.Run(start); }));
    for (auto& thread : threads) thread.get();

    Result result;
    std::vector<float> delays;
    for (const auto& share : _shares) {
        result.sent += share.result.sent;
        result.reordered += share.result.reordered;
        delays.insert(delays.end(), share.delays.begin(), share.delays.end());
    }
    // Each call should come back to all members, its sender included: 200,000 calls make 800,000
    // delays.
    result.lost = result.sent * Members - std::ssize(delays);
    // The members of a room must have seen its senders in the same order. Compared only when
    // nothing is lost, since a missing message changes the hash too.
    for (int number = 0; number < Clients && result.lost == 0; ++number)
        result.reordered += _clients[number].orderHash != _clients[number - number % Members].orderHash;
    std::ranges::sort(delays);
    if (!delays.empty()) result.p99Milliseconds = 1000 * delays[delays.size() * 99 / 100];
    return result;
}

void RoomsLoad::Share::Run(double start) {
    const long rate = RoomCount() * CallsPerRoomAndSecond, total = rate * Seconds;
    while (std::ssize(delays) < total * Members && Now() < start + Seconds + DrainSeconds) {
        // Goes by the clock and not by the answers, so a slow server does not lighten its own
        // load. With 250 rooms the rate is 5,000 a second: after 0.1 seconds 500 calls are due,
        // and any backlog is sent at once.
        const long due = std::min<long>(total, (Now() - start) * rate);
        while (result.sent < due) SendCall(result.sent++);
        ReadAll(1);
    }
}

void RoomsLoad::Share::SendCall(long number) {
    // Calls go round the rooms, and within a room round its members. With 250 rooms, call 1003
    // goes to room 3 with inRoom 4, so member 0 sends it with sequence 1.
    const long room = number % RoomCount(), inRoom = number / RoomCount();
    const Stamp stamp{Now(), static_cast<std::uint32_t>(inRoom % Members),
                      static_cast<std::uint32_t>(inRoom / Members)};
    Send(clients[room * Members + stamp.member].socket,
         wire::Call{.name = std::string(CallName), .payload = {{reinterpret_cast<const char*>(&stamp), sizeof stamp}}});
}

void RoomsLoad::Share::ReadAll(int waitMilliseconds) {
    epoll_event events[Rooms];
    const int count = epoll_wait(poll, events, std::size(events), waitMilliseconds);
    for (int i = 0; i < count; ++i) {
        auto& client = clients[events[i].data.u32];
        ReadInto(client.input, client.socket);
        while (const auto message = TakeMessage(client.input)) OnMessage(client, *message);
    }
}

void RoomsLoad::Share::OnMessage(Client& client, std::string_view message) {
    if (message.find(CallName) == message.npos) return;
    Stamp stamp;
    std::memcpy(&stamp, message.data() + message.size() - sizeof stamp, sizeof stamp);
    delays.push_back(static_cast<float>(Now() - stamp.sentAt));
    // The calls of each sender must arrive numbered 0, 1, 2 and so on. The remainder keeps the
    // index in range.
    result.reordered += stamp.sequence != client.nextFrom[stamp.member % Members]++;
    // The result depends on the order: senders 0 then 1 give 1, while 1 then 0 give 31.
    client.orderHash = client.orderHash * 31 + stamp.member;
}

} // namespace vc::bench
