#pragma once

#include "core/BoardObject.h"
#include "core/Constants.h"
#include "engine/scene/Transform.h"
#include "rules/board/ELand.h"

namespace vc {

class PropertyLand;
class RealEstateLand;
class TokenSlots;

/// One of the board's squares, with the scene object that shows it.
class Land : public BoardObject {
public:
    enum class EType { Start, RealEstate, Chest, Tax, Transport, Chance, Jail, Utility, Parking, PoliceStation };
    static constexpr int PerSide = Constants::LandsCount / Constants::BoardSidesCount;

    Land(ELand id, EType type);

    int ID() const { return static_cast<int>(_id); }
    ELand ELandID() const { return _id; }
    EType Type() const { return _type; }
    const std::string& Name() const { return _name; }
    /// The name as coloured markup.
    virtual std::string PainedName() const;
    std::string ToString() const override { return PainedName(); }

    int Side() const { return ID() / PerSide; }
    int NextSide() const { return (Side() + 1) % Constants::BoardSidesCount; }

    bool IsCorner() const { return ID() % PerSide == 0; }
    bool IsJail() const { return _id == ELand::Land10Jail; }
    bool IsCard() const { return _type == EType::Chest || _type == EType::Chance; }
    bool IsTax() const { return _type == EType::Tax; }
    bool IsParking() const { return _type == EType::Parking; }
    bool IsPolice() const { return _type == EType::PoliceStation; }
    bool IsRealEstate() const { return _type == EType::RealEstate; }
    bool IsTransport() const { return _type == EType::Transport; }
    bool IsUtility() const { return _type == EType::Utility; }
    bool IsCityCompany() const { return IsTransport() || IsUtility(); }
    bool IsProperty() const { return IsRealEstate() || IsCityCompany(); }

    // Null for a square of another kind.
    PropertyLand* AsProperty();
    const PropertyLand* AsProperty() const;
    RealEstateLand* AsRealEstate();
    const RealEstateLand* AsRealEstate() const;

    const SceneObject& LandGo() const { return _landGo; }
    /// Where the main camera stands to show the square.
    const Transform& CameraTransform() const { return _cameraTransform; }
    /// Where a player's token rests.
    Vector3 GetLowPosition(int playerId) const;
    /// Faces the way of play.
    Quaternion TokenRotation() const;
    /// The apex of a hop from the current player's square onto this one.
    Vector3 GetHighPosition(int playerId, float highValue) const;

private:
    ELand _id;
    EType _type;
    std::string _name;
    SceneObject _landGo;
    Transform _cameraTransform;
    const TokenSlots* _tokenPos;
};

} // namespace vc
