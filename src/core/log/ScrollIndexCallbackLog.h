#pragma once

#include "core/log/Log.h"

namespace vc {

/// A cell of a log's recycling list: it shows the line that the list gives it the index of.
class ScrollIndexCallbackLog : public Component {
public:
    void Awake() override {
        Expose<int>("ScrollCellIndex", [this](int idx) { ScrollCellIndex(idx); });
        ScrollCellIndex(Setting<int>("idx"));
    }

private:
    void ScrollCellIndex(int idx) const {
        const Log* log = GameObject().GetComponentInParent<Log>();
        if (log && idx >= 0 && idx < std::ssize(log->List())) Text(GameObject()).SetText(log->List()[idx]);
    }
};

} // namespace vc
