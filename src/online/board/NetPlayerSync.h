#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

/// Streams a token's place from its owner, who animates it, to the others, where it glides after each reading.
class NetPlayerSync final : public BoardPunBehaviour {
public:
    void Awake() override;
    void Update() override;

private:
    void Sync(Stream& stream);

    Vector3 _latestCorrectPos, _onUpdatePos;
    float _fraction = 1;
};

} // namespace vc
