#pragma once

#include "engine/Component.h"

namespace vc {

/// Reports every use of the button, slider or drop-down that it sits on as `BtnPressed`.
class ClickSoundPlayer : public Component {
public:
    void Start() override;
};

} // namespace vc
