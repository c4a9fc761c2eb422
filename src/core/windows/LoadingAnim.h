#pragma once

#include "engine/Component.h"

namespace vc {

/// Cycles the text "TXT_Dots" below it through no dot, one, two and three.
class LoadingAnim : public Component {
public:
    void Start() override;

private:
    Routine CycleDots();
};

} // namespace vc
