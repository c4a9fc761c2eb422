#pragma once

#include <string_view>
#include <vector>

namespace vc {

/// General MIDI programs.
enum class Instrument {
    Piano = 0,
    HonkyTonk = 3,
    ElectricPiano = 4,
    Harpsichord = 6,
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    TubularBells = 14,
    Accordion = 21,
    Harmonica = 22,
    NylonGuitar = 24,
    SteelGuitar = 25,
    JazzGuitar = 26,
    RockGuitar = 29,
    Bass = 32,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    Choir = 52,
    Trumpet = 56,
    Trombone = 57,
    Tuba = 58,
    MutedTrumpet = 59,
    Horn = 60,
    Brass = 61,
    Saxophone = 65,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
    PanFlute = 75,
    Whistle = 78,
    Ocarina = 79,
    Square = 80,
    Saw = 81,
    Calliope = 82,
    WarmPad = 89,
    Crystal = 98,
    Kalimba = 108,
    SteelDrum = 114,
    Woodblock = 115,
    ReverseCymbal = 119,
    Seashore = 122,
    Bird = 123,
    Helicopter = 125,
    Applause = 126,
    /// Each note is another drum.
    Drums = 128,
};

struct Note {
    Instrument instrument;
    int pitch;
    double beat, beats;
    int velocity;
};

/// Notes for several instruments.
struct Score {
    /// Adds a line such as "c5:0.5 e5 -:1 c4+e4+g4:2", and returns the beat at which it ends. A note is a
    /// letter with "#" or "b" and an octave, or a MIDI number; "-" is a rest, "+" makes a chord, and a
    /// length in beats holds until the next one.
    double Add(Instrument instrument, std::string_view line, double beat = 0, int velocity = 96);
    static std::vector<int> Pitches(std::string_view chord);

    double Seconds(double beats) const { return beats * 60 / beatsPerMinute; }

    double beatsPerMinute = 120;
    /// Where the last line ends.
    double length = 0;
    std::vector<Note> notes;
};

} // namespace vc
