#pragma once

#include "core/network/BoardPunBehaviour.h"
#include "rules/cards/Deck.h"
#include "rules/cards/FreeCard.h"

#include <array>

namespace vc {

/// Holds the two decks and the jail-free cards. It opens the top card for a player who stops on a card square
/// (`BeforeCardOpened`), and runs it when the player closes it or its time is up (`CardClosed`).
class CardsManager final : public BoardPunBehaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;
    void OnMasterChanged() override;

    Deck& ChestCards() { return _chestCards; }
    Deck& ChanceCards() { return _chanceCards; }
    /// The card that is shown and has not been run yet; null if there is none.
    const Card* OpenCard() const { return _openDeck ? &_openDeck->Top() : nullptr; }
    /// The seconds until the open card runs by itself, if `IsTimerEnabled`.
    float Timer() const { return _timer; }
    bool IsTimerEnabled() const { return _timerEnabled; }

    std::array<FreeCard, Constants::JailFreeCardsCount>& FreeCards() { return _freeCards; }
    FreeCard& GetFreeCardById(int id);
    /// A jail-free card that the bank has; null while players hold both.
    FreeCard* NextFreeCard();

    /// Raised with a card just before it is run.
    Event<const Card&> OnCardReached;
    /// Raised as a card is put away, just before `CardClosed`: its window goes first, so that whatever follows
    /// `CardClosed` finds the window that was beneath the card on top again.
    Event<> OnCardClosing;

private:
    bool IsDealt() const { return !_chestCards.GetOrder().empty(); }
    void DealDecks();
    void OpenTopCard();
    void OnCloseRequested();
    void CloseCard();
    void PutAway();

    void CreateCards(std::vector<int> chestIds, std::vector<int> chanceIds);
    void MakeCardExecution();

    Deck _chestCards{Card::ECardType::Destiny}, _chanceCards{Card::ECardType::Chance};
    Deck* _openDeck = nullptr;
    std::array<FreeCard, Constants::JailFreeCardsCount> _freeCards{FreeCard(0), FreeCard(1)};
    int _freeCardsInd = 0;
    float _timer = Constants::CardShowTimerValue;
    bool _timerEnabled = false, _timeOutRequested = false;
};

} // namespace vc
