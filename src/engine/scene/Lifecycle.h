#pragma once

#include <memory>
#include <vector>

namespace vc {

class Application;
class Component;

/// Calls the components' hooks, each at its time and in its order.
class Lifecycle {
public:
    explicit Lifecycle(Application& application);
    ~Lifecycle();

    /// Wakes, enables or disables a component, as its flag and its object's now ask.
    void Sync(Component& component);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    void Doom(Component& component);
    std::vector<Component*> TakeDoomed();
    /// The component's last hooks, and the end of its tasks.
    void Retire(Component& component);
    /// Retires a component, but keeps its memory until the frame's end, since callers may be inside it.
    void Bury(std::unique_ptr<Component> component);
    void FreeBuried();

private:
    using List = std::vector<Component*>;
    template <class Hook, class IsWanted> void RunEach(List& list, Hook hook, IsWanted isWanted);

    Application& _application;
    List _toStart, _fixedUpdates, _updates, _lateUpdates, _doomed;
    std::vector<std::unique_ptr<Component>> _buried;
};

} // namespace vc
