#pragma once

#include "sounds/Score.h"
#include "sounds/Wave.h"

#include <fluidsynth.h>
#include <memory>

namespace vc {

/// Plays scores on the instruments of a sound font.
class Orchestra {
public:
    explicit Orchestra(const std::string& soundFont);

    /// In stereo, with the last notes ringing out.
    Wave Play(const Score& score, double reverb);

private:
    int Seat(Instrument instrument, std::vector<Instrument>& seated);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
    int _font;
};

} // namespace vc
