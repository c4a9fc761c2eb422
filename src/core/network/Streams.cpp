/*
 * Keeps shown values alike across a room. On the owning client a timer has the registered values
 * written out, and those that differ from the last sending go to the room; an arriving stream is
 * matched by view id and name and written into its object. One `sync` function serves both
 * directions, so it must visit its values in the same order each time.
 */
#include "core/network/Streams.h"

#include "core/network/BoardPunBehaviour.h"
#include "core/utils/DebugLog.h"
#include "platform/rooms/wire/Codec.h"

#include <algorithm>

namespace vc {
namespace {

/// Often enough for a hop of a token to keep its arc.
constexpr float SendPeriodSeconds = 1.0f / 15;

// A default `Stream` is in writing mode, so `sync` only copies values out and leaves the object as
// it was.
NetValues CurrentValues(const ObservedValues& observed) {
    Stream stream;
    observed.sync(stream);
    return stream.Values();
}

bool HaveSameTypes(const NetValues& a, const NetValues& b) {
    return std::ranges::equal(a, b, {}, &NetValue::index, &NetValue::index);
}

} // namespace

Streams::Streams(RoomClient& client)
    : _client(client), _reports(client.AddListener(*this)),
      _arrivals(client.OnStream.Subscribe([this](const wire::Stream& stream) { Read(stream); })) {}

void Streams::Add(const std::shared_ptr<ObservedValues>& observed) {
    std::erase_if(_observed, [](const auto& other) { return other.expired(); });
    _observed.push_back(observed);
}

void Streams::Update(float seconds) {
    _untilSend -= seconds;
    if (_untilSend > 0) return;
    // Restarts at the full period without making up lost time, so a long frame causes one sending,
    // not a burst.
    _untilSend = SendPeriodSeconds;
    SendChanged();
}

void Streams::SendChanged() {
    for (const auto& entry : _observed)
        if (const auto observed = entry.lock(); observed && observed->host.IsMinePlayer()) Write(*observed);
}

// Sends nothing itself: with `lastSent` emptied, the next `SendChanged` finds a difference and
// sends even unchanged values.
void Streams::SendAllAgain() {
    for (const auto& entry : _observed)
        if (const auto observed = entry.lock()) observed->lastSent.clear();
}

void Streams::Write(ObservedValues& observed) {
    auto values = CurrentValues(observed);
    if (values == observed.lastSent) return;
    _client.SendToRoom(wire::Stream{observed.host.ViewId(), observed.name, wire::EncodeValues(values)});
    observed.lastSent = std::move(values);
}

void Streams::Read(const wire::Stream& stream) {
    for (const auto& entry : _observed) {
        const auto observed = entry.lock();
        if (!observed || observed->name != stream.name || observed->host.ViewId() != stream.viewId) continue;

        auto values = wire::DecodeValues(stream.payload);
        // Checked before `sync` runs, since a wrong type or missing value would throw halfway,
        // with earlier values already overwritten.
        if (!values || !HaveSameTypes(*values, CurrentValues(*observed)))
            return DebugLog::Warning("Refused the stream " + observed->name + ": its values do not fit");
        Stream reading(std::move(*values));
        return observed->sync(reading);
    }
}

} // namespace vc
