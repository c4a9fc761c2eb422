/*
 * Configures the RatePrompt service and passes its answers on as interactions. The base class sets
 * the texts on waking and again on a language change, and the board's variant also schedules the
 * prompt after a win.
 */
#include "services/rating/RateBoxSettings.h"

#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/RootGame.h"
#include "core/utils/Utils.h"
#include "platform/rating/RatePrompt.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"

namespace vc {
namespace {

bool HasThisDeviceWon() {
    // The winner is read from the front of the player list. A human there is enough in single
    // player, while in other games it must also be this device's own player.
    const auto& players = BoardShortcuts::PM().Players();
    if (players.empty() || !players.front()->IsHuman()) return false;
    return BoardShortcuts::IsSinglePlayer() || players.front()->IsLocalPlayer();
}

} // namespace

void RateBoxSettings::Awake() {
    Apply();
    _onAnswered = App().Service<RatePrompt>().OnAnswered.Subscribe([](bool isPositive) {
        Messenger::Notify(isPositive ? EInteraction::RateAppPositiveBtnPressed
                                     : EInteraction::RateAppNegativeBtnPressed);
    });
}

void RateBoxSettings::HandleOnAction(const GameEventArgs& e) {
    // The prompt is given finished strings, so a new language reaches it only through another
    // Init.
    if (e.Message == EMessage::LanguageIndexChanged) Apply();
}

void RateBoxSettings::Apply() const {
    using Localization::GetText;
    App().Service<RatePrompt>().Init(
        {Utils::AppUrl(), GetText(_messageKey), GetText("RateUsYes"), GetText("RateUsLater"), GetText("RateUsNo")});
}

void BoardRateBoxSettings::HandleOnAction(const GameEventArgs& e) {
    // Without the base call, the prompt would keep the old language on the board.
    RateBoxSettings::HandleOnAction(e);
    // The rated flag is read when the game ends, not when the delay has passed.
    if (e.Message == EMessage::GameOver && HasThisDeviceWon() && !MenuSaveData::Game::IsRated())
        Invoke(Constants::RateAppDelayTimeValue, [] { App().Service<RatePrompt>().ForceShow(); });
}

} // namespace vc
