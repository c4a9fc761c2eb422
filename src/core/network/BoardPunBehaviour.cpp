/*
 * Ties a board component to the shared Network: it adds twins, sends requests through them, holds
 * calls back and streams values. The component owns its twins, while the network's call list
 * refers to them weakly.
 */
#include "core/network/BoardPunBehaviour.h"

#include "core/network/Network.h"
#include "core/network/NetworkView.h"

#include <stdexcept>

namespace vc {

bool BoardShortcuts::IsMasterClient() {
    return Network::Instance().client.IsMaster();
}

const NetworkView* BoardPunBehaviour::View() const {
    // The optional remembers a missing view too, so the lookup runs once; a view added after the
    // first call would not be seen.
    if (!_view) _view = GameObject().GetComponent<NetworkView>();
    return *_view;
}

int BoardPunBehaviour::ViewId() const {
    return View() ? View()->Id() : SceneViewId;
}

int BoardPunBehaviour::OwnerId() const {
    return View() ? View()->Owner() : CurrentRoom().master;
}

bool BoardPunBehaviour::IsMinePlayer() const {
    return IsMultiplayer() && OwnerId() == Net().LocalId();
}

void BoardPunBehaviour::Register(std::shared_ptr<const Twin> twin) {
    Network::Instance().calls.Add(twin);
    _twins.push_back(std::move(twin));
}

void BoardPunBehaviour::Send(const std::function<bool(const Twin&)>& isTwin, NetValues arguments) {
    if (!IsMultiplayer()) return;
    for (const auto& twin : _twins)
        if (isTwin(*twin)) return Network::Instance().calls.Request(twin, std::move(arguments));
    // Reached when no twin matches both the host's class and the method, so each requested method
    // needs AddTwin first.
    throw std::logic_error(TypeName(typeid(*this)) + " requests a twin that it has not added");
}

void BoardPunBehaviour::HoldCallsWhile(std::function<bool()> busy) {
    _holds.push_back(Network::Instance().HoldWhile(std::move(busy)));
}

void BoardPunBehaviour::Observe(std::string name, std::function<void(Stream&)> sync) {
    if (!IsMultiplayer()) return;
    // Braced, as clang 14 cannot yet build an aggregate from parentheses.
    _observed.push_back(std::make_shared<ObservedValues>(
        ObservedValues{.host = *this, .name = std::move(name), .sync = std::move(sync)}));
    Network::Instance().streams.Add(_observed.back());
}

} // namespace vc
