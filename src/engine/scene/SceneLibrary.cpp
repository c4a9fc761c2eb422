#include "engine/scene/SceneLibrary.h"

#include "engine/Application.h"
#include "engine/Resources.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <cstdio>

namespace vc {
namespace {

QUrl UrlOf(const std::string& path) {
    return QString::fromStdString("qrc:/Vellocarta/" + path + ".qml");
}

/// A warning about QML is a fault of ours; other warnings are about the machine or the network.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    if (!Application::Current() || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    const bool isAboutQml = message.contains(u".qml") || QLatin1String(context.category).contains(u"qml");
    if (type == QtDebugMsg || type == QtInfoMsg)
        App().Log().Info(text);
    else
        isAboutQml ? App().Log().Error(text) : App().Log().Warning(text);
}

} // namespace

SceneLibrary::SceneLibrary() {
    Resources::Register();
    qInstallMessageHandler(LogQtMessage);
    _engine = std::make_unique<QQmlEngine>();
    _engine->addImportPath("qrc:/");
    // The engine knows some of Qt's types by name, which they have only once they have been imported. Every
    // module that the scenes import is imported here, before the first frame: a scene compiled in the background
    // that meets a module's plugin first has to wait for this thread to set the plugin up, which costs a frame.
    Define("Imports", "import QtQuick\nimport QtQuick3D\nimport QtQuick.Layouts\nimport QtQuick.Templates\n"
                      "import QtQuick.Shapes\nimport Qt5Compat.GraphicalEffects\nQtObject {}");
}

SceneLibrary::~SceneLibrary() = default;

QQmlComponent& SceneLibrary::Load(const std::string& path, bool inBackground) {
    auto& component = _components[path];
    if (!component || (component->isLoading() && !inBackground))
        component = std::make_unique<QQmlComponent>(
            _engine.get(), UrlOf(path), inBackground ? QQmlComponent::Asynchronous : QQmlComponent::PreferSynchronous);
    return *component;
}

void SceneLibrary::Define(const std::string& path, const std::string& source) {
    auto& component = _components[path] = std::make_unique<QQmlComponent>(_engine.get());
    component->setData(QByteArray::fromStdString(source), UrlOf(path));
}

} // namespace vc
