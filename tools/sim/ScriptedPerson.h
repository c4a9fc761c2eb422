#pragma once

#include "sim/Hands.h"

namespace vc {

class GameWatcher;

/// Plays for everyone who sits at one device, by nothing but the controls that are visible and enabled. So a screen
/// that leaves a person without a way on shows as a stalled game.
class ScriptedPerson {
public:
    enum class ETemper {
        Sensible,
        /// Plays on, but buys, sells, bids and trades without a thought.
        Foolish,
        /// Also taps, often twice, on whatever is there, and presses Escape.
        Restless,
    };

    static ETemper DrawTemper(Random& random);
    ScriptedPerson(GameRig& rig, GameWatcher& watcher, std::uint64_t seed, ETemper temper)
        : _rig(rig), _watcher(watcher), _hands(rig), _random(seed), _temper(temper) {}

    /// Between frames of the board scene. It never runs a frame itself.
    void Act();
    /// The top window and what can be used in it.
    std::string DescribeScreen();

private:
    std::vector<Selectable> ReachableControls();
    float Inclination(const Selectable& control) const;
    /// An empty handle to do nothing.
    Selectable Choose(const std::vector<Selectable>& controls);
    void Use(const Selectable& control);
    void Fidget();
    bool Chance(float probability) { return _random.Range(0.0f, 1.0f) < probability; }

    GameRig& _rig;
    GameWatcher& _watcher;
    Hands _hands;
    Random _random;
    ETemper _temper;
};

} // namespace vc
