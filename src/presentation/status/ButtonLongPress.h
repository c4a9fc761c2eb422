#pragma once

#include "core/BaseBehaviour.h"

namespace vc {

/// Tells a tap on a button from a hold. A hold, or a press that leaves the button, ends without a click.
class ButtonLongPress : public Component {
public:
    void Awake() override;

    Event<> onClick, onLongPress;

private:
    static constexpr float HoldTime = 0.75f;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

    TaskHandle _hold;
};

} // namespace vc
