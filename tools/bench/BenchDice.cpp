// Throws the game's dice many times: are they fair, do they all come to rest, and does every device read the same?

#include "bench/Benchmarks.h"
#include "harness/GameRig.h"
#include "rules/dice/DiceTray.h"
#include "rules/dice/RollDiceManager.h"

#include <algorithm>

namespace vc {
namespace {

constexpr int Throws = 30'000;
constexpr float FrameRates[] = {20, 40, 144};
constexpr int StepsAfterReading = 120;

struct Outcome {
    DiceFaces faces;
    float seconds;
    bool unsettled, misread;
};

/// Outside any scene, and on for a while after the reading.
Outcome Simulate(const ThrowValues& values) {
    DiceThrow dice(values);
    int steps = 0;
    // Has no limit of its own and relies on each throw reaching a result.
    for (; !dice.Result(); ++steps) dice.Step();
    const bool settled = dice.IsSettled();
    for (int i = 0; i < StepsAfterReading; ++i) dice.Step();
    // The time is simulated, steps times the fixed step, not what the computer needed. `misread`
    // compares the result with the faces after 120 further steps, so dice that tip over late are
    // caught.
    return {*dice.Result(), static_cast<float>(steps) * Clock::FixedDelta, !settled, dice.Faces() != *dice.Result()};
}

// Plays the same throw through the tray in frames of 1 / `frameRate` seconds. The callback may
// write to a local, since the loop runs until the tray is done.
DiceFaces RollInTray(GameRig& game, DiceTray& tray, const ThrowValues& values, float frameRate) {
    DiceFaces read{};
    tray.Roll(values, RollDiceManager::BASE_DICE, [&read](DiceFaces faces) { read = faces; });
    while (tray.IsRolling()) game.Frame(1 / frameRate);
    return read;
}

// Pearson's statistic, 0 for perfectly even counts. With two dice a throw, 30,000 throws make
// 10,000 expected per face, and a face seen 10,100 times adds 100 * 100 / 10,000 = 1. With five
// degrees of freedom, fair dice exceed about 11 in one run of twenty.
double ChiSquare(const std::array<int, 6>& counts) {
    constexpr double Expected = Throws * DicePerThrow / 6.0;
    double sum = 0;
    for (const int count : counts) sum += (count - Expected) * (count - Expected) / Expected;
    return sum;
}

} // namespace

Figures BenchDice() {
    GameRig game({.scene = ""});
    DiceTray& tray = App().Overlay().AddComponent<DiceTray>();
    Random random(1);
    std::array<int, 6> faces{};
    std::vector<float> seconds;
    int doubles = 0, unsettled = 0, misread = 0, differing = 0;
    for (int i = 0; i < Throws; ++i) {
        const ThrowValues values = CalcRollValues(random.Range(0.2f, 1.0f), random);
        const Outcome outcome = Simulate(values);
        for (const int face : outcome.faces) ++faces[face - 1];
        seconds.push_back(outcome.seconds);
        doubles += outcome.faces[0] == outcome.faces[1];
        unsettled += outcome.unsettled;
        misread += outcome.misread;
        // Stops at the first rate that disagrees, so a throw counts once at most.
        differing += std::any_of(std::begin(FrameRates), std::end(FrameRates),
                                 [&](float rate) { return RollInTray(game, tray, values, rate) != outcome.faces; });
    }
    if (!game.Errors().empty()) throw std::runtime_error(game.Errors().front());
    std::sort(seconds.begin(), seconds.end());
    // The median is the sorted entry 15,000, the upper of the two middle ones.
    return {{"throws", Throws},
            {"faces", faces},
            {"doubles", doubles},
            {"unsettled", unsettled},
            {"misread", misread},
            {"differing", differing},
            {"chi_square", ChiSquare(faces)},
            {"median_seconds", std::round(seconds[Throws / 2] * 10.0) / 10},
            {"longest_seconds", std::round(seconds.back() * 10.0) / 10}};
}

} // namespace vc
