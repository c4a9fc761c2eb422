/*
 * Creates shapes from QML components, one per entry of a model. Form settles how many there are
 * and what each is offered, CreateSolid builds one, and Adopt receives it.
 */
#include "engine/mesh/RepeatShape.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

namespace vc {

std::unique_ptr<Solid> CreateSolid(QQmlComponent& component, const QObject& user, const QVariantMap& offered) {
    QQmlContext* context = component.creationContext() ? component.creationContext() : qmlContext(&user);
    std::unique_ptr<QObject> object(component.beginCreate(context));
    if (object) {
        QVariantMap wanted = offered;
        // Leaves out what the object does not declare, so a delegate may do without `index` or
        // `modelData`.
        wanted.removeIf([&](QVariantMap::iterator entry) {
            return object->metaObject()->indexOfProperty(qPrintable(entry.key())) < 0;
        });
        // Required properties must get their values between beginCreate and completeCreate.
        component.setInitialProperties(object.get(), wanted);
        component.completeCreate();
    }
    // An object of another type stays in its unique_ptr and is deleted on return.
    if (qobject_cast<Solid*>(object.get()) && !component.isError())
        return std::unique_ptr<Solid>(static_cast<Solid*>(object.release()));
    qmlWarning(&user) << "Expected a shape. " << component.errorString();
    return nullptr;
}

void RepeatShape::Form(Polyhedron&) {
    if (!_delegate) return;
    // A JavaScript array may arrive wrapped in a QJSValue, which has to be unwrapped before toList
    // can see its entries.
    const QVariant model =
        _model.metaType() == QMetaType::fromType<QJSValue>() ? _model.value<QJSValue>().toVariant() : _model;
    const QVariantList entries = model.toList();
    // A model of 3 has no entries and counts 3, with the index as `modelData`; an empty list
    // converts to 0 and makes nothing.
    const qsizetype count = entries.empty() ? model.toInt() : entries.size();
    for (int index = 0; index < count; ++index) {
        if (auto shape = CreateSolid(*_delegate, *this, {{"index", index}, {"modelData", entries.value(index, index)}}))
            Adopt(shape.release());
    }
}

} // namespace vc
