#pragma once

#include "core/BaseBehaviour.h"
#include "platform/analytics/Analytics.h"

namespace vc {

/// Reports each window that opens in its scene.
class AnalyticsManager : public BaseBehaviour {
public:
    static void SendEvent(const std::string& name, const Analytics::Parameters& parameters = {});

    void HandleOnAction(const GameEventArgs& e) override;
};

} // namespace vc
