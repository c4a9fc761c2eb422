#pragma once

#include "engine/Pending.h"

#include <set>
#include <string>

namespace vc {

/// The receiving end of push messaging. This one only keeps the list of topics: no message is ever delivered.
class PushClient {
public:
    Pending<bool> CheckAvailability() const { return Pending<bool>::Done(true); }

    void Subscribe(const std::string& topic) { _topics.insert(topic); }
    void Unsubscribe(const std::string& topic) { _topics.erase(topic); }
    const std::set<std::string>& Topics() const { return _topics; }

private:
    std::set<std::string> _topics;
};

} // namespace vc
