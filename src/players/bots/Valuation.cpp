/*
 * Prices a square for a computer player by multiplying its cost by a factor for its group. One set
 * of factors applies to squares the bot holds or bids for, the other to squares it could get in a
 * trade. Each estimate then adjusts for a mortgage, and the first also for the player's wealth,
 * before rounding to whole money.
 */
#include "players/bots/Valuation.h"

#include "players/bots/BotPlayer.h"
#include "rules/board/Group.h"
#include "rules/board/PropertyLand.h"

#include <array>

namespace vc {
namespace {

/// A factor by the number of streets that a player lacks for the whole group; lacking all three, it is 1.
using ByNeed = std::array<float, 4>;

namespace Mine {
constexpr float FirstUtility = 1.3f, FurtherUtility = 2.5f;
constexpr float FirstTransport = 1.4f, EachTransport = 1.8f;
// Indexed by the streets still lacking: 0 gives 7, 1 gives 4, 2 gives 2.5 and 3 gives 1. A need
// above three would make at() throw.
constexpr ByNeed Street{7, 4, 2.5f, 1};
/// For keeping a street from a rival, by that rival's need.
constexpr ByNeed RivalsStreet{2.5f, 1.8f, 1.2f, 1};
constexpr float MortgagedDivisor = 1.5f;
constexpr float VeryRich = 1.4f, Rich = 1.1f, PoorDivisor = 1.4f;
} // namespace Mine

namespace Theirs {
constexpr float FirstOfGroup = 0.75f;
constexpr float FurtherUtility = 2.3f, EachTransport = 1.5f;
constexpr ByNeed Street{1, 3.5f, 2.5f, 1};
constexpr float Mortgaged = 0.5f;
} // namespace Theirs

// The player's own need decides as long as its factor is above 1. In a group of three that means
// holding at least one street; otherwise the first owned street found supplies the rival's need. A
// rival with two of three lacks one, which gives 1.8. In a group of two, lacking both already
// gives 2.5, so no rival is looked at.
float MyStreetFactor(const BotPlayer& player, const Group& group) {
    if (const float factor = Mine::Street.at(group.GetLandsCountNeedForFullSet(player)); factor > 1) return factor;
    for (const PropertyLand* street : group.Lands())
        if (street->IsOwned()) return Mine::RivalsStreet.at(group.GetLandsCountNeedForFullSet(*street->Owner()));
    return 1;
}

float MyGroupValue(const BotPlayer& player, const PropertyLand& land) {
    const float cost = land.LandCost();
    const int owned = player.CalcOwnedLandsInGroup(land.GetGroup());
    if (land.IsUtility()) return cost * (owned > 0 ? Mine::FurtherUtility : Mine::FirstUtility);
    // Grows with the number held: at a cost of 200, holding two gives 200 * 1.8 * 2 = 720, while
    // holding none gives 280.
    if (land.IsTransport()) return owned > 0 ? cost * Mine::EachTransport * owned : cost * Mine::FirstTransport;
    return cost * MyStreetFactor(player, land.GetGroup());
}

float TheirGroupValue(const BotPlayer& player, const PropertyLand& land) {
    const float cost = land.LandCost();
    const int owned = player.CalcOwnedLandsInGroup(land.GetGroup());
    // Returning here keeps the count above zero below, where the transport factor is multiplied by
    // it.
    if (owned == 0) return cost * Theirs::FirstOfGroup;
    if (land.IsUtility()) return cost * Theirs::FurtherUtility;
    if (land.IsTransport()) return cost * Theirs::EachTransport * owned;
    return cost * Theirs::Street.at(land.GetGroup().GetLandsCountNeedForFullSet(player));
}

int RoundHalfToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace

int EstimateMyProperty(const BotPlayer& player, const PropertyLand& land) {
    float value = MyGroupValue(player, land);
    if (land.IsMortgaged()) value /= Mine::MortgagedDivisor;
    // The wealth tests are not exclusive: a player who passes both this and the next gets 1.4 *
    // 1.1 = 1.54.
    if (player.IsVeryRich()) value *= Mine::VeryRich;
    if (player.IsRich()) value *= Mine::Rich;
    if (player.IsPoor()) value /= Mine::PoorDivisor;
    return RoundHalfToEven(value);
}

int EstimateCompetitorProperty(const BotPlayer& player, const PropertyLand& land) {
    return RoundHalfToEven(TheirGroupValue(player, land) * (land.IsMortgaged() ? Theirs::Mortgaged : 1));
}

} // namespace vc
