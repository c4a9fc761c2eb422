#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// A box on a square that can be tapped. Its object has the box's `size` and the square's `number`.
class Mark : public Component, BoardShortcuts {
public:
    /// Asks for a property's window and close-up, or names any other square in the log.
    void OnPointerClick() const;
};

} // namespace vc
