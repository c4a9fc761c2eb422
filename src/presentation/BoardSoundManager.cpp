/*
 * Turns game messages into sounds and keeps the audio listener at the active camera. PlayFor picks
 * a sound name from the message, often built from a number in it, and leaves unlisted messages to
 * SoundManager. Some sounds also depend on who is at this device or on the state of the game.
 */
#include "presentation/BoardSoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "players/trade/TradeManager.h"
#include "presentation/cameras/CamerasManager.h"
#include "rules/board/Land.h"
#include "rules/results/GameOverManager.h"

namespace vc {

void BoardSoundManager::LateUpdate() {
    AudioDevice* device = App().FindService<AudioDevice>();
    if (!device) return;
    const Transform camera = CamM().ActiveCamera();
    device->SetListener(camera.Position(), camera.Rotation());
}

void BoardSoundManager::PlayFor(const GameEventArgs& e) {
    // The condition is worked out by the caller before the name is looked at, so it cannot guard
    // the making of the name.
    const auto playIf = [this](bool condition, std::string_view name) {
        if (condition) PlaySound(std::string(name));
    };
    switch (e.Message) {
    case EMessage::PlayerStepCompleted:
    case EMessage::LandMortgaged:
    // These three sounds are named after their messages, so renaming a message changes the sound
    // that is looked up.
    case EMessage::LandUnmortgaged: return playIf(!GOM().IsGameOver() && PM().IsReady(), NameOf(e.Message));
    case EMessage::PlayerWonAuction: return PlaySound("AuctionSold");
    case EMessage::DiceRollCompleted: return playIf(e.Data1.As<bool>(), "DoubleRoll");
    case EMessage::LandReached: return PlayForLand();
    case EMessage::NextCurrentPlayerSetted: return playIf(IsMultiplayer() && CurPlayer().IsPersonHere(), "MyTurn");
    case EMessage::TradeManagerBeforeDeal:
        return playIf(e.Data0.As<TradeManager::EState>() == TradeManager::EState::Offer && TM().IsLocalTradePlayer(),
                      "TradeOffer");
    case EMessage::TradeManagerBeforeCancel:
        // TradeManager may have closed the trade by now, but it keeps the parties and the offer
        // flag, so both tests still hold good.
        return playIf(TM().TradeOfferCreated() && TM().IsLocalTradePlayer(), "TradeCancel");
    // The roster joins the bus later, so the loser is still counted here.
    case EMessage::PlayerLost: return PlaySound(PM().NumberOfPlayers() < 3 ? "PlayerWin" : "PlayerLost");
    case EMessage::FireWorkCreated: return PlayFireworks();
    case EMessage::GoToJailExecuted: return PlaySound("GoToJail");
    case EMessage::LandBought: return PlaySound("BuyLand");
    case EMessage::RealEstateLevelChanged: return PlaySound("Level" + std::to_string(e.Data0.As<int>()));
    case EMessage::TradeExchangeCompleted: return PlaySound("ExchangeCompleted");
    case EMessage::DieHitExecuted: return PlaySound("Die" + std::to_string(e.Data0.As<int>()));
    case EMessage::TimerCountdownExecuted: return PlaySound("TimerCountdown");
    default: return SoundManager::PlayFor(e);
    }
}

void BoardSoundManager::PlayForLand() {
    const Land& land = CurLand();
    // An inmate's arrival is silent here because GoToJailExecuted has its own sound; a visitor
    // hears the square's.
    if (land.IsJail() && CurPlayer().InJail()) return;
    // Card and tax squares share one sound each, while the others go by id: 12 gives "Land12".
    PlaySound(land.IsCard() ? "LandCard" : land.IsTax() ? "LandTax" : "Land" + std::to_string(land.ID()));
}

void BoardSoundManager::PlayFireworks() {
    for (int number = 1; number <= Constants::FireworkSoundsNumber; ++number)
        PlaySoundDelayed("Firework" + std::to_string(number), static_cast<float>(number - 1));
}

} // namespace vc
