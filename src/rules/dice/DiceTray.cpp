/*
 * Plays a simulated throw with visible dice. Roll creates the throw and puts the dice at its
 * starting poses, FixedUpdate steps it and passes on the new poses, and Update draws the dice
 * between the last two. When the throw has a result, it is dropped and the callback gets the
 * faces.
 */
#include "rules/dice/DiceTray.h"

#include "core/Constants.h"
#include "core/bus/Messenger.h"
#include "rules/dice/Die.h"

namespace vc {

void DiceTray::Roll(const ThrowValues& values, const std::string& diceName, Reading onRead) {
    // Must come before the pair is replaced, or dice of another name would stay on screen.
    HideDice();
    _dice = PairNamed(diceName);
    _throw = std::make_unique<DiceThrow>(values);
    _onRead = std::move(onRead);
    for (int i = 0; i < DicePerThrow; ++i) {
        _dice[i]->Spawn(_throw->GetDie(i).Body().GetPose());
        _dice[i]->Show(0);
        _dice[i]->Enable();
    }
}

void DiceTray::HideDice() {
    _throw.reset();
    for (Die* die : _dice) die->Disable();
}

const DiceTray::Pair& DiceTray::PairNamed(const std::string& diceName) {
    Pair& pair = _loaded[diceName];
    // A pair that is already complete skips the loop, so each name is instantiated for its first
    // use only.
    while (pair.size() < DicePerThrow) {
        pair.push_back(App().Scenes().Instantiate("Dice/" + diceName, GameObject()).GetComponent<Die>());
        pair.back()->Disable();
    }
    return pair;
}

void DiceTray::FixedUpdate() {
    if (!_throw) return;
    const bool hit = _throw->Step() > 0;
    for (int i = 0; i < DicePerThrow; ++i) _dice[i]->Follow(_throw->GetDie(i).Body().GetPose());
    if (hit) Messenger::Notify(EMessage::DieHitExecuted, App().Rng().Range(1, Constants::DieSoundsNumber + 1));

    if (const std::optional<DiceFaces> faces = _throw->Result()) {
        for (const Die* die : _dice) die->Show(1);
        // The throw and the callback are both cleared before the call, so the callback finds
        // IsRolling false and can start another roll without losing it.
        _throw.reset();
        std::exchange(_onRead, nullptr)(*faces);
    }
}

void DiceTray::Update() {
    if (!_throw || !App().IsDrawn()) return;
    for (const Die* die : _dice) die->Show(App().Time().FixedStepShare());
}

} // namespace vc
