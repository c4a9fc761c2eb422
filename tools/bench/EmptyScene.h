#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <stdexcept>

namespace vc {

/// The yardstick: one lit plane that fills a window.
class EmptyScene {
public:
    explicit EmptyScene(QQuickWindow& window) {
        QQmlComponent component(&_engine);
        component.setData(Source, {});
        _view.reset(component.createWithInitialProperties({{"parent", QVariant::fromValue(window.contentItem())}}));
        if (!_view) throw std::runtime_error(component.errorString().toStdString());
    }

private:
    /// The light turns, or Qt would keep the picture and not draw the plane again.
    static constexpr const char* Source = R"(
import QtQuick
import QtQuick3D

View3D {
    anchors.fill: parent

    PerspectiveCamera { z: 50 }
    DirectionalLight { NumberAnimation on eulerRotation.z { from: 0; to: 360; loops: Animation.Infinite } }
    Model { source: "#Rectangle"; scale.x: 2; materials: DefaultMaterial {} }
})";

    QQmlEngine _engine;
    std::unique_ptr<QObject> _view;
};

} // namespace vc
