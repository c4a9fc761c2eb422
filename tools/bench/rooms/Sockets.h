#pragma once

// The few system calls that the rooms benchmark makes, with their failures raised as errors.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace vc::bench {

template <class T> T Checked(T result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

/// 127.0.0.`host`: all of 127.0.0.0/8 leads to this machine.
inline sockaddr_in Loopback(unsigned short port, std::uint8_t host = 1) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK - 1 + host)}};
}

/// Sends without delay, and reports its input to `poll` under `number`.
inline void Watch(int poll, int socket, unsigned number) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    epoll_event event{.events = EPOLLIN, .data = {.u32 = number}};
    Checked(epoll_ctl(poll, EPOLL_CTL_ADD, socket, &event), "epoll_ctl");
}

} // namespace vc::bench
