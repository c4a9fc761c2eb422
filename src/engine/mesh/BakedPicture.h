#pragma once

// The base of the textures that the engine computes.

#include <QQuick3DTextureData>
#include <QtQml/qqmlregistration.h>

namespace vc {

class BakedPicture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuick3DTextureData::QQuick3DTextureData;

private:
    QSSGRenderGraphObject* updateSpatialNode(QSSGRenderGraphObject* node) override;
};

} // namespace vc
