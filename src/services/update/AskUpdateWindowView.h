#pragma once

#include "core/MenuView.h"

namespace vc {

struct UpdateData;

/// The update prompt: an offer with the update's notes, or the news that online play needs the update.
class AskUpdateWindowView : public MenuView {
public:
    void Awake() override { SubscribeToEvents(); }
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void Show(const UpdateData& data, bool isForced) const;
};

} // namespace vc
