/*
 * The owner writes the token's local position and rotation to the stream. A receiver turns the
 * token at once, but lets Update move it to the new position over several frames.
 */
#include "online/board/NetPlayerSync.h"

namespace vc {
namespace {

// One glide takes 1/9 of a second, about 0.11 s.
constexpr float GlidesPerSecond = 9;

} // namespace

void NetPlayerSync::Awake() {
    Observe("Token", [this](Stream& stream) { Sync(stream); });
}

void NetPlayerSync::Sync(Stream& stream) {
    const Transform token = GetTransform();
    Vector3 position = token.LocalPosition();
    Quaternion rotation = token.LocalRotation();
    stream.Sync(position, rotation);
    if (stream.IsWriting()) return;

    // The glide starts from where the token is now, so a reading that arrives in the middle of one
    // causes no jump.
    _onUpdatePos = token.LocalPosition();
    _latestCorrectPos = position;
    _fraction = 0;
    token.SetLocalRotation(rotation);
}

void NetPlayerSync::Update() {
    // The fraction begins at 1 and only a reading resets it, so Update leaves the owner's token
    // alone.
    if (_fraction >= 1) return;
    _fraction += App().Time().Delta() * GlidesPerSecond;
    GetTransform().SetLocalPosition(Lerp(_onUpdatePos, _latestCorrectPos, _fraction));
}

} // namespace vc
