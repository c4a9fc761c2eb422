#pragma once

#include "core/BoardView.h"

namespace vc {

/// A clickable item of the board's lists, on an object that is a button. It hears the bus from the
/// moment it is made, ahead of the list that holds it.
class BoardItem : public BoardView {
public:
    void Awake() override {
        SubscribeToEvents();
        btnItem = Button(GameObject());
        btnItem.OnClick(*this, [this] { ExecuteItem(); });
    }

    virtual void ExecuteItem() = 0;

protected:
    Button btnItem;
    Image imgIcon;
};

} // namespace vc
