/*
 * Follows a press on a trade item until it is let go, and reports a drop on another list. A grab
 * arms the item, Update turns a sideways movement into a drag, and Release puts the item back
 * before asking for the change. `_list` stays the item's home throughout, even while its parent is
 * the drag container.
 */
#include "presentation/trade/TradeItem.h"

#include "core/windows/UI.h"
#include "presentation/trade/TradeSlot.h"
#include "presentation/trade/TradeWindowView.h"

namespace vc {
namespace {

bool IsSidewaysDrag(Vector2 moved) {
    // A move of (90, 40) starts a drag; (90, 95) is mostly vertical and (60, 0) is too short.
    return moved.Length() >= TradeItem::DRAG_THRESHOLD && std::abs(moved.x) > std::abs(moved.y);
}

const TradeWindowView& WindowOf(const SceneObject& object) {
    return *object.GetComponentInParent<TradeWindowView>();
}

} // namespace

void TradeItem::Awake() {
    BoardItem::Awake();
    btnItem.Connect("grabbed", *this, [this] { _isPressed = UI::IsTradeWnd() && TradeWindowView::CanEdit(); });
}

void TradeItem::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::TradeManagerItemsPositionsReset) EndDrag();
}

void TradeItem::Bind(ETradeItem type, int id, int ownerId) {
    _type = type;
    _id = id;
    _ownerId = ownerId;
}

void TradeItem::PlaceIn(const SceneObject& list) {
    _list = list;
    // A refresh during a drag changes only the place of return, so the item isn't pulled from
    // under the pointer.
    if (!_isDragged) GameObject().SetParent(list);
}

void TradeItem::Update() {
    if (!_isPressed) return;
    const InputState& input = App().Input();
    const Vector2 pointer = input.PointerPosition();
    if (!_isDragged && IsSidewaysDrag(pointer - input.PressPosition())) BeginDrag();
    if (_isDragged) GameObject().Call("follow", {pointer.x, pointer.y});
    if (!input.PointerHeld()) Release(pointer);
}

void TradeItem::BeginDrag() {
    _isDragged = true;
    GameObject().Set("liftedFrom", _list);
    GameObject().SetParent(WindowOf(_list).DragContainerGo());
    Messenger::Notify(EInteraction::TradeItemDragBegan);
}

void TradeItem::Release(Vector2 pointer) {
    // Saved first, because EndDrag clears the flag.
    const bool wasDragged = _isDragged;
    EndDrag();
    if (!wasDragged) return;
    // Online the move takes a round trip, for which the item goes back to its place.
    Messenger::Notify(EMessage::BeforeTradeItemResetIdleOrder);
    if (IsOverAnotherList(pointer)) Messenger::Notify(EInteraction::TradeItemDropped, _id, _type, _ownerId);
}

void TradeItem::EndDrag() {
    _isPressed = false;
    if (!std::exchange(_isDragged, false)) return;
    GameObject().Call("putDown");
    PlaceIn(_list);
}

bool TradeItem::IsOverAnotherList(Vector2 pointer) const {
    // The first list under the pointer decides; the item's own list, or none at all, means no
    // drop.
    for (const TradeSlot* slot : WindowOf(_list).GameObject().GetComponentsInChildren<TradeSlot>())
        if (slot->Contains(pointer)) return slot->Container() != _list;
    return false;
}

} // namespace vc
