#pragma once

#include "core/BoardShortcuts.h"
#include "engine/Component.h"
#include "engine/time/Tween.h"

namespace vc {

/// Animates the current player's token. Online only the mover's device does; on the others, which see the token
/// through its stream, these operations do nothing and never complete.
class TokenTweens final : public Component, BoardShortcuts {
public:
    using Completion = Tweens::Completion;

    /// A hop: up to `apex` and down to `slot`, each in `seconds`.
    void Move(Vector3 apex, Vector3 slot, float seconds, Completion then);
    /// To a compass heading in degrees.
    void Rotate(float yaw);
    /// Flies to a point above `slot`, first rising straight up to that height if `moveUp`.
    void TeleportToLand(Vector3 slot, bool moveUp, Completion then);
    void EndTeleportMove(Vector3 slot, Completion then);
    void Stop();

private:
    void MoveTo(Vector3 point, float seconds, Completion then);
    void MoveForwardToLand(Vector3 point, Completion then);

    TaskHandle _move, _turn;
};

} // namespace vc
