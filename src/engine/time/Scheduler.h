#pragma once

#include "engine/time/Routine.h"

#include <memory>
#include <vector>

namespace vc {

class Component;

/// Work that spans frames and ends with its owner: a routine, a delayed call or a tween.
class Task {
public:
    enum class EKind { Call, Routine, Tween };

    Task(EKind kind, const Component& owner) : kind(kind), owner(&owner) {}
    virtual ~Task() = default;
    virtual void Step() = 0;

    const EKind kind;
    const Component* const owner;
    bool ended = false;
};

/// Lets its holder end a task early. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    void Cancel();

private:
    std::weak_ptr<Task> _task;
};

/// Steps an application's tasks: first the delayed calls, then the routines, then the tweens, each
/// in the order in which they were made.
class Scheduler {
public:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    /// Runs the routine at once, up to its first wait.
    TaskHandle Start(const Component& owner, Routine routine);
    /// With an `interval` above 0 the call repeats.
    TaskHandle Call(const Component& owner, float delay, float interval, std::function<void()> call);
    TaskHandle Add(std::shared_ptr<Task> task);
    const Tasks& OfKind(Task::EKind kind) const { return _tasks[static_cast<int>(kind)]; }

    void Cancel(const Component& owner, Task::EKind kind);
    void CancelAll(const Component& owner);
    void Step();
    /// Frees the tasks that have ended.
    void Sweep();

private:
    Tasks _tasks[3];
};

} // namespace vc
