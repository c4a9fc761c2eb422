#pragma once

#include "core/BoardBehaviour.h"
#include "platform/analytics/Analytics.h"

namespace vc {

/// Reports a game's start, each loss and its end. Of the devices of an online game, only the master reports.
class AnalyticsMessenger : public BoardBehaviour {
public:
    void HandleOnAction(const GameEventArgs& e) override;

private:
    static void Send(const std::string& event, const Analytics::Parameters& more = {});
};

} // namespace vc
