#pragma once

#include "core/BoardView.h"

namespace vc {

/// Shows a drawn card. Its close button counts down whenever the card will close by itself.
class CardWindowView : public BoardView {
public:
    void Awake() override;
    void Update() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void SetInfo(const std::string& type, const std::string& description);
    void UpdateCloseLabel();
    static void CloseCard();

    Text _txtCardType, _txtCardDescription, _txtCloseCard;
};

} // namespace vc
