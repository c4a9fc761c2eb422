#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// A numeric keypad, whose object is switched on while it is open. The auction and the trade each have their own.
class Calculator : public BoardBehaviour {
public:
    /// `onConfirmed` gets the amount once, unless the keypad is closed without one.
    void Open(std::function<void(int)> onConfirmed) {
        _onConfirmed = std::move(onConfirmed);
        GameObject().SetActive(true);
    }
    void Confirm() {
        const auto onConfirmed = _onConfirmed;
        CloseWithoutBet();
        if (onConfirmed) onConfirmed(_value);
    }
    void CloseWithoutBet() {
        _onConfirmed = nullptr;
        GameObject().SetActive(false);
    }

    bool IsOpened() const { return _onConfirmed != nullptr; }
    void SetValue(int value) { _value = value; }

private:
    std::function<void(int)> _onConfirmed;
    int _value = 0;
};

} // namespace vc
