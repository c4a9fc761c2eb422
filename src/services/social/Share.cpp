/*
 * Captures the screen, writes the picture to a fixed name in the data folder and passes that path
 * to the share sheet, with the capture posted to the application rather than run inside the
 * scene's call.
 */
#include "services/social/Share.h"

#include "core/localization/Localization.h"
#include "engine/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "platform/Sheet.h"
#include "platform/sharing/ShareSheet.h"

namespace vc {

void Share::Awake() {
    // Between frames, when the picture is complete.
    Expose("Execute", [] { App().Post(Execute); });
}

void Share::Execute() {
    const auto path = App().DataFolder() + "/" + Constants::ShareScreenshotName;
    // Without a data folder no capture is made, and the empty result ends in the same notice as a
    // failed capture or write.
    const auto png = App().DataFolder().empty() ? std::nullopt : CaptureScreen();
    if (!png || !Files::Write(path, *png)) return Sheet::Notice("ShareFailed");
    App().Service<ShareSheet>().ShareImage(path, Localization::GetText("Vellocarta"),
                                           Localization::GetText("IPlayVallocarta"));
}

} // namespace vc
