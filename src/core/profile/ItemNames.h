#pragma once

// The tokens and dice. The numbers are stored in the profile, and the names are those of the templates.

namespace vc {

enum class ETokenName {
    Base,
    Aircraft,
    Car,
    Dog,
    Duck,
    Elephan,
    Fox,
    MaskHappeness,
    MaskSadnes,
    PiggyBank,
    Rabbit,
    Sneaker,
    SwordInStone,
    Yacht,
};
inline constexpr int TokenCount = static_cast<int>(ETokenName::Yacht) + 1;

enum class EDiceName {
    BasicWhite,
    BasicBlack,
    BasicBlue,
    BasicRed,
    BasicYellow,
    BasicGreen,
    BasicPurpure,
    BaseNumber,
    NumberBlack,
    NumberBlue,
    NumberRed,
    NumberYellow,
    NumberGreen,
    NumberPurpure,
    Brilliant,
    Bronze,
    Golden,
    Platinum,
    Silver,
    Wooden,
    Bitcoin,
};
inline constexpr int DiceCount = static_cast<int>(EDiceName::Bitcoin) + 1;

} // namespace vc
