#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vc {

class World;

/// Attaches the C++ component of the class `type` to the object that it is declared in. Properties
/// declared on it are that component's scene settings.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Read once, when the object is made; empty for no component.
    Q_PROPERTY(QString type MEMBER _type)
    Q_PROPERTY(bool startsEnabled MEMBER _startsEnabled)

public:
    using QObject::QObject;

    /// Calls what the component exposes under `name`.
    Q_INVOKABLE void send(const QString& name, const QVariant& argument = {});

    std::string Type() const { return _type.toStdString(); }
    bool StartsEnabled() const { return _startsEnabled; }
    bool IsComplete() const { return _isComplete; }
    QObject* Owner() const { return _owner; }

private:
    void classBegin() override;
    void componentComplete() override;

    QString _type;
    World* _world = nullptr;
    QObject* _owner = nullptr;
    bool _startsEnabled = true, _isComplete = false;
};

} // namespace vc
