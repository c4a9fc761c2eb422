#pragma once

#include "core/BoardItem.h"
#include "players/trade/TradeOffer.h"

namespace vc {

/// A square, a jail-free card or a sum of money in one of the trade window's lists. A sideways drag onto another list
/// asks for it to be put into the trade or taken out; any other movement is left to the list, which scrolls.
class TradeItem : public BoardItem {
public:
    /// In pixels.
    static constexpr float DRAG_THRESHOLD = 80;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void ExecuteItem() override {}

    /// Says what the item stands for.
    void Bind(ETradeItem type, int id, int ownerId);
    /// Makes it the last of a list; while it is dragged, that is where it will return to.
    void PlaceIn(const SceneObject& list);

private:
    void Update() override;
    void BeginDrag();
    void Release(Vector2 pointer);
    void EndDrag();
    bool IsOverAnotherList(Vector2 pointer) const;

    ETradeItem _type = ETradeItem::Money;
    int _id = 0, _ownerId = -1;
    SceneObject _list;
    bool _isPressed = false, _isDragged = false;
};

} // namespace vc
