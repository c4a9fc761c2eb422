/*
 * Runs the ownership of a square: who holds it, whether it is mortgaged and what a landing costs.
 * SetNewOwner, RestoreOwner and ReturnToBank go through PassTo, which keeps the owner, the
 * previous player's holdings and the look in step. The rent comes from the derived class, and as
 * it may depend on the rest of the group, a change of owner or mortgage refreshes the whole
 * group's labels.
 */
#include "rules/board/PropertyLand.h"

#include "core/utils/Utils.h"
#include "players/PlayersManager.h"
#include "rules/LogLine.h"
#include "rules/board/BoardTable.h"
#include "rules/board/GroupsManager.h"

namespace vc {

PropertyLand::PropertyLand(const BoardRow& row, std::vector<int> rents)
    : Land(row.id, row.type), _group(GM().GetGroupByType(row.group)), _cost(row.price), _rents(std::move(rents)),
      _look(LandGo(), ID(), row.isAnimated) {
    _group.AddLand(*this);
    // A new land has no owner, so it shows its price; RefreshPrice could reach the rent, which the
    // derived land does not give until it is made.
    _look.SetPriceText(Utils::GetFormatedPrice(_cost));
}

std::string PropertyLand::PainedName() const {
    return Painted(_group.GetColorString(), Name());
}

PropertyLand::EPropertyType PropertyLand::PropertyType() const {
    if (IsTransport()) return EPropertyType::Transport;
    return IsUtility() ? EPropertyType::Utility : EPropertyType::RealEstate;
}

int PropertyLand::OrderPriority() const {
    // The group types are 8 for transports and 9 for utilities: a transport on square 25 gets 200,
    // a utility on square 28 gets 252.
    return IsRealEstate() ? ID() : static_cast<int>(_group.Type()) * ID();
}

int PropertyLand::TakeRent() {
    // The exchange clears the flag as it reads it, so the penalty applies to one landing.
    return std::exchange(_isRentPenalty, false) ? PenaltyRent() : GetRent();
}

BoardPlayer* PropertyLand::OwnerPlayer() const {
    return _owner && !_owner->IsBank() ? static_cast<BoardPlayer*>(_owner) : nullptr;
}

int PropertyLand::LandsOwnedInGroup() const {
    return IsOwned() ? _group.GetOwnPropertiesCount(*_owner) : 0;
}

int PropertyLand::GetRentLandsCount() const {
    // For an owner of three transports, one of them mortgaged, this gives 2 once players hold the
    // whole group, but 3 while the bank holds any of it.
    return IsOwned() ? LandsOwnedInGroup() - _group.GetMortagedLandsCount(*_owner) : 0;
}

bool PropertyLand::IsFullSet() const {
    return LandsOwnedInGroup() == _group.Size() && !_group.HasMortgagedLands();
}

void PropertyLand::SetNewOwner(BoardPlayer& owner) {
    // The new owner must be in place first, since IsFullSet counts by owner.
    RestoreOwner(owner);
    if (IsFullSet()) {
        _group.ExecuteFullSetEffect();
        LogLine("PlayerHasOwnedFullGroup", owner.PainedName(), _group.PainedName());
    } else {
        ExecuteUpgradeEffect(owner);
    }
}

void PropertyLand::RestoreOwner(BoardPlayer& owner) {
    PassTo(owner);
    owner.Landowner().AddLand(*this);
}

void PropertyLand::ReturnToBank() {
    // Read before PassTo, which changes the answer. A square that the bank already holds plays no
    // effect and sends no LandUnmortgaged.
    const bool wasOwned = IsOwned();
    if (wasOwned) ExecuteUpgradeEffect(PM().Bank());
    PassTo(PM().Bank());
    if (wasOwned) SetMortgaged(false);
}

void PropertyLand::PassTo(AbstractPlayer& owner) {
    // Must precede the assignment, since OwnerPlayer reads _owner.
    if (BoardPlayer* previous = OwnerPlayer()) previous->Landowner().RemoveLand(*this);
    _owner = &owner;
    _look.SetMaterial(owner.PropertyMaterial());
    _look.SetAnimationState(IsOwned());
    _group.SetPrice();
    _group.RefreshGrounds();
}

void PropertyLand::SetMortgaged(bool mortgaged) {
    _isMortgaged = mortgaged;
    _look.ShowMortgage(mortgaged);
    _look.ShowPrice(!mortgaged);
    _group.SetPrice();
    Messenger::Notify(mortgaged ? EMessage::LandMortgaged : EMessage::LandUnmortgaged, ID());
}

void PropertyLand::RefreshPrice() {
    _look.SetPriceText(IsOwned() ? RentText() : Utils::GetFormatedPrice(_cost));
}

std::string PropertyLand::RentText() const {
    return Utils::GetFormatedPrice(GetRent());
}

void PropertyLand::ExecuteUpgradeEffect(const AbstractPlayer& player) const {
    _look.PlayPurchaseEffect(player.GetColor());
}

} // namespace vc
