#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QSet>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vc {

class Clock;
class World;

class AnimatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    /// In seconds.
    Q_PROPERTY(qreal duration MEMBER duration)
    /// Where the animator's `value` moves during the state.
    Q_PROPERTY(qreal value MEMBER value)
    Q_PROPERTY(bool loop MEMBER loop)

public:
    QString name;
    qreal duration = 0, value = 0;
    bool loop = false;
};

/// Taken as soon as all the conditions that it names hold.
class AnimatorTransition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Empty for any state but `to` itself; with a trigger, for that one too.
    Q_PROPERTY(QString from MEMBER from)
    Q_PROPERTY(QString to MEMBER to)
    Q_PROPERTY(QString trigger MEMBER trigger)
    /// A parameter that was never set is false, or 0.
    Q_PROPERTY(QString parameter MEMBER parameter)
    Q_PROPERTY(QVariant equals MEMBER equals)
    /// The state must have played to its end.
    Q_PROPERTY(bool atEnd MEMBER atEnd)

public:
    QString from, to, trigger, parameter;
    QVariant equals = true;
    bool atEnd = false;
};

/// A state machine that the frame loop steps while its object is active. It begins in its first state.
class StateAnimator : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> parts READ Parts)
    Q_CLASSINFO("DefaultProperty", "parts")
    Q_PROPERTY(QString state READ StateName NOTIFY stateChanged)
    /// 0 to 1 through the state.
    Q_PROPERTY(qreal progress READ Progress NOTIFY advanced)
    /// Eases from wherever it stood to the state's value, so that a broken-off animation never jumps.
    Q_PROPERTY(qreal value READ Blend NOTIFY advanced)
    Q_PROPERTY(QVariant parameters READ Parameters NOTIFY parametersChanged)
    /// Runs on while game time is frozen.
    Q_PROPERTY(bool unscaledTime MEMBER _unscaledTime)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY enabledChanged)

public:
    Q_INVOKABLE void setParameter(const QString& name, const QVariant& value);
    Q_INVOKABLE void setTrigger(const QString& name);
    Q_INVOKABLE void play(const QString& state);

    QQmlListProperty<QObject> Parts() { return {this, &_parts}; }
    QString StateName() const { return _state ? _state->name : QString(); }
    qreal Progress() const;
    qreal Blend() const;
    const QVariantMap& Parameters() const { return _parameters; }

    void Step(const Clock& clock);
    bool IsAtRest() const { return _finished && !_state->loop; }

    bool enabled = true;

Q_SIGNALS:
    void stateChanged();
    void advanced();
    void parametersChanged();
    void enabledChanged();
    void finished(const QString& state);

private:
    void classBegin() override;
    void componentComplete() override;
    void Enter(const AnimatorState& state);
    void FollowTransitions();
    bool Allows(const AnimatorTransition& transition) const;

    World* _world = nullptr;
    QList<QObject*> _parts;
    QVariantMap _parameters;
    QSet<QString> _triggers;
    const AnimatorState* _state = nullptr;
    qreal _elapsed = 0, _startValue = 0;
    bool _unscaledTime = false, _finished = false;
};

} // namespace vc
