#pragma once

// A chat channel: whoever subscribes gets its latest lines, then every new one, each under its sender's name.

#include "server/Limits.h"
#include "server/Peer.h"

#include <algorithm>
#include <deque>
#include <set>

namespace vc::server {

class Channel {
public:
    bool IsUnused() const { return _subscribers.empty(); }

    void Unsubscribe(Peer& peer) {
        const auto found = std::ranges::find(_subscribers, &peer, &Subscriber::peer);
        if (found == _subscribers.end()) return;
        _heldNames.erase(found->name);
        _subscribers.erase(found);
    }

    /// Returns the name that the peer's lines go under: the one it asked for, or, while another subscriber holds that
    /// one, the same with the lowest number that sets it apart, so that no one's lines can pass for another's.
    std::string Subscribe(Peer& peer, const std::string& nickName) {
        std::string name = nickName;
        for (int number = 2; _heldNames.contains(name); ++number) name = nickName + " #" + std::to_string(number);
        _heldNames.insert(name);
        _subscribers.push_back({&peer, name});
        for (const auto& line : _history) peer.Send(line);
        return name;
    }

    void Publish(const std::string& sender, const std::string& text) {
        if (_history.size() == Limits::ChatHistory) _history.pop_front();
        _history.push_back(MakeFrame(wire::StampedChatLine{sender, text}));
        for (const auto& subscriber : _subscribers) subscriber.peer->Send(_history.back());
    }

private:
    struct Subscriber {
        Peer* peer;
        std::string name;
    };

    std::deque<Frame> _history;
    std::vector<Subscriber> _subscribers;
    std::set<std::string> _heldNames;
};

} // namespace vc::server
