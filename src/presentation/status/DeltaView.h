#pragma once

#include "core/BoardView.h"

namespace vc {

/// A player's money and its badge, for the windows that cover the status bar. Its object is named after
/// the player's colour.
class DeltaView : public BoardView {
public:
    void OnDisable() override;
    void HandleOnAction(const GameEventArgs& e) override;

    int ID() const { return _id; }
    void Show(int delta) const;

private:
    void PlayersSettedHandle();
    void UpdateMoney() const;

    int _id = -1;
};

} // namespace vc
