/*
 * Converts between the engine's Value and Qt's QVariant in both directions. ToVariant picks an
 * overload of VariantMaker by the type held. FromVariant switches on the built-in type ids, then
 * tries script values, enumerations and object pointers, and last of all lists. Lists call the
 * same two functions for their items, so nesting is kept. Only the way in needs the world, which
 * wraps QObjects as scene objects.
 */
#include "engine/qml/Variants.h"

#include "engine/scene/World.h"

#include <QColor>
#include <QJSValue>
#include <QPointF>
#include <QQmlListReference>
#include <QQuaternion>
#include <QSequentialIterable>
#include <QVector2D>

namespace vc {
namespace {

struct VariantMaker {
    // An empty value reaches QML as null, not as undefined.
    QVariant operator()(std::monostate) const { return QVariant::fromValue(nullptr); }
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(double value) const { return value; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    QVariant operator()(Color c) const { return QColor(c.r, c.g, c.b, c.a); }
    QVariant operator()(Vector2 v) const { return QPointF(v.x, v.y); }
    QVariant operator()(Vector3 v) const { return QVector3D(v.x, v.y, v.z); }
    QVariant operator()(Quaternion q) const { return QQuaternion(q.w, q.x, q.y, q.z); }
    QVariant operator()(const SceneObject& object) const {
        // An empty handle becomes a null QObject pointer, and Native is not called on it.
        return QVariant::fromValue(object ? &object.Native() : nullptr);
    }
    QVariant operator()(const Value::List& values) const {
        QVariantList list;
        for (const Value& value : values) list.push_back(ToVariant(value));
        return list;
    }
};

Color FromQt(const QColor& color) {
    // QColor's integer getters give 0 to 255, so the narrowing loses nothing.
    const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
    return {channel(color.red()), channel(color.green()), channel(color.blue()), channel(color.alpha())};
}

Vector2 FromQt(QVector2D v) {
    return {v.x(), v.y()};
}

Vector3 FromQt(QVector3D v) {
    return {v.x(), v.y(), v.z()};
}

Quaternion FromQt(QQuaternion q) {
    // The scalar part comes first here, as it does in QQuaternion's constructor.
    return {q.scalar(), q.x(), q.y(), q.z()};
}

Value ListFrom(World& world, const QVariant& variant) {
    Value::List list;
    const bool isReference = variant.metaType() == QMetaType::fromType<QQmlListReference>();
    // Lists of QML objects are tried first, either already held as a reference or read from a list
    // property. The reference is invalid for other types, which then go on to the general sequence
    // test.
    if (const auto objects = isReference ? variant.value<QQmlListReference>() : QQmlListReference(variant);
        objects.isValid())
        for (qsizetype i = 0; i < objects.count(); ++i) list.emplace_back(world.Wrap(objects.at(i)));
    else if (variant.canConvert<QSequentialIterable>())
        for (const QVariant& item : variant.value<QSequentialIterable>()) list.push_back(FromVariant(world, item));
    else
        return {};
    return list;
}

} // namespace

QVariant ToVariant(const Value& value) {
    return std::visit(VariantMaker(), value.Held());
}

Value FromVariant(World& world, const QVariant& variant) {
    switch (variant.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return {};
    case QMetaType::Bool: return variant.toBool();
    // Numbers of these types all become double, so an int of 3 that goes in and out again returns
    // to QML as a double.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double: return variant.toDouble();
    case QMetaType::QString:
    case QMetaType::QUrl: return variant.toString().toStdString();
    case QMetaType::QColor: return FromQt(variant.value<QColor>());
    case QMetaType::QPointF: return FromQt(QVector2D(variant.toPointF()));
    case QMetaType::QVector2D: return FromQt(variant.value<QVector2D>());
    case QMetaType::QVector3D: return FromQt(variant.value<QVector3D>());
    case QMetaType::QQuaternion: return FromQt(variant.value<QQuaternion>());
    default: break;
    }
    const QMetaType type = variant.metaType();
    // A script value is unwrapped and sent through again, so a JavaScript array arrives as a
    // variant list and ends in ListFrom.
    if (type == QMetaType::fromType<QJSValue>()) return FromVariant(world, variant.value<QJSValue>().toVariant());
    // An enumeration has a type id of its own, which the switch above does not match. It is passed
    // on as its number.
    if (type.flags() & QMetaType::IsEnumeration) return variant.toInt();
    if (type.flags() & QMetaType::PointerToQObject) return world.Wrap(variant.value<QObject*>());
    return ListFrom(world, variant);
}

} // namespace vc
