#pragma once

#include "core/log/LogView.h"

namespace vc {

/// The panel of a `ChangeableMessageLog`: its ticker follows the log's cycling lines.
class ChangeableMessageLogView : public LogView {
public:
    void Awake() override;

private:
    Subscription _onChanged;
};

} // namespace vc
