/*
 * Renders a Score to stereo samples with FluidSynth. Play seats each instrument on a channel,
 * turns every note into a cue to start and a cue to stop, and sorts the cues by frame. It then
 * alternates between writing the sound up to the next cue and sending that cue. All calls share
 * one synthesiser, so each begins by resetting it and seating the instruments afresh.
 */
#include "sounds/Orchestra.h"

#include <algorithm>
#include <stdexcept>

namespace vc {
namespace {

constexpr double RingingSeconds = 2.5;
/// A note ends just before the next, which may have the same pitch.
constexpr double Legato = 0.96;
constexpr int PanControl = 10, ReverbControl = 91, DrumBank = 128;

fluid_settings_t* MakeSettings() {
    fluid_settings_t* settings = new_fluid_settings();
    // Must match Wave::Rate, because Play counts the synthesiser's output in frames of a Wave.
    fluid_settings_setnum(settings, "synth.sample-rate", Wave::Rate);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.5);
    return settings;
}

struct Cue {
    std::size_t frame;
    int channel, pitch, velocity;
};

} // namespace

// The members are initialised in the order of their declaration, each from the one before, and
// destroyed in reverse, so the synthesiser goes before its settings. Both are also released if the
// font fails to load.
Orchestra::Orchestra(const std::string& soundFont)
    : _settings(MakeSettings(), delete_fluid_settings), _synth(new_fluid_synth(_settings.get()), delete_fluid_synth),
      _font(fluid_synth_sfload(_synth.get(), soundFont.c_str(), 1)) {
    if (_font == FLUID_FAILED) throw std::runtime_error("The sound font " + soundFont + " cannot be loaded");
}

/// The instrument's channel. Each new one sits a little to the other side.
int Orchestra::Seat(Instrument instrument, std::vector<Instrument>& seated) {
    // The position in `seated` is the channel. For a newcomer the search ends at the size, which
    // is the next free channel.
    const auto channel = static_cast<int>(std::find(seated.begin(), seated.end(), instrument) - seated.begin());
    if (channel < std::ssize(seated)) return channel;
    seated.push_back(instrument);
    const bool drums = instrument == Instrument::Drums;
    // Drums is 128, beyond the programs 0 to 127, so it selects program 0 of the drum bank
    // instead.
    fluid_synth_program_select(_synth.get(), channel, _font, drums ? DrumBank : 0,
                               drums ? 0 : static_cast<int>(instrument));
    // 64 is the centre. The first instrument sits there, odd channels at 46 and even ones at 78.
    fluid_synth_cc(_synth.get(), channel, PanControl, 64 + (channel == 0 ? 0 : channel % 2 ? -18 : 14));
    return channel;
}

Wave Orchestra::Play(const Score& score, double reverb) {
    fluid_synth_system_reset(_synth.get());
    std::vector<Instrument> seated;
    std::vector<Cue> cues;
    for (const Note& note : score.notes) {
        const int channel = Seat(note.instrument, seated);
        fluid_synth_cc(_synth.get(), channel, ReverbControl, static_cast<int>(127 * reverb));
        cues.push_back({Wave::Frames(score.Seconds(note.beat)), channel, note.pitch, note.velocity});
        // A velocity of 0 ends the note. One beat at 120 a minute starts its stop cue after 0.48
        // seconds instead of 0.5.
        cues.push_back({Wave::Frames(score.Seconds(note.beat + note.beats * Legato)), channel, note.pitch, 0});
    }
    // Stable, so that a note whose two cues fall on the same frame still starts before it stops.
    std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.frame < b.frame; });

    // Needs at least one note in the score.
    const std::size_t length = cues.back().frame + Wave::Frames(RingingSeconds);
    Wave wave{.channels = 2, .samples = std::vector<float>(2 * length)};
    std::size_t played = 0;
    // Frames must never go backwards, as the difference is unsigned; the sorting sees to that.
    // Left samples go to even places and right ones to odd places.
    const auto playUntil = [&](std::size_t frame) {
        float* into = wave.samples.data() + 2 * played;
        fluid_synth_write_float(_synth.get(), static_cast<int>(frame - played), into, 0, 2, into, 1, 2);
        played = frame;
    };
    for (const Cue& cue : cues) {
        playUntil(cue.frame);
        fluid_synth_noteon(_synth.get(), cue.channel, cue.pitch, cue.velocity);
    }
    playUntil(length);
    return wave;
}

} // namespace vc
