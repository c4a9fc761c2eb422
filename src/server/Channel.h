#pragma once

// A chat channel: whoever subscribes gets its latest lines, then every new one.

#include "server/Limits.h"
#include "server/Peer.h"

#include <deque>

namespace vc::server {

class Channel {
public:
    bool IsUnused() const { return _subscribers.empty(); }
    void Unsubscribe(Peer& peer) { std::erase(_subscribers, &peer); }

    void Subscribe(Peer& peer) {
        _subscribers.push_back(&peer);
        for (const auto& line : _history) peer.Send(line);
    }

    void Publish(const wire::ChatLine& line) {
        if (_history.size() == Limits::ChatHistory) _history.pop_front();
        _history.push_back(MakeFrame(line));
        for (auto* subscriber : _subscribers) subscriber->Send(_history.back());
    }

private:
    std::deque<Frame> _history;
    std::vector<Peer*> _subscribers;
};

} // namespace vc::server
