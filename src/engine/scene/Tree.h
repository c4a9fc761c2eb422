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

/// Visits the children in the order of `Children`, until `visit` returns true. It gathers no list, since the walks
/// through a whole scene that a window's opening takes would spend much of their time on one for each object.
bool AnyChild(QObject* object, bool (*visit)(const void* context, QObject* child), const void* context);

/// Visits the subtree depth first, until `visit` returns true.
template <class Visit> bool Walk(QObject* object, const Visit& visit) {
    if (visit(object)) return true;
    return AnyChild(
        object, [](const void* context, QObject* child) { return Walk(child, *static_cast<const Visit*>(context)); },
        &visit);
}

} // namespace vc::Tree
