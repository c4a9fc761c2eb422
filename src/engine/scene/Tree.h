#pragma once

// The one tree of a scene, in which Quick items and Quick 3D nodes meet at a View3D.

#include <QObject>

namespace vc::Tree {

bool IsNode(const QObject* object);
/// Null at the top.
QObject* Parent(QObject* object);
QObjectList Children(QObject* object);
/// Makes `object` the last child of `parent`, which then owns it.
void SetParent(QObject* object, QObject* parent);
void SetSiblingIndex(QObject* object, int index);
bool IsVisible(QObject* object);
void SetVisible(QObject* object, bool visible);
/// The type behind QML's `Node`, which is not public.
const QMetaObject& NodeType();

/// Visits the subtree depth first, until `visit` returns true.
template <class Visit> bool Walk(QObject* object, const Visit& visit) {
    if (visit(object)) return true;
    for (QObject* child : Children(object))
        if (Walk(child, visit)) return true;
    return false;
}

} // namespace vc::Tree
