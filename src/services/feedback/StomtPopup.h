#pragma once

#include "core/ViewBase.h"

namespace vc {

/// The quick feedback popup that F1 shows and hides: one short wish or compliment, with a screenshot if the player
/// leaves that switched on.
class StomtPopup : public ViewBase {
public:
    static constexpr int CharLimit = 120;

    void Awake() override;
    void OnButtonClick(const Button& button) override;
    void OnInputFieldValueChanged(const InputField&) override { CheckMessage(); }

private:
    void Update() override;
    void TakeEscape();
    void Show();
    void Hide();
    void SetWish(bool isWish);
    void CheckMessage();
    void RefreshStartText() const;
    Routine Post();
    Routine LoadTargetImage();

    SceneObject _popup;
    InputField _message;
    Slider _withScreenshot;
    Subscription _beforeFrame;
    std::string _screenshot;
    bool _isWish = true;
    bool _hasStartedTyping = false;
};

} // namespace vc
