/*
 * Computes sounds sample by sample from sines and filtered noise, in one channel. Each function
 * hands Synthesise a formula of the time in seconds. The formulas with noise carry state from one
 * frame to the next, so the frames must be computed in order, and fixed seeds make every run
 * alike. The results may exceed full scale and need levelling before they are saved.
 */
#include "sounds/Noises.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vc {
namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

/// White noise through two low-pass stages.
class Noise {
public:
    explicit Noise(unsigned seed) : _random(seed) {}

    double White() { return 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1; }

    // The cutoff may change with every call, as only the two stages are remembered. At 500 hertz
    // `share` is about 0.09, so each stage moves 9% of the way to its input per frame.
    double Below(double hertz) {
        const double share = 1 - std::exp(-FullTurn * hertz / Wave::Rate);
        _first += share * (White() - _first);
        return _second += share * (_first - _second);
    }

private:
    std::minstd_rand _random;
    double _first = 0, _second = 0;
};

template <class Signal> Wave Synthesise(double seconds, Signal signal) {
    Wave wave;
    for (std::size_t frame = 0; frame < Wave::Frames(seconds); ++frame)
        wave.samples.push_back(static_cast<float>(signal(static_cast<double>(frame) / Wave::Rate)));
    return wave;
}

} // namespace

Wave Sea() {
    constexpr double Length = 24, Overlap = 2;
    Noise noise(1);
    Wave wave = Synthesise(Length + Overlap, [&](double t) {
        // Three and five whole turns fit into `Length`, so the swell at 24 seconds equals that at
        // 0. It stays between 0 and 1.
        const double swell =
            0.5 + 0.32 * std::sin(FullTurn * 3 * t / Length) + 0.18 * std::sin(FullTurn * 5 * t / Length + 1);
        // The last two seconds will lie over the first two. Square roots keep the power of the two
        // unrelated noises even: halfway, each has a factor of 0.71, and the squares add up to 1.
        const double crossFade = std::sqrt(std::min({t / Overlap, 1.0, (Length + Overlap - t) / Overlap}));
        return noise.Below(500 + 1500 * swell * swell) * (0.35 + swell) * crossFade;
    });
    wave.WrapAt(Length);
    return wave;
}

// Whole numbers of hertz only, so that one second loops.
Wave Engine() {
    return Synthesise(1, [](double t) {
        double hum = 0;
        for (int harmonic = 1; harmonic <= 8; ++harmonic)
            hum += std::sin(FullTurn * 66 * harmonic * t + harmonic) / std::pow(harmonic, 1.3);
        // Throbs between 0.4 and 1, once in every three cycles of the 66 hertz tone.
        return hum * (0.7 + 0.3 * std::sin(FullTurn * 22 * t));
    });
}

Wave Firework(int variant) {
    Noise boom(variant), sparks(variant + 10);
    double spark = 0;
    return Synthesise(2, [&](double t) {
        const double thump = std::sin(FullTurn * (48 + 9 * variant) * t) * std::exp(-9 * t);
        const double bang = 4 * boom.Below(300 + 2600 * std::exp(-14 * t)) * std::exp(-4.5 * t);
        // About 0.15% of the frames strike a spark, some 48 a second, starting after 0.28 seconds
        // for variant 1.
        const bool crackles = t > 0.2 + 0.08 * variant && sparks.White() > 0.997;
        // Between strikes a spark halves about every 46 frames, or 1.4 milliseconds.
        spark = crackles ? std::exp(-1.8 * t) : spark * 0.985;
        // The sound rises from zero within 1.25 milliseconds, so it does not start with a click.
        return (0.7 * thump + bang + spark * sparks.White()) * std::min(1.0, t * 800);
    });
}

Wave Flapper() {
    Noise noise(5);
    return Synthesise(0.9, [&](double t) {
        // The pitch slides down from 330 hertz, while the pop itself fades much faster.
        const double pop = std::sin(FullTurn * 330 * t * std::exp(-6 * t)) * std::exp(-45 * t);
        const double rustle =
            noise.Below(6000) * (std::exp(-60 * t) + 0.14 * std::exp(-4 * t) * (1 + std::sin(FullTurn * 19 * t)));
        return (pop + rustle) * std::min(1.0, t * 2000);
    });
}

} // namespace vc
