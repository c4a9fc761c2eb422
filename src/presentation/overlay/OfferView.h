#pragma once

#include "core/ViewBase.h"

namespace vc {

/// Brings up a running special offer once, some minutes into a game, and takes it away again.
class OfferView : public ViewBase {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    static constexpr float TIME_OPEN_OFFER = 300;
    static constexpr float TIME_CLOSE_OFFER = 60;

    void ViewOffer();
    void Close();

    TaskHandle _closing;
};

} // namespace vc
