#pragma once

#include "engine/Pending.h"

#include <string_view>

namespace vc {

/// The video advert service. Game time stands still while an advert plays.
class AdvertPlayer {
public:
    enum class EResult { Finished, Skipped, Failed };

    static constexpr std::string_view Interstitial = "video";
    static constexpr std::string_view Rewarded = "rewardedVideo";

    virtual ~AdvertPlayer() = default;

    virtual bool IsReady(std::string_view placement) const = 0;
    virtual Pending<EResult> Show(std::string_view placement) = 0;
};

} // namespace vc
