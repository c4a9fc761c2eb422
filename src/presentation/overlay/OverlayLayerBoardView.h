#pragma once

#include "core/BoardView.h"

namespace vc {

/// The layer that lies over the board during play: the pause button, the sales panel and, online, the chat.
class OverlayLayerBoardView : public BoardView {
public:
    void Start() override;
    void OnButtonClick(const Button& button) override;
};

} // namespace vc
