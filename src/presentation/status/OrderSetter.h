#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Puts its object's children, which are named after the players' colours, into move order when the game starts.
class OrderSetter : public BoardBehaviour {
public:
    void HandleOnAction(const GameEventArgs& e) override;
};

} // namespace vc
