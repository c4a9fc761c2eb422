#pragma once

// The geometry of one shape with all its children, drawn in a single call. The shape is held as a component and
// exists only while it is merged, so a mesh that is not `active` costs next to nothing.

#include "engine/mesh/MeshData.h"
#include "engine/mesh/TriangleGeometry.h"

#include <QQmlComponent>
#include <span>

namespace vc {

class MergedMesh : public vc::TriangleGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "shape")
    Q_PROPERTY(QQmlComponent* shape MEMBER _shape NOTIFY inputChanged)
    Q_PROPERTY(bool active MEMBER _active NOTIFY inputChanged)
    /// Whatever the shape depends on that may change: the mesh is merged again when it does.
    Q_PROPERTY(QVariant rebuildOn MEMBER _rebuildOn NOTIFY inputChanged)
    /// Walls darken towards y = 0 from this height, as if the ground took some of their light.
    Q_PROPERTY(float shadeHeight MEMBER _shadeHeight NOTIFY inputChanged)
    /// Multiplies the sides of round shapes: below 1 for a distant view, above 1 for a close one.
    Q_PROPERTY(float detail MEMBER _detail NOTIFY inputChanged)
    Q_PROPERTY(int triangleCount READ TriangleCount NOTIFY merged)

public:
    MergedMesh();

    int TriangleCount() const { return int(Indices().size() / 3); }
    std::span<const MeshData::Vertex> Vertices() const;
    std::span<const quint32> Indices() const;

Q_SIGNALS:
    void inputChanged();
    void merged();

private:
    void componentComplete() override;
    void MergeSoon();
    void Merge();
    void Upload(const MeshData& mesh);

    QQmlComponent* _shape = nullptr;
    QVariant _rebuildOn;
    float _shadeHeight = 0, _detail = 1;
    bool _active = true;
    bool _mergeIsDue = true;
};

} // namespace vc
