/*
 * Turns lines of text into notes. Add splits a line at white space and takes off the lengths,
 * Pitches splits chords, and PitchOf works out each MIDI number. Add only appends, so lines added
 * at the same beat sound together.
 */
#include "sounds/Score.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace vc {
namespace {

int PitchOf(const std::string& name) {
    if (std::isdigit(name.front())) return std::stoi(name);
    // From a to g, counted from c, where an octave begins: c4 is 12 * 5 + 0 = 60, and bb1 is 12 *
    // 2 + 11 - 1 = 34.
    constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};
    const int accidental = name.size() < 3 ? 0 : name[1] == '#' ? 1 : -1;
    return 12 * (name.back() - '0' + 1) + Semitones[name.front() - 'a'] + accidental;
}

} // namespace

std::vector<int> Score::Pitches(std::string_view chord) {
    std::vector<int> pitches;
    std::istringstream names{std::string(chord)};
    for (std::string name; std::getline(names, name, '+');)
        if (name != "-") pitches.push_back(PitchOf(name));
    return pitches;
}

double Score::Add(Instrument instrument, std::string_view line, double beat, int velocity) {
    std::istringstream words{std::string(line)};
    double beats = 1;
    for (std::string word; words >> word; beat += beats) {
        const std::size_t colon = word.find(':');
        if (colon != word.npos) beats = std::stod(word.substr(colon + 1));
        for (const int pitch : Pitches(word.substr(0, colon)))
            notes.push_back({instrument, pitch, beat, beats, velocity});
    }
    // A line that ends earlier than another does not shorten the score.
    length = std::max(length, beat);
    return beat;
}

} // namespace vc
