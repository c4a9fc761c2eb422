#pragma once

#include "rules/board/Group.h"
#include "rules/board/Land.h"
#include "rules/board/PropertyLook.h"

#include <utility>

namespace vc {

class AbstractPlayer;
struct BoardRow;

/// A square that can be owned. Its kinds say what a landing on it costs.
class PropertyLand : public Land {
public:
    enum class EPropertyType { RealEstate, Transport, Utility };

    std::string PainedName() const override;
    Group& GetGroup() const { return _group; }
    EPropertyType PropertyType() const;
    /// Its rank among the squares of its kind in lists of properties.
    int OrderPriority() const;
    /// Its place in lists of properties: streets by number, then transports, then utilities. The priorities of
    /// transports and utilities overlap, so the kind comes first.
    std::pair<EPropertyType, int> ListPlace() const { return {PropertyType(), OrderPriority()}; }

    int LandCost() const { return _cost; }
    int MortgageCost() const { return _cost / 2; }
    /// The mortgage and a tenth of it.
    int UnMortgageCost() const { return MortgageCost() + MortgageCost() / 10; }
    int BaseRent() const { return Rents().front(); }
    /// By level for a street, by number held for a transport, and as factors of the dice sum for a utility.
    const std::vector<int>& Rents() const { return _rents; }

    /// The ordinary rent as things stand, whether or not the square is mortgaged.
    virtual int GetRent() const = 0;
    /// The rent of a landing. It includes, and uses up, the penalty of the card that sent the player here.
    int TakeRent();
    void SetRentPenalty(bool penalty) { _isRentPenalty = penalty; }

    /// The bank, or a token player. Null only until the roster has made the bank.
    AbstractPlayer* Owner() const { return _owner; }
    /// Null while the bank holds the square.
    BoardPlayer* OwnerPlayer() const;
    bool IsOwned() const { return OwnerPlayer() != nullptr; }
    /// The squares of the group that the owner holds, mortgaged ones too; 0 for the bank.
    int LandsOwnedInGroup() const;
    /// How many of those count towards the rent.
    int GetRentLandsCount() const;
    /// A player holds the whole group, and none of it is mortgaged.
    bool IsFullSet() const;

    void SetNewOwner(BoardPlayer& owner);
    /// The same without effects or a line in the log, for a resumed game.
    void RestoreOwner(BoardPlayer& owner);
    /// Unmortgaged, without upgrades, and showing its purchase price.
    virtual void ReturnToBank();

    bool IsMortgaged() const { return _isMortgaged; }
    void SetMortgaged(bool mortgaged);

    /// Shows the rent on the label of an owned square, and the purchase price on the bank's.
    void RefreshPrice();
    void ShowFullSet(bool isFullSet) const { _look.ShowFullSet(isFullSet); }
    void ExecuteUpgradeEffect(const AbstractPlayer& player) const;

protected:
    PropertyLand(const BoardRow& row, std::vector<int> rents);

    virtual int PenaltyRent() const { return GetRent(); }
    virtual std::string RentText() const;

private:
    void PassTo(AbstractPlayer& owner);

    Group& _group;
    int _cost;
    std::vector<int> _rents;
    PropertyLook _look;
    AbstractPlayer* _owner = nullptr;
    bool _isMortgaged = false, _isRentPenalty = false;
};

} // namespace vc
