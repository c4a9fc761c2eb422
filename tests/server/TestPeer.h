/*
 * Stands in for a network connection in the server tests: requests go through the real encoding
 * into RoomService, and replies are stored as bytes. Construction opens the connection and greets
 * the service, and destruction closes it. The service must therefore outlive the peer.
 */
#pragma once

// A client that talks to the service's logic directly and keeps what it is told.

#include "server/RoomService.h"

namespace vc::server {

class TestPeer final : public Peer {
public:
    explicit TestPeer(RoomService& service, std::string application = "24", std::string address = "here")
        : opened(service.Open(*this, address)), _service(service) {
        Ask(wire::Hello{.application = std::move(application)});
    }
    ~TestPeer() { _service.Close(*this); }

    void Ask(const wire::ToService& request) { _service.Receive(*this, wire::EncodeRequest(request)); }
    void Create(std::string name, int seats = 4) { Ask(wire::CreateRoom{std::move(name), "nick", seats}); }
    void Join(std::string name) { Ask(wire::JoinRoom{std::move(name), "nick"}); }

    // Decodes all stored frames on each call and returns copies in order of arrival. A frame that
    // does not decode makes value() throw, which fails the test.
    template <class Message> std::vector<Message> Heard() const {
        std::vector<Message> matching;
        for (const auto& bytes : frames)
            if (const auto message = wire::DecodeReply(bytes).value(); std::holds_alternative<Message>(message))
                matching.push_back(std::get<Message>(message));
        return matching;
    }

    void Send(const Frame& frame) override { frames.push_back(*frame); }
    void HangUp() override { hungUp = true; }

    const bool opened;
    std::vector<std::string> frames;
    bool hungUp = false;

private:
    RoomService& _service;
};

} // namespace vc::server
