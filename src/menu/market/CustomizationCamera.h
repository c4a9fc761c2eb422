#pragma once

#include "core/BaseBehaviour.h"
#include "menu/market/CustomizationItem.h"

namespace vc {

/// The camera that slides along the market's row of tokens or of dice. It follows a drag, coasts, and
/// settles on the nearest item, which is then in focus. Of the dice that share a column, one stands in the
/// row and the others wait out of view. It runs only while the market is the top window.
class CustomizationCamera : public BaseBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// Swaps a die into the row, in the place of the one in its column.
    void CustomFocused(CustomizationItem& die);

    /// When false, the next return to the market keeps the item that was in view.
    bool NeedFocusOnSelectedItem = true;

private:
    using Items = std::vector<CustomizationItem*>;

    void Update() override;
    void Drag();
    void Coast();
    void Step(int direction);
    void FocusOnSelectedItem();
    void Focus(CustomizationItem* item);

    /// The items of the market's tab; none in a tab without a row.
    const Items& TabItems() const;
    /// The item of the row that stands nearest to `x`.
    CustomizationItem* NearestTo(float x) const;
    void MoveTo(float x);

    Items _tokens, _dice;
    CustomizationItem* _focusedItem = nullptr;
    /// Where an arrow button has sent the camera.
    CustomizationItem* _destination = nullptr;
    bool _isDragging = false;
    float _lastPointerX = 0;
    /// Units a second.
    float _decelerationVelocity = 0;
    float _decelerationTimer = 0;
};

} // namespace vc
