/*
 * Asks OpenGL for its renderer's name and looks for known software renderers in it.
 */
#include "engine/scene/Renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace vc::Renderer {
namespace {

QByteArray Name() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return {};
    return reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
}

} // namespace

bool IsSoftware() {
    // Found once, on the first call. If no context can be made, the name is empty and the answer
    // stays false.
    static const QByteArray name = Name();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("SwiftShader");
}

} // namespace vc::Renderer
