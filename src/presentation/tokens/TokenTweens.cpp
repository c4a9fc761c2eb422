/*
 * Turns hops, flights and rotations into tweens on the current player's token. Movements of
 * several parts are chained: each part starts the next from its completion, and the last one runs
 * the caller's. Movement and rotation have separate handles, so a token can turn while it moves.
 */
#include "presentation/tokens/TokenTweens.h"

#include "players/BoardPlayer.h"

namespace vc {

void TokenTweens::Move(Vector3 apex, Vector3 slot, float seconds, Completion then) {
    CurPlayer().GameObject().Set("hopHeight", apex.y);
    MoveTo(apex, seconds, [=, this, then = std::move(then)] { MoveTo(slot, seconds, then); });
}

void TokenTweens::Rotate(float yaw) {
    if (!IsMoversDevice()) return;
    _turn.Cancel();
    // The yaw is negated because a compass heading and the angle about Up run in opposite
    // directions: heading 90 becomes -90.
    _turn =
        Tweens::Rotate(*this, CurPlayer().GetTransform(), Quaternion::AngleAxis(-yaw, Up), Constants::PlayerRotateTime);
}

void TokenTweens::TeleportToLand(Vector3 slot, bool moveUp, Completion then) {
    const float height =
        CurPlayer().InJail() ? Constants::PlayerMoveUpFromJailHightValue : Constants::PlayerMoveUpAdvanceToHightValue;
    CurPlayer().GameObject().Set("hopHeight", 0);
    const Vector3 above = slot + Up * height;
    if (!moveUp) return MoveForwardToLand(above, std::move(then));
    const Vector3 start = CurPlayer().Position();
    // The rise keeps the token's x and z and changes only its height, so the flight that follows
    // is level.
    MoveTo({start.x, above.y, start.z}, Constants::PlayerMoveUpToTopTime,
           [=, this] { MoveForwardToLand(above, then); });
}

void TokenTweens::EndTeleportMove(Vector3 slot, Completion then) {
    MoveTo(slot, Constants::PlayerMoveUpToTopTime, std::move(then));
}

void TokenTweens::Stop() {
    _move.Cancel();
    _turn.Cancel();
}

void TokenTweens::MoveTo(Vector3 point, float seconds, Completion then) {
    if (IsMoversDevice()) _move = Tweens::Move(*this, CurPlayer().GetTransform(), point, seconds, std::move(then));
}

void TokenTweens::MoveForwardToLand(Vector3 point, Completion then) {
    // The time grows with the distance, which keeps the speed the same on short and long legs.
    MoveTo(point, Distance(CurPlayer().Position(), point) * Constants::PlayerMoveToLandTimeByMeter, std::move(then));
}

} // namespace vc
