/*
 * Remembers the item's resting scale and rotation at the start, then tweens between rest and focus
 * as the camera's messages arrive. Ownership is copied to the host's properties at the start and
 * after any selection or purchase, since selecting one item can change another.
 */
#include "menu/market/CustomizationItem3DView.h"

#include "engine/time/Tween.h"
#include "presentation/scenery/Rotator.h"

namespace vc {

void CustomizationItem3DView::Start() {
    BaseBehaviour::Start();
    _item = GameObject().GetComponent<CustomizationItem>();
    _rotator = GameObject().GetComponent<Rotator>();
    _initialRotation = Rotation();
    _initialScale = GetTransform().LocalScale();
    ShowOwnership();
}

void CustomizationItem3DView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::CustomizationItemFocused:
    case EMessage::CustomizationItemUnfocused:
        if (e.Data0.As<CustomizationItem*>() == _item) SetFocused(e.Message == EMessage::CustomizationItemFocused);
        return;
    case EMessage::CustomizationItemSelected:
    case EMessage::CustomizationItemPurchased: return ShowOwnership();
    default: return;
    }
}

void CustomizationItem3DView::SetFocused(bool focused) {
    constexpr float Seconds = 0.5f, FocusedScaleMultiplier = 2;
    // Scaled from the resting size, so repeated focusing does not compound.
    Tweens::Scale(*this, GetTransform(), _initialScale * (focused ? FocusedScaleMultiplier : 1), Seconds);
    _rotator->SetEnabled(focused);
    // An unfinished turn back would write the rotation while the rotator spins the item. The scale
    // needs no such cancel, as the newer tween takes over.
    _turningBack.Cancel();
    if (!focused) _turningBack = Tweens::Rotate(*this, GetTransform(), _initialRotation, Seconds);
}

void CustomizationItem3DView::ShowOwnership() {
    const CatalogueItem& entry = _item->Entry();
    Host().Set("modelName", entry.ModelName());
    Host().Set("owned", entry.IsOwned());
    Host().Set("selected", entry.IsSelected());
}

} // namespace vc
