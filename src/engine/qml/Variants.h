#pragma once

// Values on their way to and from QML.

#include "engine/scene/SceneObject.h"

#include <QVariant>

namespace vc {

class World;

QVariant ToVariant(const Value& value);
Value FromVariant(World& world, const QVariant& variant);

} // namespace vc
