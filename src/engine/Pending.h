#pragma once

// The result of work that goes on beside the frame loop. A timed routine awaits it, so the result is handled inside a
// frame, and never by a component that has been destroyed in the meantime:
//
//     const HttpResponse response = co_await http.Send(request);

#include "engine/time/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace vc {

template <class T> class Pending {
public:
    /// `poll` gives the result once there is one.
    explicit Pending(std::function<std::optional<T>()> poll) : _poll(std::move(poll)) {}

    static Pending Done(T result) {
        return Pending([result = std::move(result)] { return result; });
    }

    bool IsDone() {
        if (!_result) _result = _poll();
        return _result.has_value();
    }

    /// Only once IsDone has answered true.
    const T& Result() const { return _result.value(); }

    /// The same work, with its result passed through `convert`.
    template <class Convert> auto Then(Convert convert) && {
        using Converted = std::invoke_result_t<Convert, const T&>;
        return Pending<Converted>([source = std::move(*this), convert]() mutable -> std::optional<Converted> {
            if (!source.IsDone()) return std::nullopt;
            return convert(source.Result());
        });
    }

private:
    std::function<std::optional<T>()> _poll;
    std::optional<T> _result;
};

template <class T> auto operator co_await(Pending<T> pending) {
    struct Arrival : WaitUntil {
        explicit Arrival(std::shared_ptr<Pending<T>> work) : WaitUntil([work] { return work->IsDone(); }), work(work) {}
        T await_resume() const { return work->Result(); }
        std::shared_ptr<Pending<T>> work;
    };
    return Arrival(std::make_shared<Pending<T>>(std::move(pending)));
}

/// The other end of a Pending, held by whoever does the work.
template <class T> class Promise {
public:
    void Keep(T result) const { *_result = std::move(result); }

    Pending<T> GetPending() const {
        return Pending<T>([result = _result] { return *result; });
    }

private:
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

} // namespace vc
