#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace vc {

/// Keeps the desktop's screen saver and its idle sleep away while the game is on the screen, through the standard
/// ScreenSaver interface of the session bus. A desktop that has no such bus or service keeps its own ways, and the
/// game goes on without a word about it.
class ScreenSaverInhibitor {
public:
    /// The bus by its name, as Qt knows it; empty for the session bus.
    explicit ScreenSaverInhibitor(QString connectionName = {}) : _connectionName(std::move(connectionName)) {}
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    /// Gives the hold back, and waits for the messages on their way.
    ~ScreenSaverInhibitor();

    /// Asking twice for the same is asking once. The answer comes through Qt's event loop.
    void SetHeld(bool held);
    bool IsHeld() const { return _cookie.has_value(); }

private:
    void Inhibit();
    void Release();

    QString _connectionName;
    bool _isWanted = false, _isAsking = false;
    std::optional<quint32> _cookie;
    /// The parent of the pending answers, which go with it.
    QObject _answers;
};

} // namespace vc
