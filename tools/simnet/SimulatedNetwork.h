#pragma once

// The real service logic in this process, reached over simulated lines that can be slow, stall or break.

#include "engine/Random.h"
#include "platform/rooms/Connection.h"
#include "server/RoomService.h"

namespace vc {

class SimulatedNetwork;

/// One device's way to the service, for all its connections. Like TCP, it delays but never reorders.
class SimulatedLine final : public Dialer {
public:
    SimulatedLine(SimulatedNetwork& network, std::string address) : _network(network), _address(std::move(address)) {}

    std::unique_ptr<Connection> Dial() override;

    /// Nothing gets through for this long; then everything does.
    void Stall(double seconds);
    /// Breaks every connection, losing what is on its way. Both ends notice.
    void Cut();

    /// Seconds, each way.
    float delay = 0, jitter = 0;
    bool reachable = true;

private:
    friend class SimulatedNetwork;
    class Link;

    double NextArrival();

    SimulatedNetwork& _network;
    std::string _address;
    double _stalledUntil = 0;
    std::vector<std::shared_ptr<Link>> _links;
};

class SimulatedNetwork {
public:
    explicit SimulatedNetwork(std::uint64_t seed = 0) : _random(seed) {}

    /// The line may be kept for longer than the network, but not used.
    std::shared_ptr<SimulatedLine> AddLine();
    void Advance(double seconds);

private:
    friend class SimulatedLine;

    server::RoomService _service;
    Random _random;
    double _now = 0;
    std::vector<std::shared_ptr<SimulatedLine>> _lines;
};

} // namespace vc
