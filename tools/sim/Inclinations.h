#pragma once

// How much a scripted person feels like using a control. The numbers are weights: they count only against each other.

#include "engine/scene/Controls.h"

namespace vc::Inclinations {

/// Of doing nothing for the moment.
inline constexpr float ToWait = 10;

/// What one who plays to win would think of the control, as the game stands.
float Sensible(const Selectable& control);
/// What a fool adds to that.
float Foolish(const Selectable& control);
/// The control would leave the game or spend real money.
bool IsForbidden(const Selectable& control);

bool IsBelow(SceneObject object, const SceneObject& ancestor);

} // namespace vc::Inclinations
