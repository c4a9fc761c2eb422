/*
 * Fills one window for two messages: the optional app update and the update that online play
 * requires. HandleOnAction tells them apart and passes the version data to Show, while the buttons
 * open the app's page or go back.
 */
#include "services/update/AskUpdateWindowView.h"

#include "core/localization/Localization.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "platform/desktop/Desktop.h"
#include "services/update/UpdateData.h"

#include <fmt/format.h>

namespace vc {

void AskUpdateWindowView::HandleOnAction(const GameEventArgs& e) {
    const bool isForced = e.Message == EMessage::MultiplayerUpgradeRequired;
    // Show reads the data by reference, so a message without any is ignored.
    if ((isForced || e.Message == EMessage::PlatformUpdateRequired) && !e.Data0.IsNull())
        Show(e.Data0.As<UpdateData>(), isForced);
}

void AskUpdateWindowView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_Update") App().Service<Desktop>().Open(Utils::AppUrl());
    if (button.Name() == "BTN_SkipUpdate") WM().GoBack();
}

void AskUpdateWindowView::Show(const UpdateData& data, bool isForced) const {
    // The forced message has its fixed form; the offer names the version as the file has it, not 1.3 as "1.30".
    const auto version =
        isForced ? fmt::format("{:.2f}", data.platformVersion) : fmt::format("{}", data.platformVersion);
    Find<Text>("TXT_AskUpdate")
        .SetText(Localization::GetFormattedText(isForced ? "MultiplayerUpdateForce" : "AskUpdate", version));
    Find<Text>("TXT_SkipUpdate").SetText(Localization::GetText(isForced ? "Close" : "Skip"));
    Find<Text>("TXT_UpdateInfo").SetText(data.ToString());
    // The window may be shown again for the other message, so Show sets each text and the
    // visibility of the notes every time, whichever form it takes.
    Find("UpdateNotes").SetActive(!isForced);
}

} // namespace vc
