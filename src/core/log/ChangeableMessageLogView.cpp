/*
 * Shows the log's cycling lines in the ticker. LogView::Awake must run first, as it finds the log
 * and the text.
 */
#include "core/log/ChangeableMessageLogView.h"

#include "core/log/ChangeableMessageLog.h"

namespace vc {

void ChangeableMessageLogView::Awake() {
    LogView::Awake();
    _onChanged = dynamic_cast<ChangeableMessageLog&>(*_log).OnChanged.Subscribe([this](const std::string& line) {
        if (!line.empty()) _txtScrollingMessage.SetText(line);
    });
}

} // namespace vc
