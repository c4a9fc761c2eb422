#pragma once

#include "engine/Component.h"
#include "engine/scene/Controls.h"

namespace vc {

/// Cycles the text "TXT_Dots" below it through no dot, one, two and three, while it is shown.
class LoadingAnim : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CycleDots();

    Text _dots;
};

} // namespace vc
