#pragma once

#include "engine/Component.h"

namespace vc {

/// The bangs of a firework: its `clips` in order, again and again after a random pause.
class Firework : public Component {
public:
    void Start() override;

private:
    Routine PlayClips(std::vector<std::string> clips);
};

} // namespace vc
