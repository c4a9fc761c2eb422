#pragma once

#include "core/BaseBehaviour.h"
#include "menu/market/CustomizationItem.h"

namespace vc {

class Rotator;

/// The look of an item in the carousel: it grows and spins while it is in focus, and tells the scene
/// whether it is owned and selected.
class CustomizationItem3DView : public BaseBehaviour {
public:
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

private:
    void SetFocused(bool focused);
    void ShowOwnership();

    CustomizationItem* _item = nullptr;
    Rotator* _rotator = nullptr;
    Quaternion _initialRotation;
    Vector3 _initialScale;
    TaskHandle _turningBack;
};

} // namespace vc
