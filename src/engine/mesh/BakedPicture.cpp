/*
 * When a texture's render node is new, its update is repeated as often as
 * ChangesToOutrunStaleUploads asks; later updates run once.
 */
#include "engine/mesh/BakedPicture.h"

#include "engine/mesh/StaleUploads.h"

namespace vc {

QSSGRenderGraphObject* BakedPicture::updateSpatialNode(QSSGRenderGraphObject* node) {
    QSSGRenderGraphObject* const updated = QQuick3DTextureData::updateSpatialNode(node);
    // Setting the same data again must not signal a change.
    const QSignalBlocker quiet(this);
    for (int changes = node ? 0 : ChangesToOutrunStaleUploads(updated); changes > 0; --changes) {
        setTextureData(textureData());
        QQuick3DTextureData::updateSpatialNode(updated);
    }
    return updated;
}

} // namespace vc
