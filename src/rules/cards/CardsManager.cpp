#include "rules/cards/CardsManager.h"

#include "players/BoardPlayer.h"
#include "rules/board/Land.h"
#include "rules/save/BoardData.h"

#include <stdexcept>

namespace vc {

void CardsManager::Awake() {
    AddTwin("CreateCards", &CardsManager::CreateCards, From::Master)
        .Kept()
        .AnyTurn()
        .When([this](const Deck::Order& chestIds, const Deck::Order& chanceIds) {
            return !IsDealt() && Deck::IsOrder(chestIds) && Deck::IsOrder(chanceIds);
        });
    AddTwin("MakeCardExecution", &CardsManager::MakeCardExecution, From::Mover).OrMaster().When([this] {
        return _openDeck != nullptr;
    });
    Observe("CardTimer", [this](Stream& stream) { stream.Sync(_timer); });
}

void CardsManager::Start() {
    BoardPunBehaviour::Start();
    DealDecks();
}

void CardsManager::OnMasterChanged() {
    _timeOutRequested = false;
    if (IsMultiplayer() && !IsDealt()) DealDecks();
    // The count of the master that went may have been far from what everyone last saw of it; the new master gives
    // the open card its whole time again, and every screen shows that at once. The decks keep their order, which
    // every device already holds.
    if (_openDeck) _timer = Constants::CardShowTimerValue;
}

void CardsManager::DealDecks() {
    if (ResumeGame()) return CreateCards(SaveData().chestIds, SaveData().chanceIds);
    Deck::Order chestIds = Deck::CreateRandomIds();
    Request(&CardsManager::CreateCards, std::move(chestIds), Deck::CreateRandomIds());
}

void CardsManager::CreateCards(std::vector<int> chestIds, std::vector<int> chanceIds) {
    _chestCards.SetOrder(std::move(chestIds));
    _chanceCards.SetOrder(std::move(chanceIds));
}

void CardsManager::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::LandReached && CurLand().IsCard()) OpenTopCard();
    // A turn that is cut short leaves its card unplayed, on top of the deck.
    if (e.Message == EMessage::NextCurrentPlayerSetted && _openDeck) CloseCard();
}

void CardsManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::CloseCardBtnPressed && _openDeck) OnCloseRequested();
}

void CardsManager::OpenTopCard() {
    _openDeck = CurLand().Type() == Land::EType::Chest ? &_chestCards : &_chanceCards;
    _timer = Constants::CardShowTimerValue;
    _timerEnabled = IsMultiplayer() || CurPlayer().IsBot();
    _timeOutRequested = false;
    const Card& card = _openDeck->Top();
    Messenger::Notify(EMessage::BeforeCardOpened, card.CardType(), card.Description(), card.EffectType());
}

void CardsManager::Update() {
    if (!_timerEnabled || _timeOutRequested || (IsMultiplayer() && !IsMasterClient())) return;
    _timer -= App().Time().Delta();
    if (_timer > 0) return;
    _timeOutRequested = true;
    Request(&CardsManager::MakeCardExecution);
}

// An onlooker puts away only the card on the own screen.
void CardsManager::OnCloseRequested() {
    if (IsMultiplayer() && !IsLocalPlayerMove()) return PutAway();
    Request(&CardsManager::MakeCardExecution);
}

void CardsManager::MakeCardExecution() {
    Deck& deck = *std::exchange(_openDeck, nullptr);
    const Card& card = deck.Top();
    OnCardReached.Raise(card);
    card.Execute();
    if (!card.IsAdvanceTo()) Turn().CheckDoubleRollLogMsg();
    deck.MoveTopToBottom();
    CloseCard();
}

void CardsManager::CloseCard() {
    _openDeck = nullptr;
    _timerEnabled = false;
    PutAway();
}

void CardsManager::PutAway() {
    OnCardClosing.Raise();
    Messenger::Notify(EMessage::CardClosed);
}

FreeCard& CardsManager::GetFreeCardById(int id) {
    if (id < 0 || id >= Constants::JailFreeCardsCount) throw std::out_of_range("There is no card with this id");
    return _freeCards[id];
}

// The first draw of a game gives card 0; later ones prefer card 1.
FreeCard* CardsManager::NextFreeCard() {
    const int preferred = std::exchange(_freeCardsInd, 1);
    for (const int id : {preferred, 1 - preferred})
        if (!_freeCards[id].Holder()) return &_freeCards[id];
    return nullptr;
}

} // namespace vc
