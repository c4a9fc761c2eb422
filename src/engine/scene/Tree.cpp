/*
 * Joins Quick items and Quick 3D nodes, which Qt keeps in separate visual trees, into one tree
 * with a single notion of parent and child. A View3D is where they meet: going down, AnyChild
 * steps from the view to the children of its scene node, and going up, Parent skips that node
 * again. Sibling order and visibility build on these two.
 */
#include "engine/scene/Tree.h"

#include <QQuick3DObject>
#include <QQuickItem>
#include <stdexcept>

namespace vc::Tree {
namespace {

QQuickItem* AsItem(QObject* object) {
    return qobject_cast<QQuickItem*>(object);
}

QQuick3DObject* AsSpatial(QObject* object) {
    return qobject_cast<QQuick3DObject*>(object);
}

const QMetaObject& RegisteredType(const char* pointerName) {
    const QMetaObject* type = QMetaType::fromName(pointerName).metaObject();
    // Callers keep the result in a static, which a throw leaves unset, so the next call looks
    // again.
    if (!type) throw std::logic_error(std::string("Qt has no type ") + pointerName);
    return *type;
}

/// The node that a View3D puts its content under; null for anything else.
QQuick3DObject* SceneOf(QObject* view) {
    static const QMetaObject& viewType = RegisteredType("QQuick3DViewport*");
    return viewType.cast(view) ? AsSpatial(view->property("scene").value<QObject*>()) : nullptr;
}

bool IsRepeater(const QQuickItem* item) {
    static const QMetaObject& repeaterType = RegisteredType("QQuickRepeater*");
    return repeaterType.cast(item) != nullptr;
}

} // namespace

const QMetaObject& NodeType() {
    static const QMetaObject& type = RegisteredType("QQuick3DNode*");
    return type;
}

bool IsNode(const QObject* object) {
    return !object->isQuickItemType() && NodeType().cast(object);
}

QObject* Parent(QObject* object) {
    if (QQuickItem* item = AsItem(object)) {
        // An item whose owner is a node counts as that node's child, even if it has a parent item
        // too.
        const bool inSpace = item->parent() && IsNode(item->parent());
        return item->parentItem() && !inSpace ? item->parentItem() : item->parent();
    }
    if (QQuick3DObject* spatial = AsSpatial(object); spatial && spatial->parentItem()) {
        // A view's own root node belongs to nobody: the way up leads through the view that owns the child.
        const bool belowViewRoot = !spatial->parentItem()->parentItem() && SceneOf(object->parent());
        return belowViewRoot ? object->parent() : spatial->parentItem();
    }
    return object->parent();
}

// The lists are held const: looping over a list that is shared, and not const, would copy it.
bool AnyChild(QObject* object, bool (*visit)(const void* context, QObject* child), const void* context) {
    QQuickItem* item = AsItem(object);
    // A view has children of both kinds: first the nodes of its scene, then its own child items.
    // For a plain item SceneOf gives null, and a node returns before the second list.
    if (QQuick3DObject* spatial = item ? SceneOf(item) : AsSpatial(object)) {
        const QList<QQuick3DObject*> children = spatial->childItems();
        for (QQuick3DObject* child : children)
            if (IsNode(child) && visit(context, child)) return true;
    }
    if (!item) return false;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (!IsRepeater(child) && visit(context, child)) return true;
    return false;
}

QObjectList Children(QObject* object) {
    QObjectList children;
    AnyChild(
        object,
        [](const void* context, QObject* child) {
            static_cast<QObjectList*>(const_cast<void*>(context))->push_back(child);
            return false;
        },
        &children);
    return children;
}

void SetParent(QObject* object, QObject* parent) {
    if (QQuickItem* item = AsItem(object); item && AsItem(parent)) {
        item->setParentItem(AsItem(parent));
        // Setting the parent it already has would not move the item, so it is also stacked behind
        // its last sibling.
        if (QQuickItem* last = item->parentItem()->childItems().back(); last != item) item->stackAfter(last);
    } else if (QQuick3DObject* spatial = AsSpatial(object)) {
        // Under a plain item, a node is kept but not drawn.
        spatial->setParentItem(nullptr);
        // Having left its old parent, the node joins as the last child even where the parent is
        // the same, which SetSiblingIndex counts on.
        spatial->setParentItem(AsItem(parent) ? SceneOf(parent) : AsSpatial(parent));
    } else if (item) {
        throw std::invalid_argument("The item " + object->objectName().toStdString() + " cannot go under a node");
    }
    object->setParent(parent);
}

void SetSiblingIndex(QObject* object, int index) {
    QObject* parent = Parent(object);
    QObjectList others = Children(parent);
    others.removeOne(object);
    if (others.isEmpty()) return;
    // The index counts among the siblings without the object. Moving A to 2 in A, B, C, D leaves
    // B, C, D and puts A before D.
    const qsizetype position = std::clamp<qsizetype>(index, 0, others.size());

    if (QQuickItem* item = AsItem(object)) {
        position < others.size() ? item->stackBefore(AsItem(others[position]))
                                 : item->stackAfter(AsItem(others.back()));
        return;
    }
    // Nodes are not restacked but added anew: first the object, giving B, C, D, A, then the
    // siblings that belong after it, giving B, C, A, D.
    SetParent(object, parent);
    for (QObject* later : others.sliced(position)) SetParent(later, parent);
}

bool IsVisible(QObject* object) {
    if (const QQuickItem* item = AsItem(object)) return item->isVisible();
    QObject* parent = Parent(object);
    // A node's property is its own flag, so the ancestors are asked here, which isVisible already
    // does for items. An object that is neither leaves the answer to its parent.
    return (!IsNode(object) || object->property("visible").toBool()) && (!parent || IsVisible(parent));
}

void SetVisible(QObject* object, bool visible) {
    if (QQuickItem* item = AsItem(object))
        item->setVisible(visible);
    else if (IsNode(object))
        object->setProperty("visible", visible);
}

} // namespace vc::Tree
