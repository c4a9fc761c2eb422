// Loads a real server process with a thousand busy rooms, then a bare TCP relay with the same traffic to compare it to.

#include "bench/Benchmarks.h"

#include "bench/rooms/RoomsLoad.h"
#include "bench/rooms/Sockets.h"

#include <QProcess>

#include <sys/resource.h>

#include <fstream>
#include <future>

namespace vc {
namespace {

using namespace bench;

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

double PeakMegabytes(qint64 process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kilobytes = 0;
    // The value is the next word after its label, in kilobytes. A file that cannot be read gives
    // no words, so the result is then 0.
    for (std::string word; status >> word;)
        if (word == "VmHWM:") status >> kilobytes;
    return kilobytes / 1024;
}

/// The least that any server must do: copy what a client sends to the members of its room. Gives its CPU seconds.
double Relay(int listener) {
    const int poll = Checked(epoll_create1(0), "epoll_create1");
    std::vector<int> sockets;
    for (unsigned number = 0; number < RoomsLoad::Clients; ++number)
        Watch(poll, sockets.emplace_back(Checked(accept(listener, nullptr, nullptr), "accept")), number);

    // The thread's own clock, started once all clients are accepted: neither the accepting nor the
    // load's threads count.
    const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (epoll_event events[128];;) {
        const int count = epoll_wait(poll, events, std::size(events), -1);
        for (int i = 0; i < count; ++i) {
            char buffer[4096];
            // Sockets are numbered as they are accepted, which is the order in which RoomsLoad
            // connects them, room by room. Sender 10 is thus in the room of sockets 8 to 11, as 10
            // - 10 % 4 = 8.
            const auto sender = events[i].data.u32, first = sender - sender % RoomsLoad::Members;
            const auto size = recv(sockets[sender], buffer, sizeof buffer, 0);
            // The first client to close ends the relay; nothing else stops the loop.
            if (size <= 0) return CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
            for (int member = 0; member < RoomsLoad::Members; ++member)
                send(sockets[first + member], buffer, size, MSG_NOSIGNAL);
        }
    }
}

struct BareRelay {
    double cores, p99Milliseconds;
};

BareRelay RunBareRelay() {
    const int listener = Checked(socket(AF_INET, SOCK_STREAM, 0), "socket");
    auto address = Loopback(0);
    socklen_t size = sizeof address;
    Checked(bind(listener, reinterpret_cast<sockaddr*>(&address), size), "bind");
    Checked(listen(listener, SOMAXCONN), "listen");
    // Port 0 let the system choose, and the load needs the number it chose.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    auto cpuSeconds = std::async(std::launch::async, Relay, listener);
    // The load is a temporary, so its sockets close at the end of this statement, which makes
    // Relay return. Were it kept in a variable, get() below would wait for ever.
    const auto result = RoomsLoad(ntohs(address.sin_port), false).Run();
    return {cpuSeconds.get() / RoomsLoad::Seconds, result.p99Milliseconds};
}

unsigned short StartServer(QProcess& server) {
    server.start(SERVER_PROGRAM, {"--listen", "127.0.0.1:0"});
    if (!server.waitForReadyRead()) throw std::runtime_error("vellocarta-server did not start");
    // The port is whatever follows the last colon of the first line printed.
    return server.readLine().trimmed().split(':').back().toUShort();
}

void AllowFileDescriptors(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, count);
    Checked(setrlimit(RLIMIT_NOFILE, &limit), "the limit on open files is too low");
}

} // namespace

Figures BenchRooms() {
    // In the relay's run both ends of 4,000 connections are in this process, hence 8,000
    // descriptors and 100 to spare. Raised before the server starts, which inherits the limit.
    AllowFileDescriptors(2 * RoomsLoad::Clients + 100);
    QProcess server;
    auto load = std::make_optional<RoomsLoad>(StartServer(server), true);
    load->EnterRooms();

    clockid_t serverClock{};
    clock_getcpuclockid(server.processId(), &serverClock);
    // Taken once the rooms are full, so that handshakes and joins are not charged to the calls.
    const double before = CpuSeconds(serverClock);
    const auto result = load->Run();
    const double cores = (CpuSeconds(serverClock) - before) / RoomsLoad::Seconds;
    // Read while the server still runs, as its entry in /proc goes with it.
    const double megabytes = PeakMegabytes(server.processId());
    load.reset();
    server.terminate();
    server.waitForFinished();

    const BareRelay bare = RunBareRelay();
    return {{"clients", RoomsLoad::Clients},
            {"sent", result.sent},
            {"lost", result.lost},
            {"reordered", result.reordered},
            {"p99_ms", result.p99Milliseconds},
            {"server_cpu_cores", cores},
            {"server_mb", megabytes},
            {"bare_cpu_cores", bare.cores},
            {"bare_p99_ms", bare.p99Milliseconds}};
}

} // namespace vc
