/*
 * Ties a square's number to its scene objects and gives the positions and rotation that tokens
 * take on it. A Land looks up its objects once, on construction, under the node that LandsManager
 * finds in Awake, so that must have run first.
 */
#include "rules/board/Land.h"

#include "engine/EnumName.h"
#include "rules/LogLine.h"
#include "rules/board/LandsManager.h"
#include "rules/board/TokenSlots.h"

namespace vc {

Land::Land(ELand id, EType type)
    : _id(id), _type(type), _name(Localization::GetText(EnumName(id))),
      _landGo(FindInTree(LM().LandsGo(), std::to_string(ID()))),
      _cameraTransform(FindInTree<Transform>(_landGo, "CameraPos")),
      _tokenPos(FindInTree<TokenSlots>(_landGo, "TokenPositions")) {}

std::string Land::PainedName() const {
    return Painted(Constants::GroupColorDarkGrey, _name);
}

PropertyLand* Land::AsProperty() {
    // The cast relies on the type matching the class built, which MakeLand sees to.
    return IsProperty() ? static_cast<PropertyLand*>(this) : nullptr;
}

const PropertyLand* Land::AsProperty() const {
    return IsProperty() ? static_cast<const PropertyLand*>(this) : nullptr;
}

RealEstateLand* Land::AsRealEstate() {
    return IsRealEstate() ? static_cast<RealEstateLand*>(this) : nullptr;
}

const RealEstateLand* Land::AsRealEstate() const {
    return IsRealEstate() ? static_cast<const RealEstateLand*>(this) : nullptr;
}

Vector3 Land::GetLowPosition(int playerId) const {
    return _tokenPos->GetPosition(playerId);
}

Quaternion Land::TokenRotation() const {
    constexpr float QuarterTurn = 90;
    // Side 0 gives -90 degrees; on the last side NextSide wraps to 0, and so does the angle.
    return Quaternion::Euler({0, -QuarterTurn * static_cast<float>(NextSide()), 0});
}

Vector3 Land::GetHighPosition(int playerId, float highValue) const {
    const Vector3 from = CurLand().GetLowPosition(playerId), to = GetLowPosition(playerId);
    // Halfway in x and z, at height highValue: from (0, 0) to (4, 2) the apex stands over (2, 1).
    return {(from.x + to.x) / 2, highValue, (from.z + to.z) / 2};
}

} // namespace vc
