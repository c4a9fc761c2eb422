/*
 * Holds the two fixed tables of card faces, each row joining a text key and its amounts to the
 * effect that runs. Small builders cover the repeated shapes, and the one-off cards are written
 * out in place. Each table is built on the first call and lives until the program ends. That
 * lifetime matters, because a Card keeps a reference to its face and not a copy.
 */
#include "rules/cards/CardTables.h"

#include "core/Constants.h"
#include "rules/cards/CardEffect.h"
#include "rules/cards/Deck.h"

namespace vc {
namespace {

using namespace Constants;
using Face = Card::Face;
using Effect = Card::EEffectType;

// The same amount goes to the text and to the effect, so the two cannot drift apart. With
// CollectFromEveryone it is what each other player gives, not the total.
Face Gain(const char* key, int money, void (*pay)(int) = CardEffect::BonusExecute) {
    // The lambda outlives this call, so it copies the amount and the function pointer.
    return {key, Effect::Bonus, {money}, [=] { pay(money); }};
}

// The amount is passed as a positive number, and the charging function takes it off.
Face Loss(const char* key, int money, void (*charge)(int) = CardEffect::PenaltyExecute) {
    return {key, Effect::Penalty, {money}, [=] { charge(money); }};
}

// Both rates are listed for the text, the normal one first. The sum itself is worked out only when
// the card runs, from what the player has built by then.
Face Repairs(const char* key, int perLevel, int perTopLevel) {
    return {key, Effect::Penalty, {perLevel, perTopLevel}, [=] { CardEffect::PayRepairs(perLevel, perTopLevel); }};
}

/// The salary is only named here; the start square pays it.
Face Advance(const char* key, ELand land, int salary = LandStartNormalSalary) {
    return {key, Effect::AdvanceTo, {salary}, [=] { CardEffect::AdvanceToExecute(land); }};
}

// The target depends on where the player stands when the card runs, so only the group is stored.
Face Nearest(const char* key, Group::EType group) {
    return {key, Effect::AdvanceTo, {}, [=] { CardEffect::AdvanceToNearest(group); }};
}

} // namespace

std::span<const Face> ChanceFaces() {
    // Deck reads the rows by index, so moving a row changes which card an already saved number
    // means. A row too many does not compile, but a missing one does: it leaves a face with a null
    // key and an empty effect, which throws when called.
    static const Face faces[Deck::Size] = {
        Advance("ChanceCard.AdvanceToGo", ELand::Land0Start, LandStartHightSalary),
        Advance("ChanceCard.AdvanceToHotel", ELand::Land24Hotel),
        Advance("ChanceCard.AdvanceToCinema", ELand::Land11Cinema),
        Nearest("ChanceCard.AdvanceToNearestUtility", Group::EType::Utilities),
        Nearest("ChanceCard.AdvanceToNearestTransport", Group::EType::Transport),
        Nearest("ChanceCard.AdvanceToNearestTransport", Group::EType::Transport),
        Gain("ChanceCard.BankPaysDividend", CardBankPaysDividendBonus),
        {"ChanceCard.GetOutOfJail", Effect::Bonus, {}, CardEffect::ExitJailExecute},
        {"ChanceCard.GoBack3Spaces", Effect::AdvanceTo, {}, CardEffect::GoBack3Spaces},
        {"ChanceCard.GoToJail", Effect::GoToJail, {}, CardEffect::GoToJailExecute},
        Repairs("ChanceCard.MakePropertiesRepair", CardMakePropertiesRepairNormalPenalty,
                CardMakePropertiesRepairHighPenalty),
        Loss("ChanceCard.PayPoorTax", CardPayPoorTaxPenalty),
        Advance("ChanceCard.AdvanceToRailroad", ELand::Land5Railroad),
        Advance("ChanceCard.AdvanceToZapple", ELand::Land39Zapple),
        Loss("ChanceCard.ChairmanOfTheBoard", CardChairmanOfTheBoard, CardEffect::PayEveryone),
        Gain("ChanceCard.BuildingLoanMatures", CardBuildingLoanMaturesBonus),
    };
    return faces;
}

std::span<const Face> ChestFaces() {
    // The birthday row names the share of one player: at 10 with three others, the current player
    // gains 30.
    static const Face faces[Deck::Size] = {
        Advance("ChestCard.AdvanceToGo", ELand::Land0Start, LandStartHightSalary),
        Gain("ChestCard.BankError", CardBankErrorBonus),
        Loss("ChestCard.DoctorFees", CardDoctorFeesPenalty),
        Gain("ChestCard.SaleOfStock", CardSaleOfStockBonus),
        {"ChestCard.GetOutOfJail", Effect::Bonus, {}, CardEffect::ExitJailExecute},
        {"ChestCard.GoToJail", Effect::GoToJail, {}, CardEffect::GoToJailExecute},
        Gain("ChestCard.HolidayFundMatures", CardHolidayFundMaturesBonus),
        Gain("ChestCard.IncomeTaxRefund", CardIncomeTaxRefundBonus),
        Gain("ChestCard.YourBirthday", CardYourBirthdayBonus, CardEffect::CollectFromEveryone),
        Gain("ChestCard.LifeInsurance", CardLifeInsuranceBonus),
        Loss("ChestCard.PayHospitalFees", CardPayHospitalFeesPenalty),
        Loss("ChestCard.PaySchoolFees", CardPaySchoolFeesPenalty),
        Gain("ChestCard.ReceiveConsultancyFee", CardReceiveConsultancyFeeBonus),
        Repairs("ChestCard.StreetRepairs", CardStreetRepairsNormalLevelPenalty, CardStreetRepairsHighLevelPenalty),
        Gain("ChestCard.BeautyContestWon", CardBeautyContestWonBonus),
        Gain("ChestCard.YouInherit", CardYouInheritBonus),
    };
    return faces;
}

} // namespace vc
