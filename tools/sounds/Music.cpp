/*
 * Builds the three long scores from chord tables and note strings. Arrange walks through the
 * verses: for each one Accompany writes bass, guitar and percussion bar by bar from a shared
 * Groove, and Score::Add then lays the tune over the same bars. Both start from the same beat,
 * which moves on by the length of the chords and not of the tune. Once every note is in place,
 * Loosen varies them slightly. BirdSong needs none of this and is a single line of notes.
 */
#include "sounds/Music.h"

#include <array>
#include <random>

namespace vc {
namespace {

using enum Instrument;

constexpr int BeatsPerBar = 4;

// Accompany takes only the first pitch of `root` and of `fifth`, so both must name a note. The
// notes of `shape` are strummed in the order written, here from low to high.
struct Chord {
    /// The bass's two notes, and the guitar's shape.
    std::string_view root, fifth, shape;
};
using Section = std::array<Chord, 8>;

// The fifth may lie below the root: F has its root at f2 and its fifth at c2.
constexpr Chord C{"c2", "g2", "g3+c4+e4"}, F{"f2", "c2", "a3+c4+f4"}, G{"g2", "d2", "g3+b3+d4"},
    G7{"g2", "d2", "g3+b3+f4"}, Am{"a2", "e2", "a3+c4+e4"}, Dm{"d2", "a2", "a3+d4+f4"}, Em{"e2", "b1", "g3+b3+e4"};
constexpr Chord Fmaj7{"f2", "c2", "a3+c4+e4"}, Dm7{"d2", "a2", "f3+a3+c4"}, Gm7{"g2", "d2", "f3+bb3+d4"},
    C9{"c2", "g2", "e3+bb3+d4"}, Am7{"a1", "e2", "g3+c4+e4"}, Bbmaj7{"bb1", "f2", "a3+d4+f4"},
    Csus{"c2", "g2", "f3+bb3+d4"};

/// When in a bar something is played, and for how long.
struct Hit {
    double beat, beats;
};

// `velocity` is the guitar's, and the others are set relative to it. At 62 the roots get 84, the
// fifths 74, the shaker 40 and the drums 50.
struct Groove {
    std::vector<Hit> strums, roots, fifths;
    /// One bar.
    std::string_view shaker, drums;
    int velocity;
};

void Accompany(Score& score, double start, const Section& section, const Groove& groove) {
    // In beats, not seconds: at 104 beats a minute it is about 10 milliseconds.
    constexpr double StringToString = 0.018;
    for (const Chord& chord : section) {
        for (const Hit& hit : groove.roots)
            score.notes.push_back(
                {Bass, Score::Pitches(chord.root)[0], start + hit.beat, hit.beats, groove.velocity + 22});
        for (const Hit& hit : groove.fifths)
            score.notes.push_back(
                {Bass, Score::Pitches(chord.fifth)[0], start + hit.beat, hit.beats, groove.velocity + 12});
        for (const Hit& hit : groove.strums) {
            double beat = start + hit.beat;
            // `beat` grows before each use, so three strings sound 0.018, 0.036 and 0.054 beats
            // after the hit.
            for (const int pitch : Score::Pitches(chord.shape))
                score.notes.push_back({NylonGuitar, pitch, beat += StringToString, hit.beats, groove.velocity});
        }
        // The beat that Add returns is ignored and `start` moves on by a fixed bar, so each
        // pattern must fill four beats itself. The calypso drums do: 1 + 0.5 + 1 + 0.5 + 0.5 +
        // 0.5.
        score.Add(Drums, groove.shaker, start, groove.velocity - 22);
        score.Add(Drums, groove.drums, start, groove.velocity - 12);
        start += BeatsPerBar;
    }
}

// Holds the chords by reference, so the Section must outlive the call to Arrange.
struct Verse {
    const Section& chords;
    Instrument lead;
    /// Empty for a verse in which only the accompaniment plays.
    std::string_view tune;
    int velocity;
};

/// No player hits two notes alike.
void Loosen(Score& score) {
    // With a fixed seed, the same score is loosened in the same way on every run.
    std::minstd_rand random(7);
    for (Note& note : score.notes) {
        // Adds -5 to 5. The cast comes before the subtraction because the random number is
        // unsigned and would wrap around below zero.
        note.velocity += static_cast<int>(random() % 11) - 5;
        // Notes are only ever delayed, by at most 0.015 beats. A note moved ahead of beat 0 would
        // have no valid frame.
        note.beat += static_cast<double>(random() % 16) / 1000;
    }
}

Score Arrange(double beatsPerMinute, const Groove& groove, std::initializer_list<Verse> verses) {
    Score score{.beatsPerMinute = beatsPerMinute};
    double start = 0;
    for (const Verse& verse : verses) {
        Accompany(score, start, verse.chords, groove);
        score.Add(verse.lead, verse.tune, start, verse.velocity);
        // A verse of eight chords takes 32 beats, even if its tune is shorter.
        start += BeatsPerBar * static_cast<double>(verse.chords.size());
    }
    // Replaces the length that Add has kept, because the loop is cut here and must end on a whole
    // bar. Six verses make 192 beats, which last about 110.8 seconds at 104 beats a minute.
    score.length = start;
    Loosen(score);
    return score;
}

} // namespace

Score MenuMusic() {
    // A Section needs all eight chords. With fewer it would still compile, but the rest would have
    // no root for Accompany to read.
    constexpr Section Harbour{C, F, G, C, Am, Dm, G7, C}, Hill{F, G, Em, Am, Dm, Em, F, G7};
    // Double spaces set off the bars for the eye, and parsing skips them. The first bar adds up to
    // 0.5 + 1 + 0.5 + 0.5 + 1 + 0.5 = 4 beats, where d5 takes its length from the e5 before it.
    constexpr auto HarbourTune =
        "e5:0.5 g5:1 e5:0.5 d5 c5:1 -:0.5  a4 c5:1 f5:0.5 e5:1 c5  d5:0.5 d5:1 b4:0.5 g4 b4 d5:1  e5:1.5 c5:1.5 -:1 "
        "e5:0.5 a5:1 e5:0.5 c5 e5:1 -:0.5  f5 e5:1 d5:0.5 a4:1 d5  b4:0.5 d5:1 f5:0.5 e5 d5 b4:1  c5:2 -:2";
    constexpr auto HarbourAnswer =
        "-:1 g4:0.5 c5 e5:1 g5  a5:1.5 f5:0.5 c5:2  -:1 b4:0.5 d5 g5:1 f5  e5:1.5 g5:0.5 e5:2 "
        "-:1 c5:0.5 e5 a5:1 g5  f5:1.5 d5:0.5 f5:2  g5:0.5 f5 d5:1 b4:0.5 a4 b4:1  c5:3 -:1";
    constexpr auto HillTune = "a5:1.5 g5:0.5 f5:1 c5  d5:1.5 e5:0.5 d5:2  g5:1.5 e5:0.5 b4:1 d5  c5:3 -:1 "
                              "d5:0.5 e5 f5:1 a5 f5  g5:1.5 e5:0.5 b4:2  a4:0.5 c5 f5:1 e5 c5  d5:2 -:2";
    const Groove calypso{.strums = {{0.5, 0.4}, {1.5, 0.4}, {2, 0.3}, {2.5, 0.4}, {3.5, 0.4}},
                         .roots = {{0, 1.4}, {3, 0.9}},
                         .fifths = {{1.5, 1.4}},
                         .shaker = "70:0.5 70 70 70 70 70 70 70",
                         .drums = "-:1 62:0.5 63:1 -:0.5 64 64",
                         .velocity = 62};
    return Arrange(104, calypso,
                   {{Harbour, SteelDrum, HarbourTune, 78},
                    {Harbour, Marimba, HarbourAnswer, 92},
                    {Hill, Flute, HillTune, 68},
                    {Harbour, Marimba, HarbourTune, 92},
                    {Hill, SteelDrum, HillTune, 74},
                    {Harbour, Kalimba, HarbourAnswer, 84}});
}

Score BoardMusic() {
    constexpr Section Promenade{Fmaj7, Dm7, Gm7, C9, Am7, Dm7, Gm7, Csus},
        Lagoon{Bbmaj7, Am7, Gm7, Fmaj7, Bbmaj7, Am7, Gm7, C9};
    constexpr auto PromenadeTune = "-:0.5 a4:1 c5:0.5 e5:2  d5:1.5 a4:2.5  -:0.5 bb4:1 d5:0.5 f5:2  e5:1.5 d5:0.5 g4:2 "
                                   "-:0.5 c5:1 e5:0.5 g5:2  f5:1.5 e5:0.5 d5:2  bb4:1.5 a4:0.5 g4:1 d5  c5:3 -:1";
    constexpr auto PromenadeEcho = "c5:3 a4:1  f4:2 -  d5:3 bb4:1  g4:2 -  e5:3 c5:1  a4:2 c5  bb4:1.5 d5:2.5  g4:2 -";
    constexpr auto LagoonTune = "d5:1.5 f5:0.5 a5:2  g5:1.5 e5:2.5  -:1 bb4:0.5 d5 f5:1 d5  c5:3 -:1 "
                                "f5:1.5 d5:0.5 a4:2  c5:1.5 e5:2.5  d5:1 bb4 a4:0.5 bb4:1.5  g4:3 -:1";
    const Groove sway{.strums = {{0, 0.9}, {1, 1.2}, {2.5, 1.2}},
                      .roots = {{0, 1.4}, {1.5, 0.4}},
                      .fifths = {{2, 1.8}},
                      .shaker = "69:1 69:0.5 69 69:1 69:0.5 69",
                      .drums = "-:1.5 37:1.5 37:1",
                      .velocity = 52};
    // Eight verses of 32 beats make 256, or about 179 seconds at this tempo.
    return Arrange(86, sway,
                   {{Promenade, Vibraphone, "", 0},
                    {Promenade, Vibraphone, PromenadeTune, 66},
                    {Lagoon, Flute, LagoonTune, 54},
                    {Promenade, ElectricPiano, PromenadeEcho, 62},
                    {Lagoon, Kalimba, "", 0},
                    {Promenade, Marimba, PromenadeTune, 78},
                    {Lagoon, JazzGuitar, LagoonTune, 60},
                    {Promenade, Clarinet, PromenadeEcho, 52}});
}

Score BirdSong() {
    // At this tempo a beat is a second, so the lengths below read as seconds.
    Score score{.beatsPerMinute = 60};
    // The closing rest counts towards the length: the last call ends at 26.1, but the loop lasts
    // 36 seconds.
    score.Add(Bird, "-:2 c4:0.8 -:5 e4:0.5 -:0.6 d4:0.7 -:8 a3:1.2 -:6 g4:0.4 -:0.4 f4:0.5 -:9.9", 0, 80);
    return score;
}

} // namespace vc
