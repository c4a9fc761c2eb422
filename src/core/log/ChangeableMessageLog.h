#pragma once

#include "core/log/Log.h"

namespace vc {

/// A log whose ticker cycles through the lines of the newest message when it has more than one.
class ChangeableMessageLog : public Log {
public:
    void AddInfo(const std::string& info) override;
    void SetState(EState state) override;

    /// Raised with the line whose turn it is.
    Event<const std::string&> OnChanged;

private:
    static constexpr float CHANGE_MESSAGE_WAIT = 2;

    void RestartTicker();
    void ChangeFirstMessage();

    std::size_t _splitId = 0;
    TaskHandle _ticker;
};

} // namespace vc
