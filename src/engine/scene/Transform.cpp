/*
 * Reads and writes where a scene object stands, for Quick items and 3D nodes behind one interface.
 * An item goes through QQuickItem's own methods; whatever is not an item goes through properties
 * of the node type, which Access reaches by index. A node's world values are read from its scene
 * properties, while the setters turn them into values relative to the parent node and store those.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Tree.h"

#include <QMetaProperty>
#include <QQuaternion>
#include <QQuickItem>
#include <stdexcept>

namespace vc {
namespace {

/// A property of the node type. Things move in every frame, so it is looked up once and then used
/// without a QVariant.
template <class T> class NodeProperty {
public:
    explicit NodeProperty(const char* name) : _index(Tree::NodeType().indexOfProperty(name)) {}

    T Read(QObject& node) const {
        T value;
        Access(node, QMetaObject::ReadProperty, value);
        return value;
    }
    void Write(QObject& node, T value) const { Access(node, QMetaObject::WriteProperty, value); }

private:
    // The index fits the node type and what derives from it; on another object it would name some
    // other property, hence the check. The value passes as a raw pointer, so T must be exactly the
    // property's type: nothing converts it.
    void Access(QObject& node, QMetaObject::Call call, T& value) const {
        if (!Tree::IsNode(&node)) throw std::invalid_argument(node.objectName().toStdString() + " is not a 3D node");
        int status = -1, flags = 0;
        void* arguments[] = {&value, nullptr, &status, &flags};
        QMetaObject::metacall(&node, call, _index, arguments);
    }

    int _index;
};

struct NodeProperties {
    NodeProperty<QVector3D> position{"position"}, scenePosition{"scenePosition"};
    NodeProperty<QVector3D> scale{"scale"}, sceneScale{"sceneScale"};
    NodeProperty<QQuaternion> rotation{"rotation"}, sceneRotation{"sceneRotation"};
};

const NodeProperties& Node() {
    // Built at the first call and not at program start, since the look-up throws until Qt knows
    // the node type. After a throw, the next call tries again.
    static const NodeProperties properties;
    return properties;
}

QQuickItem* ItemOf(const SceneObject& object) {
    return qobject_cast<QQuickItem*>(&object.Native());
}

/// Null where the object's own space is the world's.
QObject* ParentNodeOf(const SceneObject& object) {
    QObject* parent = Tree::Parent(&object.Native());
    return parent && Tree::IsNode(parent) ? parent : nullptr;
}

Vector3 FromQt(QVector3D v) {
    return {v.x(), v.y(), v.z()};
}

Vector3 FromQt(QPointF point) {
    return FromQt(QVector3D(point));
}

Quaternion FromQt(QQuaternion q) {
    return {q.scalar(), q.x(), q.y(), q.z()};
}

} // namespace

Vector3 Transform::Position() const {
    if (const QQuickItem* item = ItemOf(*this)) return FromQt(item->parentItem()->mapToScene(item->position()));
    return FromQt(Node().scenePosition.Read(Native()));
}

void Transform::SetPosition(Vector3 position) const {
    if (QQuickItem* item = ItemOf(*this))
        return item->setPosition(item->parentItem()->mapFromScene({position.x, position.y}));
    if (QObject* parent = ParentNodeOf(*this)) {
        // Undoes the parent's placement: shift, then turn, then scale. With an unturned parent at
        // x = 10 and a scale of 2, the world's x = 14 becomes 4 and then 2.
        const Vector3 offset = position - FromQt(Node().scenePosition.Read(*parent));
        const Vector3 turned = FromQt(Node().sceneRotation.Read(*parent)).Inverse() * offset;
        position = FromQt(QVector3D(turned.x, turned.y, turned.z) / Node().sceneScale.Read(*parent));
    }
    SetLocalPosition(position);
}

Vector3 Transform::LocalPosition() const {
    if (const QQuickItem* item = ItemOf(*this)) return FromQt(item->position());
    return FromQt(Node().position.Read(Native()));
}

void Transform::SetLocalPosition(Vector3 position) const {
    if (QQuickItem* item = ItemOf(*this)) return item->setPosition({position.x, position.y});
    Node().position.Write(Native(), {position.x, position.y, position.z});
}

Quaternion Transform::Rotation() const {
    return FromQt(Node().sceneRotation.Read(Native()));
}

void Transform::SetRotation(Quaternion rotation) const {
    // The parent's turn is taken off on the left, because a node's world rotation is the parent's
    // times its own. For an item, the write ends in the exception that Access throws.
    QObject* parent = ParentNodeOf(*this);
    SetLocalRotation(parent ? FromQt(Node().sceneRotation.Read(*parent)).Inverse() * rotation : rotation);
}

Quaternion Transform::LocalRotation() const {
    return FromQt(Node().rotation.Read(Native()));
}

void Transform::SetLocalRotation(Quaternion rotation) const {
    Node().rotation.Write(Native(), {rotation.w, rotation.x, rotation.y, rotation.z});
}

Vector3 Transform::LocalScale() const {
    if (const QQuickItem* item = ItemOf(*this)) return Vector3{1, 1, 1} * static_cast<float>(item->scale());
    return FromQt(Node().scale.Read(Native()));
}

void Transform::SetLocalScale(Vector3 scale) const {
    // An item has a single factor, so y and z are dropped.
    if (QQuickItem* item = ItemOf(*this)) return item->setScale(scale.x);
    Node().scale.Write(Native(), {scale.x, scale.y, scale.z});
}

} // namespace vc
