/*
 * Plays the advert as a sheet while game time is stopped. Running to the end and skipping both
 * finish in the sheet's handler, which restores the time scale and keeps the promise.
 */
#include "platform/adverts/HouseAdvertPlayer.h"

#include "platform/Sheet.h"

namespace vc {
namespace {

Routine Play(Sheet& sheet) {
    // Counts unscaled time, because Show sets the scale to 0 and scaled time would never reach the
    // end.
    for (float elapsed = 0; elapsed < HouseAdvertPlayer::Seconds; elapsed += App().Time().UnscaledDelta()) {
        sheet.GameObject().Set("elapsed", elapsed);
        co_await NextFrame();
    }
    sheet.Answer("finished");
}

} // namespace

Pending<AdvertPlayer::EResult> HouseAdvertPlayer::Show(std::string_view placement) {
    if (_isPlaying) return Pending<EResult>::Done(EResult::Failed);
    const Promise<EResult> promise;
    // Captures the scale before it is zeroed below, so a game running at 0.5 returns to 0.5.
    const auto end = [this, promise, scale = App().Time().Scale()](const SceneObject&, const std::string& answer) {
        _isPlaying = false;
        App().Time().SetScale(scale);
        promise.Keep(answer == Sheet::Cancel ? EResult::Skipped : EResult::Finished);
        return true;
    };
    Sheet& sheet = Sheet::Open("AdvertSheet", {{"length", Seconds}, {"rewarded", placement == Rewarded}}, end);
    _isPlaying = true;
    App().Time().SetScale(0);
    sheet.StartRoutine(Play(sheet));
    return promise.GetPending();
}

} // namespace vc
