/*
 * Keeps one player's row in the status bar up to date: name, money, look and move timer.
 * PlayersCountSetted ties the row to a player by the colour in its object's name, and later
 * messages refresh it or are ignored when they carry another id. Update only moves the timer,
 * while SetTimerGraphicEnabled decides whether it is visible.
 */
#include "presentation/status/PlayerStatusView.h"

#include "core/localization/Localization.h"
#include "core/windows/UI.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/cameras/MainCamera.h"
#include "presentation/status/ButtonLongPress.h"
#include "presentation/status/DeltaView.h"
#include "presentation/status/MoneyBadge.h"
#include "presentation/windows/UiManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/turn/StatusManager.h"

#include <cmath>

namespace vc {

void PlayerStatusView::Awake() {
    _txtData = Find<Text>("TXT_Data");
    _timerGo = Find("IMG_Timer");
    _imgTimerValue = Find<Image>("IMG_TimerValue");
    _txtTimer = Find<Text>("TXT_Timer");

    ButtonLongPress& press = *Find<ButtonLongPress>("BTN_Player");
    // Reads _id at the moment of the click, not here, where no player has been assigned yet.
    _onClick =
        press.onClick.Subscribe([this] { Messenger::Notify(EInteraction::ShowPlayerPropertiesBtnPressed, _id); });
    _onLongPress = press.onLongPress.Subscribe([this] { CamM().mainCamera->MoveCameraOnPlayerSide(GameObject()); });
}

void PlayerStatusView::Update() {
    // A hidden timer costs no text or image updates.
    if (!_timerGo.ActiveSelf() || !SM().TimerEnabled()) return;
    // The text is rounded to whole seconds, so 12.6 shows as 13, while the image shows the exact
    // share of the move time that is left.
    _txtTimer.SetText(std::to_string(std::lround(SM().Timer())));
    _imgTimerValue.SetFillAmount(SM().Timer() / Constants::PlayerMoveTime);
}

void PlayerStatusView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlayersCountSetted: return PlayersSettedHandle();
    case EMessage::NextCurrentPlayerSetted: return ChangeActiveState();
    case EMessage::TurnResultsHandle:
    case EMessage::PlayerInJailRollCompleted:
    // Every row gets this message; the conditions in SetTimerGraphicEnabled leave the timer to the
    // current player's row.
    case EMessage::AuctionFinished: return SetTimerGraphicEnabled(true);
    case EMessage::BeforeRollDice:
    case EMessage::BeforeAuctionStarts:
    case EMessage::GameOver: return SetTimerGraphicEnabled(false);
    case EMessage::PlayerMoneyValueChanged:
        if (e.Data0.As<int>() == _id) OnMoneyChanged(e.Data1.As<int>());
        return;
    case EMessage::PlayerLost:
        if (e.Data0.As<int>() == _id) ShowLost();
        return;
    default: return;
    }
}

BoardPlayer* PlayerStatusView::Player() const {
    // A negative id means that no player has been assigned, so PM() is not asked.
    return _id < 0 ? nullptr : PM().FindPlayer(_id);
}

void PlayerStatusView::PlayersSettedHandle() {
    _id = PM().GetIdFromColorTypeStr(GameObject().Name());
    // Rows of colours that nobody plays are hidden.
    GameObject().SetActive(Player() != nullptr);
    ChangeActiveState();
}

void PlayerStatusView::ChangeActiveState() {
    // Also guards SetData, which uses the player without a test.
    if (!Player()) return;
    Host().Set("look", Player()->IsCurrent() ? "current" : "usual");
    SetData();
    SetTimerGraphicEnabled(true);
}

void PlayerStatusView::SetData() const {
    const BoardPlayer& player = *Player();
    const std::string money = Utils::GetFormatedPrice(player.Money());
    // The current player's money keeps the text's own colour; for the others a tag makes it black.
    _txtData.SetText(player.ShortenName() + ": " +
                     (player.IsCurrent() ? money : "<color=#000000>" + money + "</color>"));
}

void PlayerStatusView::OnMoneyChanged(int delta) const {
    if (!Player()) return;
    SetData();
    // The text is already fresh, but a change of 0 has nothing to flash.
    if (delta == 0) return;
    // These windows cover the status bar, so the flash goes to the DeltaView with the same id
    // instead of this row's own badge.
    if (UI::IsLandWnd() || UI::IsPlayerWnd() || UI::IsAuctionWnd() || UI::IsGameOverWnd())
        UIM().GetDeltaView(_id).Show(delta);
    else
        Find<MoneyBadge>("IMG_Delta").Show(delta);
}

void PlayerStatusView::SetTimerGraphicEnabled(bool enabled) const {
    // Asking for the timer is not enough: it also takes a multiplayer game still under way and a
    // row whose player is on the move. Switching it off needs none of this.
    _timerGo.SetActive(enabled && IsMultiplayer() && Player() && Player()->IsCurrent() && !GOM().IsGameOver());
}

void PlayerStatusView::ShowLost() const {
    Host().Set("look", "lost");
    // The name comes from the stored result, so this works even if PM() no longer finds the
    // player.
    _txtData.SetText(GOM().GetPlayerResultData(_id).ShortenName() + ": " + Localization::GetText("Bankrupt"));
    SetTimerGraphicEnabled(false);
}

} // namespace vc
