/*
 * Turns each frame's real seconds into scaled game time and into whole fixed steps, whose
 * remainder waits for later frames.
 */
#include "engine/time/Clock.h"

#include <cmath>

namespace vc {

int Clock::Advance(float seconds) {
    ++_frameCount;
    _unscaledDelta = seconds;
    _unscaledNow += seconds;
    _delta = seconds * _scale;
    _now += _delta;
    CountFrame(seconds);

    _fixedBacklog += _delta;
    const int steps = static_cast<int>(_fixedBacklog / FixedDelta);
    // A 0.04 s frame at scale 1 gives 2 steps and leaves about 0.0067 s.
    _fixedBacklog -= steps * static_cast<double>(FixedDelta);
    return steps;
}

void Clock::CountFrame(float seconds) {
    ++_sampleFrames;
    _sampleSeconds += seconds;
    if (_sampleSeconds < 1) return;
    _averageFrameRate = static_cast<int>(std::lround(static_cast<float>(_sampleFrames) / _sampleSeconds));
    _sampleFrames = 0;
    _sampleSeconds = 0;
}

} // namespace vc
