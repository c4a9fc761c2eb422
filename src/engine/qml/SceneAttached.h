#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

namespace vc {

class World;

/// What `Scene.` gives every QML object.
class SceneAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// The object's own active flag. An inactive object is hidden, and its components rest.
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)
    /// False where the scenes run without a window.
    Q_PROPERTY(bool drawn READ IsDrawn CONSTANT)
    /// True where they are drawn without a graphics card.
    Q_PROPERTY(bool drawnInSoftware READ IsDrawnInSoftware CONSTANT)

public:
    explicit SceneAttached(QObject* object);

    /// Calls the nearest component at or above this object that exposes `name`. The argument, if none
    /// is given, is this object.
    Q_INVOKABLE void sendUpwards(const QString& name, const QVariant& argument = {});
    /// The game's markup as styled text; see engine/Markup.h.
    Q_INVOKABLE QString styled(const QString& markup) const;

    bool IsActive() const;
    void SetActive(bool active);
    QString Tag() const;
    void SetTag(const QString& tag);
    bool IsDrawn() const;
    bool IsDrawnInSoftware() const;

Q_SIGNALS:
    void activeChanged();

private:
    /// Null where a scene is only being looked at, without an application.
    World* _world;
};

class SceneAttachment : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Scene)
    QML_UNCREATABLE("Scene only has attached properties")
    QML_ATTACHED(vc::SceneAttached)

public:
    static SceneAttached* qmlAttachedProperties(QObject* object) { return new SceneAttached(object); }
};

} // namespace vc
