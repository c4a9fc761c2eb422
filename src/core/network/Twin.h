#pragma once

// An execute twin: the member function that changes shared game state, with the rules by which every client of a
// room judges a remote call of it. The rules read only shared state, so all clients judge alike.

#include "platform/rooms/wire/NetValue.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace vc {

class BoardPunBehaviour;

/// The client that is responsible for a call.
enum class From {
    Master,
    /// The owner of the object that the twin is on.
    Owner,
    /// The owner of the current player.
    Mover,
};

/// Or the owner of whichever object this gives at the moment (none: nobody).
using FromOwnerOf = std::function<const BoardPunBehaviour*()>;
using Responsible = std::variant<From, FromOwnerOf>;

class Twin {
public:
    Twin(const BoardPunBehaviour& host, std::string name, Responsible responsible)
        : host(host), name(std::move(name)), responsible(std::move(responsible)) {}
    virtual ~Twin() = default;

    /// The arguments have the twin's number and types, and pass its own check.
    virtual bool Accepts(const NetValues& arguments) const = 0;
    virtual void Run(const NetValues& arguments) const = 0;

    const BoardPunBehaviour& host;
    const std::string name;
    const Responsible responsible;
    bool orMaster = false;
    bool kept = false;
    bool anyTurn = false;
    bool outOfOrder = false;
};

template <class Host, class... Args> class TwinOf final : public Twin {
public:
    using Method = void (Host::*)(Args...);

    TwinOf(Host& host, std::string name, Method method, Responsible responsible)
        : Twin(host, std::move(name), std::move(responsible)), _host(host), _method(method) {}

    /// Online the twin runs only if this holds when the call's turn comes: ranges, and whether it is allowed now.
    TwinOf& When(std::function<bool(Args...)> check) {
        _check = std::move(check);
        return *this;
    }
    /// The master may send it too, when its timer runs out. Both send whatever they request.
    TwinOf& OrMaster() { return Set(orMaster); }
    /// The room keeps the call for members who join later.
    TwinOf& Kept() { return Set(kept); }
    /// The call still counts after the turn in which it was sent has passed. Others are then dropped.
    TwinOf& AnyTurn() { return Set(anyTurn); }
    /// The twin touches no game state, so it need not wait behind calls that are held.
    TwinOf& OutOfOrder() { return AnyTurn().Set(outOfOrder); }

    bool Is(Method method) const { return _method == method; }

    bool Accepts(const NetValues& arguments) const override {
        return Fit(arguments, Indices{}) && (!_check || Call(_check, arguments, Indices{}));
    }
    void Run(const NetValues& arguments) const override { Invoke(arguments, Indices{}); }

private:
    using Indices = std::index_sequence_for<Args...>;

    TwinOf& Set(bool& flag) {
        flag = true;
        return *this;
    }

    template <std::size_t... I> static bool Fit(const NetValues& arguments, std::index_sequence<I...>) {
        return arguments.size() == sizeof...(Args) && (std::holds_alternative<std::decay_t<Args>>(arguments[I]) && ...);
    }

    template <std::size_t... I>
    static auto Call(const auto& function, [[maybe_unused]] const NetValues& arguments, std::index_sequence<I...>) {
        return function(std::get<std::decay_t<Args>>(arguments[I])...);
    }

    // Not through `Call` with a lambda: GCC 12's UBSan loses the `this` that a lambda with a parameter pack captures,
    // and reports a null pointer (or crashes) on every call.
    template <std::size_t... I>
    void Invoke([[maybe_unused]] const NetValues& arguments, std::index_sequence<I...>) const {
        (_host.*_method)(std::get<std::decay_t<Args>>(arguments[I])...);
    }

    Host& _host;
    Method _method;
    std::function<bool(Args...)> _check;
};

} // namespace vc
