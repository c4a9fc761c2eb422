/*
 * Keeps timed calls, routines and other tasks in one list per kind and steps them against the
 * application's clock. Start and Call put a task in its list through Add, Step runs those that
 * have not ended, and Sweep drops the rest. Cancelling only sets a task's ended flag, so it can be
 * done while Step walks the lists.
 */
#include "engine/time/Scheduler.h"

#include "engine/Component.h"

namespace vc {
namespace {

/// Frame times are floats, so a sum of them can fall a hair short of the wait that it should end.
constexpr double Tolerance = 1e-6;

double Now(bool unscaled) {
    return unscaled ? App().Time().UnscaledNow() : App().Time().Now();
}

class CallTask : public Task {
public:
    CallTask(const Component& owner, float delay, float interval, std::function<void()> call)
        : Task(EKind::Call, owner), _due(Now(false) + delay), _interval(interval), _call(std::move(call)) {}

    void Step() override {
        if (Now(false) + Tolerance < _due) return;
        // Set before the call, so that a cancel made inside it is not overwritten.
        ended = _interval <= 0;
        // Missed intervals are not made up one by one: due at 1.0 with an interval of 0.5 and run
        // at 3.0, it is next due at 3.0, not 1.5.
        _due = std::max(_due + _interval, Now(false));
        App().Guard(owner, _call);
    }

private:
    double _due;
    float _interval;
    std::function<void()> _call;
};

} // namespace

Wait::Wait(float seconds, bool unscaled, std::function<bool()> condition)
    : _until(Now(unscaled) + seconds), _unscaled(unscaled), _frame(App().Time().FrameCount()),
      _condition(std::move(condition)) {}

bool Wait::IsOver() const {
    // The frame test keeps even a wait of 0 seconds from ending in the frame that made it.
    return App().Time().FrameCount() > _frame && Now(_unscaled) + Tolerance >= _until && (!_condition || _condition());
}

class RoutineTask : public Task {
public:
    RoutineTask(const Component& owner, Routine routine) : Task(EKind::Routine, owner), _routine(std::move(routine)) {
        _suspension.routine = _routine._handle;
        // Routines awaited inside this one share the pointer, so Step resumes the innermost
        // directly. It points into this task, which therefore must not move.
        _routine._handle.promise().suspension = &_suspension;
    }

    void Step() override {
        bool goesOn = false;
        App().Guard(owner, [&] {
            if (!_suspension.wait || _suspension.wait->IsOver()) _suspension.routine.resume();
            goesOn = !_routine._handle.done();
            // Rethrows what a finished routine threw, so that it surfaces inside Guard.
            _routine.await_resume();
        });
        if (!goesOn) ended = true;
    }

private:
    Routine _routine;
    Routine::Suspension _suspension;
};

bool TaskHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->ended;
}

void TaskHandle::Cancel() {
    if (const auto task = _task.lock()) task->ended = true;
}

TaskHandle Scheduler::Start(const Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    TaskHandle handle = Add(task);
    if (!task->ended) task->Step();
    return handle;
}

TaskHandle Scheduler::Call(const Component& owner, float delay, float interval, std::function<void()> call) {
    return Add(std::make_shared<CallTask>(owner, delay, interval, std::move(call)));
}

TaskHandle Scheduler::Add(std::shared_ptr<Task> task) {
    // A task of a destroyed owner starts as ended: it never runs, and Sweep removes it.
    task->ended = task->owner->IsDestroyed();
    return TaskHandle(_tasks[static_cast<int>(task->kind)].emplace_back(std::move(task)));
}

void Scheduler::Cancel(const Component& owner, Task::EKind kind) {
    for (const auto& task : OfKind(kind))
        if (task->owner == &owner) task->ended = true;
}

void Scheduler::CancelAll(const Component& owner) {
    for (const auto kind : {Task::EKind::Call, Task::EKind::Routine, Task::EKind::Tween}) Cancel(owner, kind);
}

void Scheduler::Step() {
    // By index, because a task may add others. Those wait for the next frame, except that a tween which follows on
    // another takes up the rest of this one: else a chain of them would stumble at every link.
    for (Tasks& tasks : _tasks)
        for (std::size_t i = 0, count = tasks.size(); i < tasks.size(); ++i)
            if (!tasks[i]->ended && (i < count || tasks[i]->kind == Task::EKind::Tween)) tasks[i]->Step();
}

// Erasing shifts the lists that Step indexes, so no task may call this.
void Scheduler::Sweep() {
    for (Tasks& tasks : _tasks) std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

} // namespace vc
