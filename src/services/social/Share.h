#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Saves a screenshot of the board and offers it on the share sheet.
class Share : public BoardBehaviour {
public:
    void Awake() override;

    static void Execute();
};

} // namespace vc
