/*
 * Moves the camera along the current tab's row and derives the focus from where it stands. Each
 * Update either follows the drag or eases towards a goal while the last fling fades, then focuses
 * the nearest item if that has changed. Focus is announced through messages, which item views and
 * other listeners act on. Dice out of the row are marked only by their height, so that height
 * decides what NearestTo can find.
 */
#include "menu/market/CustomizationCamera.h"

#include "core/utils/ScreenUtils.h"
#include "core/windows/UI.h"
#include "menu/market/MarketWindowView.h"

#include <algorithm>

namespace vc {
namespace {

// Has to stay above the tolerance of 1 in StandsInRow, or a lifted die would still count as part
// of the row.
constexpr float LiftedHeight = 50;
// The share of the remaining distance covered per second: in a frame of 0.02 seconds the camera
// closes a tenth of the gap.
constexpr float SnapRate = 5;
constexpr float CoastingSeconds = 1;

float XOf(const CustomizationItem& item) {
    return item.GetTransform().Position().x;
}

bool StandsInRow(const CustomizationItem& item) {
    return std::abs(item.GetTransform().LocalPosition().y) <= 1;
}

void SetHeight(const CustomizationItem& item, float height) {
    const Vector3 position = item.GetTransform().LocalPosition();
    item.GetTransform().SetLocalPosition({position.x, height, position.z});
}

} // namespace

void CustomizationCamera::Awake() {
    // The message that enables this component arrives through HandleOnAction, so subscribing
    // cannot wait until it is enabled.
    SubscribeToEvents();
    _tokens = Setting<SceneObject>("tokensParent").GetComponentsInChildren<CustomizationItem>();
    _dice = Setting<SceneObject>("diceParent").GetComponentsInChildren<CustomizationItem>();
    Expose("Grab", [this] {
        _isDragging = true;
        _destination = nullptr;
        _decelerationVelocity = 0;
        // Not a number marks a drag whose first frame is still to come. Drag then starts from the
        // press position, so movement since the press is not lost.
        _lastPointerX = std::numeric_limits<float>::quiet_NaN();
    });
    Expose<int>("Step", [this](int direction) { Step(direction); });
}

void CustomizationCamera::OnEnable() {
    // Reads the flag and sets it back to true, so a false holds for one return only. The kept item
    // is announced again because OnDisable announced it as unfocused.
    if (std::exchange(NeedFocusOnSelectedItem, true))
        FocusOnSelectedItem();
    else if (_focusedItem)
        Messenger::Notify(EMessage::CustomizationItemFocused, _focusedItem);
}

void CustomizationCamera::OnDisable() {
    _isDragging = false;
    if (_focusedItem && !IsDestroyed()) Messenger::Notify(EMessage::CustomizationItemUnfocused, _focusedItem);
}

void CustomizationCamera::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::UIStateChanged) SetEnabled(UI::State() == UI::EState::MarketWindow);
    // While the camera is off this can be skipped, as OnEnable chooses the item later.
    if (e.Message == EMessage::UICustomizationStateChanged && IsActiveAndEnabled()) FocusOnSelectedItem();
}

void CustomizationCamera::Update() {
    if (TabItems().empty()) return;
    if (_isDragging) {
        Drag();
    } else if (const CustomizationItem* goal = _destination ? _destination : NearestTo(Position().x)) {
        MoveTo(Lerp(Position().x, XOf(*goal), App().Time().Delta() * SnapRate));
        Coast();
    }
    if (CustomizationItem* nearest = NearestTo(Position().x); nearest != _focusedItem) Focus(nearest);
}

// The row stays under the finger at any frame rate.
void CustomizationCamera::Drag() {
    const InputState& input = App().Input();
    if (std::isnan(_lastPointerX)) _lastPointerX = input.PressPosition().x;
    // The difference is old minus new: a finger going from 300 to 280 gives 20, which moves the
    // camera right and the row left.
    const float pixels = std::exchange(_lastPointerX, input.PointerPosition().x) - input.PointerPosition().x;
    const float distance = pixels * ScreenUtils::WidthTargetToRealRatio() * Setting<float>("dragSpeed");
    MoveTo(Position().x + distance);

    // Smoothed, since a finger often rests for a frame as it lifts.
    if (App().Time().Delta() > 0) _decelerationVelocity = (_decelerationVelocity + distance / App().Time().Delta()) / 2;
    // Held at zero during the drag, so that coasting begins at full velocity on release.
    _decelerationTimer = 0;
    _isDragging = input.PointerHeld();
}

