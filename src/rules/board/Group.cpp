/*
 * Answers questions about a set of squares by asking them for their owner, mortgage or upgrades at
 * the moment of the call; the group itself stores just its type and pointers to the squares.
 * PropertyLand joins its group on construction and calls back here after a change of owner or
 * mortgage, so that the labels of the whole group follow.
 */
#include "rules/board/Group.h"

#include "core/utils/ColorUtils.h"
#include "rules/LogLine.h"
#include "rules/board/RealEstateLand.h"

#include <algorithm>

namespace vc {
namespace {

// Indexed by EType, so the order must follow the enum: Transport is 8 and takes the ninth entry.
constexpr const char* ColorStrings[Group::Count] = {
    Constants::GroupColorTurquoise, Constants::GroupColorYellow,
    Constants::GroupColorPink,      Constants::GroupColorOrange,
    Constants::GroupColorGreen,     Constants::GroupColorBrown,
    Constants::GroupColorRed,       Constants::GroupColorPurple,
    Constants::GroupColorTransport, Constants::GroupColorElectricCompany,
};

} // namespace

std::string Group::Name() const {
    return Localization::GetText("LandGroup" + std::to_string(static_cast<int>(_type)));
}

std::string Group::PainedName() const {
    return Painted(GetColorString(), Name());
}

const char* Group::GetColorString() const {
    return ColorStrings[static_cast<int>(_type)];
}

Color Group::GetColor() const {
    return ColorUtils::HexToColor32(GetColorString());
}

int Group::GetOwnPropertiesCount(const AbstractPlayer& player) const {
    return static_cast<int>(std::ranges::count(_lands, &player, &PropertyLand::Owner));
}

int Group::GetMortagedLandsCount(const AbstractPlayer& owner) const {
    if (!std::ranges::all_of(_lands, &PropertyLand::IsOwned)) return 0;
    const auto counts = [&](const PropertyLand* land) { return land->Owner() == &owner && land->IsMortgaged(); };
    return static_cast<int>(std::ranges::count_if(_lands, counts));
}

bool Group::HasMortgagedLands() const {
    return std::ranges::any_of(_lands, &PropertyLand::IsMortgaged);
}

bool Group::HasUpgrades() const {
    const auto isUpgraded = [](const PropertyLand* land) { return land->AsRealEstate()->HasUpgrades(); };
    // IsRealEstate must be tested first: AsRealEstate gives null for transports and utilities, and
    // the lambda dereferences it.
    return IsRealEstate() && std::ranges::any_of(_lands, isUpgraded);
}

bool Group::IsOwnedByBank() const {
    return std::ranges::none_of(_lands, &PropertyLand::IsOwned);
}

bool Group::IsFullSet() const {
    // In a full set one player holds every square, so the first can answer for all of them. The
    // group must not be empty.
    return _lands.front()->IsFullSet();
}

std::vector<AbstractPlayer*> Group::Owners() const {
    std::vector<AbstractPlayer*> owners;
    for (const PropertyLand* land : _lands) owners.push_back(land->Owner());
    return owners;
}

void Group::SetPrice() const {
    for (PropertyLand* land : _lands) land->RefreshPrice();
}

void Group::RefreshGrounds() const {
    for (const PropertyLand* land : _lands) land->ShowFullSet(IsFullSet());
}

void Group::ExecuteFullSetEffect() const {
    // Needs an owner on each square; SetNewOwner calls it once the set is complete.
    for (const PropertyLand* land : _lands) land->ExecuteUpgradeEffect(*land->Owner());
}

} // namespace vc
