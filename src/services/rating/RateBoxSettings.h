#pragma once

#include "core/BaseBehaviour.h"

namespace vc {

/// Gives the rate prompt its texts in the active language, and puts the player's answer on the bus.
class RateBoxSettings : public BaseBehaviour {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

protected:
    explicit RateBoxSettings(const char* messageKey) : _messageKey(messageKey) {}

private:
    void Apply() const;

    const char* _messageKey;
    Subscription _onAnswered;
};

class MenuRateBoxSettings : public RateBoxSettings {
public:
    MenuRateBoxSettings() : RateBoxSettings("RateUsMenuMessage") {}
};

/// Also shows the prompt, shortly after this device has won a game.
class BoardRateBoxSettings : public RateBoxSettings {
public:
    BoardRateBoxSettings() : RateBoxSettings("RateUsBoardMessage") {}

    void HandleOnAction(const GameEventArgs& e) override;
};

} // namespace vc
