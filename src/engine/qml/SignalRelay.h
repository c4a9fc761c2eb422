#pragma once

#include <QObject>
#include <functional>

namespace vc {

/// Turns a signal that is known only by name into a call.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* parent, std::function<void()> call) : QObject(parent), _call(std::move(call)) {}

public Q_SLOTS:
    void relay() { _call(); }

private:
    std::function<void()> _call;
};

} // namespace vc
