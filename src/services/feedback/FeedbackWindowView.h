#pragma once

#include "core/MenuView.h"

namespace vc {

/// The feedback window, which posts a wish. It stays open, with the text, when that fails.
class FeedbackWindowView : public MenuView {
public:
    void Awake() override;
    void OnEnable() override;
    void OnButtonClick(const Button& button) override;
    void OnInputFieldValueChanged(const InputField&) override { Refresh(); }

private:
    Routine Send();
    void Refresh() const;

    InputField _wish;
    SceneObject _connectionProblem;
    bool _isSending = false;
};

} // namespace vc
