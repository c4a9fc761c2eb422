#pragma once

#include <string>
#include <vector>

namespace vc {

/// The rewards that the player has won and the backend has not yet been seen to pay. They are stored, so that one
/// still owed when the game closes is paid in a later run. Each carries an id that goes with every request for it, by
/// which the backend pays it once however often it is asked.
class OwedRewards {
public:
    struct Reward {
        std::string Id;
        std::string Amount;
    };

    /// This run's, as `App().State<OwedRewards>()`.
    OwedRewards();

    /// Gives the new reward's id.
    std::string Owe(const std::string& amount);
    /// The oldest; null for none.
    const Reward* First() const;
    bool IsOwed(const std::string& id) const;
    void Settle(const std::string& id);

private:
    void Save() const;

    std::vector<Reward> _rewards;
};

} // namespace vc
