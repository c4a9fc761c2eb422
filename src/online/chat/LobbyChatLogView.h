#pragma once

#include "core/log/ChangeableMessageLogView.h"

namespace vc {

/// The lobby chat's panel, with its input.
class LobbyChatLogView : public ChangeableMessageLogView {
public:
    void Start() override;
    void OnButtonClick(const Button& button) override;

private:
    void Send();
};

} // namespace vc
