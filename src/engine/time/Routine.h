#pragma once

// Timed routines: coroutines that the frame loop resumes.
//
//     Routine Blink() {
//         co_await WaitUntil([this] { return _ready; });
//         co_await WaitForSeconds(0.5f);
//         co_await OtherRoutine();
//     }
//
// A routine takes its arguments by value and is never a capturing lambda: both would dangle.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace vc {

/// Suspends a routine until a later frame in which its time has passed and its condition holds.
class Wait {
public:
    bool await_ready() const { return _condition && _condition(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> routine) {
        *routine.promise().suspension = {routine, this};
    }
    void await_resume() const {}

    bool IsOver() const;

protected:
    Wait(float seconds, bool unscaled, std::function<bool()> condition);

private:
    double _until;
    bool _unscaled;
    unsigned long long _frame;
    std::function<bool()> _condition;
};

struct NextFrame : Wait {
    NextFrame() : Wait(0, false, nullptr) {}
};

struct WaitForSeconds : Wait {
    explicit WaitForSeconds(float seconds) : Wait(seconds, false, nullptr) {}
};

/// Runs on while game time is frozen.
struct WaitForRealSeconds : Wait {
    explicit WaitForRealSeconds(float seconds) : Wait(seconds, true, nullptr) {}
};

/// Tests at once, and then in every frame.
struct WaitUntil : Wait {
    explicit WaitUntil(std::function<bool()> condition) : Wait(0, false, std::move(condition)) {}
};

/// Does nothing until it is given to `Component::StartRoutine` or awaited by another routine.
class [[nodiscard]] Routine {
public:
    /// Where a chain of routines that await each other stands.
    struct Suspension {
        std::coroutine_handle<> routine;
        const Wait* wait = nullptr;
    };

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) {
        _handle.promise().suspension = caller.promise().suspension;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    friend class RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

} // namespace vc