void CustomizationCamera::Coast() {
    if (_decelerationTimer > CoastingSeconds) return;
    // The velocity falls with the square of the time left: after half a second a quarter remains.
    // A fling at 6 units a second adds about 2 units in all, apart from the pull towards the goal.
    const float left = 1 - _decelerationTimer / CoastingSeconds;
    MoveTo(Position().x + _decelerationVelocity * left * left * App().Time().Delta());
    _decelerationTimer += App().Time().Delta();
}

void CustomizationCamera::Step(int direction) {
    if (!_focusedItem) return;
    _decelerationVelocity = 0;
    // Counts from the pending destination if there is one, so quick presses add up: with a spacing
    // of 4, two presses from 0 lead to 8. Past the last item the nearest is still the last.
    _destination = NearestTo(XOf(_destination ? *_destination : *_focusedItem) +
                             static_cast<float>(direction) * Setting<float>("spacing"));
}

void CustomizationCamera::FocusOnSelectedItem() {
    _destination = nullptr;
    _decelerationVelocity = 0;
    const Items& items = TabItems();
    if (items.empty()) return Focus(nullptr);
    const auto selected =
        std::find_if(items.begin(), items.end(), [](const auto* item) { return item->Entry().IsSelected(); });
    CustomizationItem& item = **selected;
    // The height comes from the parent, since a die's own height changes when it is lifted.
    SetPosition({XOf(item), item.GameObject().Parent().GetTransform().Position().y + Setting<float>("verticalOffset"),
                 Position().z});
    CustomFocused(item);
}

void CustomizationCamera::CustomFocused(CustomizationItem& die) {
    if (!StandsInRow(die)) {
        // Found before the heights change, as afterwards the die itself would stand in the row at
        // the same x.
        const CustomizationItem& replaced = *NearestTo(XOf(die));
        die.GetTransform().SetLocalScale(replaced.GetTransform().LocalScale());
        SetHeight(replaced, LiftedHeight);
        SetHeight(die, 0);
        // The destination could be the die that has just been lifted out.
        _destination = nullptr;
    }
    Focus(&die);
}

// The field changes before the messages go out, and the new item is announced before the old one
// is released. Focusing the same item again repeats only the first message.
void CustomizationCamera::Focus(CustomizationItem* item) {
    CustomizationItem* last = std::exchange(_focusedItem, item);
    if (item) Messenger::Notify(EMessage::CustomizationItemFocused, item);
    if (last && last != item) Messenger::Notify(EMessage::CustomizationItemUnfocused, last);
}

const CustomizationCamera::Items& CustomizationCamera::TabItems() const {
    static const Items none;
    switch (MarketWindowView::State()) {
    case MarketWindowView::EState::Tokens: return _tokens;
    case MarketWindowView::EState::Dice: return _dice;
    default: return none;
    }
}

CustomizationItem* CustomizationCamera::NearestTo(float x) const {
    CustomizationItem* nearest = nullptr;
    for (CustomizationItem* item : TabItems())
        if (StandsInRow(*item) && (!nearest || std::abs(XOf(*item) - x) < std::abs(XOf(*nearest) - x))) nearest = item;
    return nearest;
}

// The camera may overshoot the row's ends by half a place, and springs back.
void CustomizationCamera::MoveTo(float x) {
    // Relies on the items being listed from left to right and on Update having returned early for
    // an empty tab. With ends at 0 and 40 and a spacing of 4, x stays within -2 and 42.
    const float slack = Setting<float>("spacing") / 2;
    const Vector3 position = Position();
    SetPosition(
        {std::clamp(x, XOf(*TabItems().front()) - slack, XOf(*TabItems().back()) + slack), position.y, position.z});
}

} // namespace vc
