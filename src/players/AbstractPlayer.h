#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

class Group;

/// Whoever can own squares: a token player, or the bank.
class AbstractPlayer : public BoardPunBehaviour {
public:
    enum class EType { Bank, Human, Bot };

    EType Type() const { return _type; }
    bool IsBank() const { return _type == EType::Bank; }
    bool IsHuman() const { return _type == EType::Human; }
    bool IsBot() const { return _type == EType::Bot; }
    /// A token player's colour. The bank's is 0 too, so tell players apart by identity.
    int ID() const { return _id; }

    const std::string& Name() const { return _name; }
    /// The name as coloured markup.
    std::string PainedName() const;
    std::string PainedNameWithBrackets() const;
    virtual const char* GetColorString() const = 0;
    Color GetColor() const;
    /// What the squares of this owner are painted with.
    virtual Color PropertyMaterial() const { return GetColor(); }

    virtual bool IsCurrent() const { return false; }
    bool IsCompetitor() const { return !IsBank() && !IsCurrent(); }
    virtual bool HasLands() const { return false; }
    virtual bool HasJailFreeCard() const { return false; }
    /// 0 for the bank.
    int CalcOwnedLandsInGroup(const Group& group) const;

protected:
    explicit AbstractPlayer(EType type) : _type(type) {}

    std::string _name = "None";
    int _id = 0;

private:
    EType _type;
};

} // namespace vc
