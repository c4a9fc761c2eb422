#pragma once

#include "core/BoardShortcuts.h"
#include "core/network/BasePunBehaviour.h"
#include "core/network/Stream.h"
#include "core/network/Twin.h"

namespace vc {

class NetworkView;
struct ObservedValues;

/// The base of the board's components whose state must agree on every device. Each change of that state is a
/// request with an execute twin:
///
///     void Awake() override {
///         AddTwin("BuyLandExecute", &Lands::BuyLandExecute, From::Mover).When([this](int id) { return CanBuy(id); });
///     }
///     void BuyLand(int id) { Request(&Lands::BuyLandExecute, id); }
class BoardPunBehaviour : public BasePunBehaviour, public BoardShortcuts {
public:
    using BoardShortcuts::Root;

    int ViewId() const;
    /// The member who made this object; the master for the scene's own objects.
    int OwnerId() const;
    /// Online, this client owns the object.
    bool IsMinePlayer() const;
    /// Online, the object is a player's token and this client owns it.
    bool IsLocalPlayer() const { return IsMinePlayer() && View(); }

protected:
    /// In `Awake`. The name travels; it is unique among the scene's own objects, or among the components of a token.
    template <class Host, class... Args>
    TwinOf<Host, Args...>& AddTwin(std::string name, void (Host::*twin)(Args...), Responsible sender) {
        const auto added = std::make_shared<TwinOf<Host, Args...>>(static_cast<Host&>(*this), std::move(name), twin,
                                                                   std::move(sender));
        Register(added);
        return *added;
    }

    /// On one device, runs the twin at once. Online, the responsible client sends it to every member, itself
    /// included, and the others do nothing; so make the request on every client alike, without asking who that is.
    template <class Host, class... Args>
    void Request(void (Host::*twin)(Args...), std::type_identity_t<Args>... arguments) {
        if (IsSinglePlayer()) return (static_cast<Host&>(*this).*twin)(arguments...);
        const auto isTwin = [twin](const Twin& other) {
            const auto* typed = dynamic_cast<const TwinOf<Host, Args...>*>(&other);
            return typed && typed->Is(twin);
        };
        Send(isTwin, {NetValue(std::in_place_type<std::decay_t<Args>>, arguments)...});
    }

    /// While `busy` holds, nothing that happens in the room is applied on this client: no call, no departure, no
    /// change of master. For what each client works out on its own clock and must finish before the next call, such as
    /// a throw of the dice. It must end by itself.
    void HoldCallsWhile(std::function<bool()> busy);

    /// Streams values from the object's owner to the others; see `Stream`. Does nothing on one device.
    void Observe(std::string name, std::function<void(Stream&)> sync);

private:
    const NetworkView* View() const;
    void Register(std::shared_ptr<const Twin> twin);
    void Send(const std::function<bool(const Twin&)>& isTwin, NetValues arguments);

    std::vector<std::shared_ptr<const Twin>> _twins;
    std::vector<std::shared_ptr<ObservedValues>> _observed;
    std::vector<Subscription> _holds;
    mutable std::optional<const NetworkView*> _view;
};

} // namespace vc
