#pragma once

#include "engine/Component.h"

namespace vc {

/// One of the trade window's four lists, as a place on which an item can be dropped.
class TradeSlot : public Component {
public:
    /// The parent of the list's items.
    SceneObject Container() const { return GameObject().Get<SceneObject>("container"); }
    bool Contains(Vector2 pointer) const { return GameObject().Call("covers", {pointer.x, pointer.y}).As<bool>(); }
};

} // namespace vc
