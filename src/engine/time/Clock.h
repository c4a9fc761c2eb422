#pragma once

#include <cstdint>

namespace vc {

/// An application's time, which only its frames advance. Game time is real time times the scale.
class Clock {
public:
    static constexpr float FixedDelta = 1.0f / 60;

    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }
    /// How far game time has run past the latest fixed step, as a share of one.
    float FixedStepShare() const { return static_cast<float>(_fixedBacklog / FixedDelta); }
    std::uint64_t FrameCount() const { return _frameCount; }
    /// Frames a second over the last full second; 0 until there is one.
    int AverageFrameRate() const { return _averageFrameRate; }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    /// The frame cap; 0 for none.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    /// Begins a frame, and returns how many fixed steps fall into it.
    int Advance(float seconds);

private:
    void CountFrame(float seconds);

    float _delta = 0, _unscaledDelta = 0, _scale = 1;
    double _now = 0, _unscaledNow = 0, _fixedBacklog = 0;
    std::uint64_t _frameCount = 0;
    int _targetFrameRate = 0, _averageFrameRate = 0, _sampleFrames = 0;
    float _sampleSeconds = 0;
};

} // namespace vc
