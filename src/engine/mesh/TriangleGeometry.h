#pragma once

// The base of our geometries: indexed triangles whose vertices begin with their position.

#include <QQuick3DGeometry>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vc {

class TriangleGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Replaces the content and the bounds. The caller then adds the attributes that follow the position.
    template <class Vertex>
    void SetTriangles(const std::vector<Vertex>& vertices, const std::vector<quint32>& indices) {
        static_assert(offsetof(Vertex, position) == 0);
        SetBuffers(Bytes(vertices), sizeof(Vertex), Bytes(indices));
    }

private:
    template <class T> static QByteArray Bytes(const std::vector<T>& items) {
        return {reinterpret_cast<const char*>(items.data()), qsizetype(items.size() * sizeof(T))};
    }

    void SetBuffers(const QByteArray& vertices, int stride, const QByteArray& indices);
    QSSGRenderGraphObject* updateSpatialNode(QSSGRenderGraphObject* node) override;
};

} // namespace vc
