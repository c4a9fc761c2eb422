#pragma once

// A list of handlers that are called in the order in which they subscribed.

#include <functional>
#include <memory>
#include <vector>

namespace vc {

/// Keeps a handler subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    struct Link {
        bool listed = true;
        bool ownerAlive = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription other) {
        std::swap(_link, other._link);
        return *this;
    }
    ~Subscription() {
        if (_link) *_link = {.listed = false, .ownerAlive = false};
    }

    /// Leaves from the next raise on; a raise under way still calls the handler.
    void Cancel() {
        if (_link) _link->listed = false;
    }
    explicit operator bool() const { return _link && _link->listed; }

private:
    std::shared_ptr<Link> _link;
};

template <class... Args> class Event {
public:
    Subscription Subscribe(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>(Subscription::Link{}, std::move(handler));
        auto slots = std::make_shared<Slots>();
        for (const auto& existing : *_slots)
            if (existing->listed) slots->push_back(existing);
        slots->push_back(slot);
        _slots = std::move(slots);
        return Subscription(std::move(slot));
    }

    /// Calls the handlers as they stood when the raise began. An error ends the raise and travels on.
    void Raise(Args... args) {
        if (HasCancelled()) DropCancelled();
        const auto slots = _slots;
        for (const auto& slot : *slots)
            if (slot->ownerAlive) slot->handler(args...);
    }

    bool HasSubscribers() const {
        for (const auto& slot : *_slots)
            if (slot->listed) return true;
        return false;
    }

    void Clear() {
        for (const auto& slot : *_slots) slot->listed = false;
    }

private:
    struct Slot : Subscription::Link {
        Slot(Link link, std::function<void(Args...)> call) : Link(link), handler(std::move(call)) {}
        std::function<void(Args...)> handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    bool HasCancelled() const {
        for (const auto& slot : *_slots)
            if (!slot->listed) return true;
        return false;
    }

    void DropCancelled() {
        auto slots = std::make_shared<Slots>(*_slots);
        std::erase_if(*slots, [](const auto& slot) { return !slot->listed; });
        _slots = std::move(slots);
    }

    // Replaced, never changed, so that a raise under way keeps its own list.
    std::shared_ptr<const Slots> _slots = std::make_shared<Slots>();
};

} // namespace vc
