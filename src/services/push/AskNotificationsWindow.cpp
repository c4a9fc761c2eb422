/*
 * Stands between the wish to leave and the exit: AskOrExit, which the scene calls, either exits at
 * once or opens this window, whose two answers store the setting and then exit.
 */
#include "services/push/AskNotificationsWindow.h"

#include "core/profile/MenuSaveData.h"
#include "core/roots/RootBase.h"
#include "core/windows/WindowsManager.h"

namespace vc {

void AskNotificationsWindow::Awake() {
    Expose("AskOrExit", [this] { AskOrExit(); });
}

void AskNotificationsWindow::OnButtonClick(const Button& button) {
    // Without this check, any other button would be stored as a No and end the program.
    if (button.Name() != "BTN_Yes" && button.Name() != "BTN_No") return;
    MenuSaveData::Settings::SetNotificationsEnabled(button.Name() == "BTN_Yes");
    RootBase::ExitGame();
}

void AskNotificationsWindow::AskOrExit() const {
    if (MenuSaveData::Settings::AreNotificationsChosen()) return RootBase::ExitGame();
    WM().Clear(GameObject().GetComponent<Window>());
}

} // namespace vc
