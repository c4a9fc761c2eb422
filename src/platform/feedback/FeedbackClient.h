#pragma once

#include "engine/Pending.h"
#include "engine/Picture.h"

namespace vc {

/// Posts feedback as JSON to the address of the settings.
class FeedbackClient {
public:
    struct Item {
        bool IsPositive = false;
        std::string Text;
        /// May be empty.
        std::string ScreenshotPng;
    };

    /// Whether the service took it.
    Pending<bool> Post(const Item& item);
    /// Whether the latest post that was awaited failed.
    bool HasNetworkError() const { return _hasNetworkError; }

    /// What the feedback is about.
    std::string TargetName() const;
    Pending<std::optional<Picture>> LoadTargetImage() const;

private:
    bool _hasNetworkError = false;
};

} // namespace vc
