#pragma once

// Makes one shape from `delegate` for each entry of `model`, a list or a count. The shape gets `index` and
// `modelData` if it declares them as required properties. Without a model it makes one.

#include "engine/mesh/Solid.h"

#include <QQmlComponent>

namespace vc {

class RepeatShape : public vc::Solid {
    Q_OBJECT
    QML_NAMED_ELEMENT(Repeat)
    Q_CLASSINFO("DefaultProperty", "delegate")
    Q_PROPERTY(QVariant model MEMBER _model NOTIFY changed)
    Q_PROPERTY(QQmlComponent* delegate MEMBER _delegate NOTIFY changed)

    void Form(Polyhedron&) override;

    QVariant _model = 1;
    QQmlComponent* _delegate = nullptr;
};

/// Makes the shape of a component, offering it the given properties. Warns and returns null if it is no shape.
std::unique_ptr<Solid> CreateSolid(QQmlComponent& component, const QObject& user, const QVariantMap& offered = {});

} // namespace vc
