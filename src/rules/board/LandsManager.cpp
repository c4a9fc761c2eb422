/*
 * Builds the board from BoardTable, keeps the squares by number and looks them up for callers.
 * Awake finds the scene nodes that the squares search, and Start then makes the squares, of which
 * the ownable ones join their groups as they are constructed. After that, messages drive it: they
 * put utility labels back to the ratio and clear rent penalties when the turn passes on.
 */
#include "rules/board/LandsManager.h"

#include "core/roots/RootGame.h"
#include "rules/board/BoardTable.h"
#include "rules/board/GroupsManager.h"
#include "rules/board/TaxLand.h"
#include "rules/board/TransportLand.h"

#include <stdexcept>

namespace vc {
namespace {

std::unique_ptr<Land> MakeLand(const BoardRow& row) {
    switch (row.type) {
    case Land::EType::RealEstate: return std::make_unique<RealEstateLand>(row);
    case Land::EType::Transport: return std::make_unique<TransportLand>(row);
    case Land::EType::Utility: return std::make_unique<UtilityLand>(row);
    case Land::EType::Tax: return std::make_unique<TaxLand>(row);
    default: return std::make_unique<Land>(row.id, row.type);
    }
}

} // namespace

void LandsManager::Awake() {
    Root().landsManager = this;
    _landsGo = FindInTree(Root().GameObject(), "Lands");
    _cellsGo = FindInTree(Root().GameObject(), "Cells");
}

void LandsManager::Start() {
    BoardBehaviour::Start();
    // The table must run in order of square number, since GetLand uses the number as an index into
    // _lands. GroupsManager must have made its groups before this loop, because each PropertyLand
    // asks for its own.
    for (const BoardRow& row : BoardTable()) {
        Land* land = _storage.emplace_back(MakeLand(row)).get();
        _lands.push_back(land);
        if (land->IsProperty()) _properties.push_back(land->AsProperty());
    }
    // Sent after the loop, so that listeners can reach every square.
    Messenger::Notify(EMessage::LandsCreated);
}

void LandsManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlayerMoveTimeOver:
    // The Number labels set by UpdateUtilityRent belong to one roll, so they give way to the ratio
    // here.
    case EMessage::BeforeTurnEnd: return SetUtilityLabels(UtilityLand::EPriceState::Ratio);
    case EMessage::LandMortgaged:
    case EMessage::LandUnmortgaged: return OnMortgageChanged(GetLand(e.Data0.As<int>()));
    case EMessage::NextCurrentPlayerSetted: return OnNextPlayer();
    default: return;
    }
}

void LandsManager::OnMortgageChanged(Land& land) const {
    if (land.IsUtility()) static_cast<UtilityLand&>(land).UpdateRent(UtilityLand::EPriceState::Ratio);
}

// A loss ends a turn wherever it stands, even between a card and the landing that it causes.
void LandsManager::OnNextPlayer() const {
    SetUtilityLabels(UtilityLand::EPriceState::Ratio);
    // TakeRent uses up a penalty only when rent is taken; one left over would be charged to a
    // later visitor.
    for (PropertyLand* land : _properties) land->SetRentPenalty(false);
}

void LandsManager::SetUtilityLabels(UtilityLand::EPriceState state) const {
    for (PropertyLand* land : GM().GetGroupByType(Group::EType::Utilities).Lands())
        static_cast<UtilityLand*>(land)->UpdateRent(state);
}

Land& LandsManager::GetLand(int id) const {
    if (!IsValidId(id)) throw std::out_of_range("Not correct Land id =" + std::to_string(id));
    // This also throws for a valid number if Start has not yet built the squares.
    return *_lands.at(id);
}

PropertyLand& LandsManager::GetPropertyLand(int id) const {
    if (PropertyLand* land = GetLand(id).AsProperty()) return *land;
    throw std::invalid_argument("This is not a Property Land with id " + std::to_string(id));
}

RealEstateLand& LandsManager::GetRealEstateLand(int id) const {
    if (RealEstateLand* land = GetLand(id).AsRealEstate()) return *land;
    throw std::invalid_argument("This is not a RealEstate Land with id " + std::to_string(id));
}

PropertyLand* LandsManager::FindPropertyLand(int id) const {
    // The number is tested before GetLand, which would throw; for a square of another kind
    // AsProperty gives the null.
    return IsValidId(id) ? GetLand(id).AsProperty() : nullptr;
}

RealEstateLand* LandsManager::FindRealEstateLand(int id) const {
    return IsValidId(id) ? GetLand(id).AsRealEstate() : nullptr;
}

PropertyLand& LandsManager::CurPropertyLand() const {
    if (PropertyLand* land = CurLand().AsProperty()) return *land;
    throw std::logic_error(CurLand().PainedName() + " Is not a Property Land");
}

Land& LandsManager::GetLandBySteps(int number) const {
    // The remainder wraps past the start: on 40 squares, 5 steps from 38 give 43 % 40 = 3. A
    // negative sum stays negative, and GetLand throws.
    return GetLand((CurLand().ID() + number) % Constants::LandsCount);
}

Land& LandsManager::GetSideLand(int side) const {
    return GetLand(side >= 0 && side < Constants::BoardSidesCount ? side * Land::PerSide : 0);
}

std::vector<PropertyLand*> LandsManager::GetPropertyLands(const std::vector<int>& ids) const {
    std::vector<PropertyLand*> lands;
    lands.reserve(ids.size());
    // One number that is not a property makes the whole call throw; order and repeats are kept.
    for (const int id : ids) lands.push_back(&GetPropertyLand(id));
    return lands;
}

std::vector<int> LandsManager::GetPropertyLandsIds(const std::vector<PropertyLand*>& lands) {
    std::vector<int> ids;
    ids.reserve(lands.size());
    for (const PropertyLand* land : lands) ids.push_back(land->ID());
    return ids;
}

} // namespace vc
