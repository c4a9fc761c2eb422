#pragma once

#include <set>
#include <string>
#include <vector>

namespace vc {

/// The rewards that the player has won and the backend has not yet been seen to pay. They are stored, so that one
/// still owed when the game closes is asked for in a later run. The backend cannot tell one request from another, so
/// a reward is asked for again only when nothing can have been paid for it.
class OwedRewards {
public:
    struct Reward {
        std::string Id;
        std::string Amount;
        /// A request for it has been sent, and its answer has not come yet.
        bool IsAsked = false;
    };

    enum class EOutcome { Paid, NotPaid, Unknown };

    /// This run's, as `App().State<OwedRewards>()`.
    OwedRewards();

    /// Gives the new reward's id.
    std::string Owe(const std::string& amount);
    /// The oldest; null for none.
    const Reward* First() const;
    /// Stored before the request goes, so that a game closed before its answer never asks for it again.
    void Ask(const std::string& id);
    /// Not paid, it is owed again; paid or perhaps paid, it is never asked for again.
    void Answer(const std::string& id, EOutcome outcome);
    bool IsOwed(const std::string& id) const;
    /// Asked for in this run, with an answer that did not tell whether it was paid.
    bool IsUnconfirmed(const std::string& id) const;

private:
    void Save() const;

    std::vector<Reward> _rewards;
    std::set<std::string> _unconfirmed;
};

} // namespace vc
