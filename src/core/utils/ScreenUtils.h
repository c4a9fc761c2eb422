#pragma once

// The screen, measured against the one that the interface is laid out for.

#include "core/Constants.h"
#include "engine/Application.h"

namespace vc::ScreenUtils {

inline float WidthResolution() {
    return App().ScreenSize().x;
}

inline float WidthTargetToRealRatio() {
    return Constants::TargetScreenWidthResoluton / WidthResolution();
}

} // namespace vc::ScreenUtils
