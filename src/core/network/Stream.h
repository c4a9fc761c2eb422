#pragma once

// Values that an object's owner keeps sending to the other members. One function serves both ends: `Sync` writes the
// value on the owner and overwrites it everywhere else.
//
// Only what is merely shown belongs here. A reading is as old as the link is slow, so streaming something that twins
// also change, such as money, would undo or repeat their changes.

#include "platform/rooms/wire/NetValue.h"

namespace vc {

class Stream {
public:
    Stream() = default;
    explicit Stream(NetValues received) : _values(std::move(received)), _writing(false) {}

    bool IsWriting() const { return _writing; }
    const NetValues& Values() const { return _values; }

    template <class... Ts> void Sync(Ts&... values) { (SyncOne(values), ...); }

private:
    template <class T> void SyncOne(T& value) {
        if (_writing)
            _values.emplace_back(value);
        else
            value = std::get<T>(_values.at(_next++));
    }

    NetValues _values;
    std::size_t _next = 0;
    bool _writing = true;
};

} // namespace vc
