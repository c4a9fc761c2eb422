// Makes every clip of assets/Sounds/ from our own scores and by synthesis.

#include "sounds/Jingles.h"
#include "sounds/Music.h"
#include "sounds/Noises.h"
#include "sounds/Orchestra.h"

#include <fmt/core.h>

namespace vc {
namespace {

constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

Wave Perform(Orchestra& orchestra, const Jingle& jingle) {
    Score score;
    // Every line starts at beat 0, so they all play together.
    for (const Jingle::Line& line : jingle.lines) score.Add(line.instrument, line.notes, 0, line.velocity);
    // A tap is dry; a tune gets a little room.
    Wave wave = orchestra.Play(score, score.length < 0.5 ? 0 : 0.25);
    // Comes before TrimTail, which drops single samples and could otherwise leave half a stereo
    // frame.
    wave.MixDownToMono();
    wave.TrimTail();
    return wave;
}

// The notes that ring on after the score's end are laid over its beginning. Trimming would spoil
// the loop with a fade, so it is left out here.
Wave Loop(Orchestra& orchestra, const Score& score) {
    Wave wave = orchestra.Play(score, 0.45);
    wave.WrapAt(score.Seconds(score.length));
    return wave;
}

Wave Trimmed(Wave wave) {
    wave.TrimTail();
    return wave;
}

void MakeAll(const std::string& folder, const std::string& soundFont) {
    // Takes the wave by value and levels it just before saving. A silent wave throws, which ends
    // the whole run, but clips already written stay.
    const auto save = [&](std::string_view name, double level, Wave wave) {
        wave.Level(level);
        wave.SaveAsOgg(fmt::format("{}/{}.ogg", folder, name));
    };
    // Created once for all clips, so the sound font is loaded only once.
    Orchestra orchestra(soundFont);
    for (const Jingle& jingle : Jingles()) save(jingle.name, jingle.level, Perform(orchestra, jingle));
    for (const int variant : {1, 2, 3}) save(fmt::format("Firework{}", variant), -20, Trimmed(Firework(variant)));
    save("Flapper", -21, Trimmed(Flapper()));
    // Sea and Engine already loop by themselves, so they are neither wrapped nor trimmed.
    save("Sea", -22, Sea());
    save("Engine", -22, Engine());
    save("Birds", -22, Loop(orchestra, BirdSong()));
    save("MenuMusic", -17, Loop(orchestra, MenuMusic()));
    save("BoardMusic", -20, Loop(orchestra, BoardMusic()));
}

} // namespace
} // namespace vc

int main(int count, char** words) {
    if (count < 2 || count > 3) {
        fmt::print(stderr, "Usage: vellocarta-sounds FOLDER [SOUND_FONT]\n");
        // 2 stands for wrong usage, 1 for a failure while making the clips.
        return 2;
    }
    try {
        vc::MakeAll(words[1], count == 3 ? words[2] : vc::DefaultSoundFont);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
