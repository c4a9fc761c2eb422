/*
 * Carries out what a card does to the current player, either by changing money or by sending a
 * message that leaves the move to its listeners. Repairs and dealings with the other players first
 * work out one total and then go through PenaltyExecute or BonusExecute, so the card ends in a
 * single message.
 */
#include "rules/cards/CardEffect.h"

#include "players/PlayersManager.h"
#include "rules/board/GroupsManager.h"
#include "rules/board/PropertyLand.h"

#include <algorithm>

namespace vc {

void CardEffect::BonusExecute(int money) {
    CurPlayer().ChangeMoneyValue(money);
    Messenger::Notify(EMessage::CardBonusExecuted);
}

void CardEffect::PenaltyExecute(int money) {
    CurPlayer().ChangeMoneyValue(-money);
    Messenger::Notify(EMessage::CardPenaltyExecuted);
}

void CardEffect::AdvanceToExecute(ELand land) {
    Messenger::Notify(EMessage::CardAdvanceToLandExecuted, land);
}

void CardEffect::AdvanceToNearest(Group::EType group) {
    const auto& lands = GM().GetGroupByType(group).Lands();
    // Finds the first land with an ID above the current one, which needs the group sorted by ID.
    // With lands at 10 and 20, square 15 finds 20, while square 25 finds none and wraps to 10.
    const auto ahead = std::ranges::upper_bound(lands, CurLand().ID(), {}, &Land::ID);
    PropertyLand& target = ahead == lands.end() ? *lands.front() : **ahead;
    // Set before the move is announced, so that the flag is in place when the player arrives.
    // False is written too, which replaces a flag from an earlier card.
    target.SetRentPenalty(target.IsOwned() && target.Owner() != &CurPlayer());
    AdvanceToExecute(target.ELandID());
}

void CardEffect::GoBack3Spaces() {
    Messenger::Notify(EMessage::CardGoBack3SpacesExecuted, CurLand().ID() - 3);
}

void CardEffect::ExitJailExecute() {
    CurPlayer().Jailer().AddJailFreeCard();
    Messenger::Notify(EMessage::CardBonusExecuted);
}

void CardEffect::GoToJailExecute() {
    Messenger::Notify(EMessage::CardGoToJailExecuted);
}

void CardEffect::PayRepairs(int perLevel, int perTopLevel) {
    const PlayerLandsManager& holdings = CurPlayer().Landowner();
    PenaltyExecute(holdings.GetNormalUpgradesCount() * perLevel + holdings.GetHightUpgradesCount() * perTopLevel);
}

void CardEffect::PayEveryone(int money) {
    // The others are paid first, and their number gives the total: with three others and 50, each
    // gets 50 and the current player pays 150.
    PenaltyExecute(money * ChangeMoneyOfOthers(money));
}

void CardEffect::CollectFromEveryone(int money) {
    BonusExecute(money * ChangeMoneyOfOthers(-money));
}

int CardEffect::ChangeMoneyOfOthers(int delta) {
    for (BoardPlayer* player : PM().Players())
        if (!player->IsCurrent()) player->ChangeMoneyValue(delta);
    return PM().NumberOfPlayers() - 1;
}

} // namespace vc
