#pragma once

#include "core/MenuView.h"
#include "menu/tutorial/TutorialManager.h"

namespace vc {

/// Shows the tutorial's pages. It also serves the buttons of the question that offers the tutorial.
class TutorialWindowView : public MenuView {
public:
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void OnTutorialStateChanged(TutorialManager::EState page);
    static void Launch();
    static void Quit();
    static void CloseAskPopupAndOpenNewGame();
};

} // namespace vc
