/*
 * Grabs the window that holds the application's overlay and encodes it as PNG, answering none when
 * there is no window or the encoding fails.
 */
#include "engine/ScreenCapture.h"

#include "engine/Application.h"

#include <QBuffer>
#include <QQuickItem>
#include <QQuickWindow>

namespace vc {

std::optional<std::string> CaptureScreen() {
    if (!App().IsDrawn()) return std::nullopt;
    QQuickWindow* window = static_cast<QQuickItem&>(App().Overlay().Native()).window();
    QBuffer png;
    // RGB32 carries no alpha, so the PNG comes out opaque.
    if (!window || !window->grabWindow().convertToFormat(QImage::Format_RGB32).save(&png, "PNG")) return std::nullopt;
    return png.data().toStdString();
}

} // namespace vc
