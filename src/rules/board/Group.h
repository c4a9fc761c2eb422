#pragma once

#include "core/BoardObject.h"
#include "engine/Color.h"

#include <vector>

namespace vc {

class AbstractPlayer;
class PropertyLand;

/// The ownable squares of one colour, or the transports, or the utilities.
class Group final : public BoardObject {
public:
    enum class EType { LightBlue, Yellow, Pink, Orange, Green, Brown, Red, Purple, Transport, Utilities };
    static constexpr int Count = static_cast<int>(EType::Utilities) + 1;

    explicit Group(EType type) : _type(type) {}
    void AddLand(PropertyLand& land) { _lands.push_back(&land); }

    EType Type() const { return _type; }
    bool IsRealEstate() const { return _type < EType::Transport; }
    /// In the order of the board.
    const std::vector<PropertyLand*>& Lands() const { return _lands; }
    int Size() const { return static_cast<int>(_lands.size()); }

    std::string Name() const;
    std::string PainedName() const;
    const char* GetColorString() const;
    Color GetColor() const;

    int GetOwnPropertiesCount(const AbstractPlayer& player) const;
    int GetLandsCountNeedForFullSet(const AbstractPlayer& player) const {
        return Size() - GetOwnPropertiesCount(player);
    }
    /// 0 for as long as the bank holds any square of the group: until then mortgages do not lower its rents.
    int GetMortagedLandsCount(const AbstractPlayer& owner) const;
    bool HasMortgagedLands() const;
    bool HasUpgrades() const;
    bool IsOwnedByBank() const;
    bool IsFullSet() const;
    /// One for each square, the bank and repeats included.
    std::vector<AbstractPlayer*> Owners() const;

    /// Brings the squares' labels up to date.
    void SetPrice() const;
    /// Gives the squares gold or grey grounds, by whether they are a full set now.
    void RefreshGrounds() const;
    void ExecuteFullSetEffect() const;

private:
    EType _type;
    std::vector<PropertyLand*> _lands;
};

} // namespace vc
