#pragma once

// What draws the scenes.

namespace vc::Renderer {

/// Whether the processor stands in for a graphics card. It needs a display.
bool IsSoftware();

} // namespace vc::Renderer
