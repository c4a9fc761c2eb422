#pragma once

// A budget that fills up at a steady rate to a ceiling: the measure of every rate limit.

#include <algorithm>

namespace vc::server {

class Allowance {
public:
    Allowance(double perSecond, double burst) : _perSecond(perSecond), _burst(burst), _left(burst) {}

    bool Has(double amount) const { return _left >= amount; }
    bool IsFull() const { return _left >= _burst; }
    void Refill(double seconds) { _left = std::min(_burst, _left + seconds * _perSecond); }

    bool Spend(double amount) {
        if (!Has(amount)) return false;
        _left -= amount;
        return true;
    }

private:
    double _perSecond, _burst, _left;
};

} // namespace vc::server
