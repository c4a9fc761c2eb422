/*
 * Carries messages between clients and the service as timed parcels in two queues per connection,
 * all on one simulated clock. The client holds an End and the line holds the Link behind it, which
 * the service knows as its peer. Nothing moves by itself: Advance sets the clock, hands due
 * parcels to the service, closes finished links and then lets the service's own time pass.
 */
#include "simnet/SimulatedNetwork.h"

#include <deque>

namespace vc {

class SimulatedLine::Link final : public server::Peer {
public:
    struct Parcel {
        double arrival;
        std::string bytes;
    };

    /// The client's end.
    class End final : public Connection {
    public:
        explicit End(std::shared_ptr<Link> link) : _link(std::move(link)) {}
        ~End() override { _link->abandoned = true; }

        void Send(std::string message) override { _link->Post(_link->toService, std::move(message)); }
        std::optional<std::string> Receive() override { return _link->Take(_link->toClient); }
        // What arrived before a hang-up can still be read; the client sees the end only once its
        // queue is empty. Cut empties the queues, so there it shows at once.
        bool IsClosed() const override { return _link->broken && _link->toClient.empty(); }

    private:
        std::shared_ptr<Link> _link;
    };

    explicit Link(SimulatedLine& line) : _line(line) {}

    void Send(const server::Frame& frame) override { Post(toClient, *frame); }
    void HangUp() override { broken = true; }

    void Post(std::deque<Parcel>& queue, std::string bytes) {
        if (!broken) queue.push_back({_line.NextArrival(), std::move(bytes)});
    }

    // Looks at the front only, which keeps the order: if jitter gives two parcels the arrivals
    // 0.30 and 0.25, the second waits until the first is taken.
    std::optional<std::string> Take(std::deque<Parcel>& queue) const {
        if (queue.empty() || std::max(queue.front().arrival, _line._stalledUntil) > _line._network._now)
            return std::nullopt;
        auto bytes = std::move(queue.front().bytes);
        queue.pop_front();
        return bytes;
    }

    std::deque<Parcel> toService, toClient;
    bool broken = false, abandoned = false;

private:
    SimulatedLine& _line;
};

std::unique_ptr<Connection> SimulatedLine::Dial() {
    const auto link = _links.emplace_back(std::make_shared<Link>(*this));
    // Set before Open, so anything the service sends while opening an unreachable link is dropped.
    link->broken = !reachable;
    _network._service.Open(*link, _address);
    return std::make_unique<Link::End>(link);
}

void SimulatedLine::Stall(double seconds) {
    _stalledUntil = _network._now + seconds;
}

void SimulatedLine::Cut() {
    for (const auto& link : _links) {
        link->broken = true;
        link->toService.clear();
        link->toClient.clear();
    }
}

double SimulatedLine::NextArrival() {
    return _network._now + delay + _network._random.Range(0.0f, jitter);
}

std::shared_ptr<SimulatedLine> SimulatedNetwork::AddLine() {
    return _lines.emplace_back(std::make_shared<SimulatedLine>(*this, "device " + std::to_string(_lines.size())));
}

void SimulatedNetwork::Advance(double seconds) {
    _now += seconds;
    for (const auto& line : _lines) {
        for (const auto& link : line->_links)
            while (const auto bytes = link->Take(link->toService)) _service.Receive(*link, *bytes);
        std::erase_if(line->_links, [this](const auto& link) {
            // A link whose client has gone is kept until its last messages have reached the
            // service. Close has to run before the erasure frees the peer.
            const bool over = link->broken || (link->abandoned && link->toService.empty());
            if (over) _service.Close(*link);
            return over;
        });
    }
    _service.Advance(seconds);
}

} // namespace vc
