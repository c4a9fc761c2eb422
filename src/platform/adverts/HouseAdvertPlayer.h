#pragma once

#include "platform/adverts/AdvertPlayer.h"

namespace vc {

/// Plays a short advert of the game's own, which can be watched to its end or skipped.
class HouseAdvertPlayer : public AdvertPlayer {
public:
    static constexpr float Seconds = 9;

    bool IsReady(std::string_view) const override { return !_isPlaying; }
    Pending<EResult> Show(std::string_view placement) override;

private:
    bool _isPlaying = false;
};

} // namespace vc
