#pragma once

#include "core/BoardView.h"

namespace vc {

class Calculator;

/// The auction window as a whole: what is for sale, the standing bid, the order of the bidders, and the keypad.
class AuctionView : public BoardView {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

    Calculator& Calc() const { return *_calc; }

private:
    void Update() override;
    void ShowLot(int landId);
    void PutPanelsInBiddingOrder();

    Calculator* _calc = nullptr;
    Text _txtStanding;
};

} // namespace vc
