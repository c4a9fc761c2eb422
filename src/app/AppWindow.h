#pragma once

#include "app/WindowPlacement.h"
#include "engine/Event.h"
#include "engine/Math.h"

#include <QAnimationDriver>
#include <QQuickWindow>

namespace vc {

class Application;

/// The game's window. It passes keys, the pointer and its own visibility on to the application, and
/// moves QML's decorative animations with the game's frames, so that both keep one pace and one cap.
class AppWindow : public QQuickWindow {
public:
    /// What must be settled before there is a QGuiApplication.
    static void PrepareProcess();

    AppWindow();
    ~AppWindow() override;
    /// `application` must outlive the window's last event, or be taken back with null.
    void Attach(Application* application) { _application = application; }
    void Frame(float seconds);
    /// Where it stands now, for the next start.
    WindowPlacement Placement() const;
    /// F11 and Alt+Enter do this too.
    void ToggleFullScreen();

    /// Whether the game is on the screen, not minimised, hidden or suspended; raised as that changes.
    Event<bool> OnShownChanged;

private:
    class FrameDriver : public QAnimationDriver {
    public:
        void Advance(float seconds);
        qint64 elapsed() const override { return static_cast<qint64>(_milliseconds); }

    private:
        void start() override;

        double _milliseconds = 0;
    };

    bool event(QEvent* event) override;
    bool DropsPress(const QEvent& event);
    /// Whether a mouse press comes while another button is still held, and so belongs to the gesture under way.
    static bool IsHeldBeside(const QEvent& event);
    /// Where a mouse press or a first touch lands, in the window.
    static Vector2 PressPosition(const QEvent& event);
    void OnKey(const QKeyEvent& event);
    /// Keys that the window itself answers, before the game sees them.
    bool TakesKey(const QKeyEvent& event);
    void RememberNormalGeometry();
    void OnPointer(const QPointerEvent& event);
    void UpdatePause();

    Application* _application = nullptr;
    FrameDriver _driver;
    bool _isShown = false;
    bool _isDroppingPress = false;
    /// Where it stands when it neither fills the screen nor is maximised.
    QRect _normalGeometry;
    Qt::WindowStates _statesBeforeFullScreen;
};

} // namespace vc
