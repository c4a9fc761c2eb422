#include "app/AppWindow.h"

#include "engine/Application.h"

#include <QGuiApplication>
#include <QQuick3D>
#include <QScreen>

namespace vc {

void AppWindow::PrepareProcess() {
    QCoreApplication::setApplicationName("vellocarta");
    QGuiApplication::setDesktopFileName("biz.orvik.vellocarta");
    // Drawing on the main thread leaves the pace to the frame loop.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Qt reads and writes UTF-8 in any case, and warns at every start when the locale does not say so.
    if (qEnvironmentVariableIsEmpty("LANG") && qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_ALL", "C.UTF-8");
}

AppWindow::AppWindow() {
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    setFormat(QQuick3D::idealSurfaceFormat());
    setTitle("Vellocarta");
    setColor(QColor(0x8F, 0xD3, 0xF0));
    setMinimumSize({640, 360});
    resize(1280, 720);
    _driver.install();
    connect(this, &QWindow::visibilityChanged, this, &AppWindow::UpdatePause);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppWindow::UpdatePause);
    connect(this, &QWindow::xChanged, this, &AppWindow::RememberNormalGeometry);
    connect(this, &QWindow::yChanged, this, &AppWindow::RememberNormalGeometry);
    connect(this, &QWindow::widthChanged, this, &AppWindow::RememberNormalGeometry);
    connect(this, &QWindow::heightChanged, this, &AppWindow::RememberNormalGeometry);
    RememberNormalGeometry();
}

// The QWindow hides itself as it goes, when this part of the object has already been destroyed.
AppWindow::~AppWindow() {
    disconnect(this, &QWindow::visibilityChanged, this, &AppWindow::UpdatePause);
}

void AppWindow::Frame(float seconds) {
    _application->Frame(seconds);
    _driver.Advance(seconds);
}

WindowPlacement AppWindow::Placement() const {
    using EState = WindowPlacement::EState;
    const Qt::WindowStates states = windowStates();
    const EState state = states & Qt::WindowFullScreen  ? EState::FullScreen
                         : states & Qt::WindowMaximized ? EState::Maximized
                                                        : EState::Normal;
    return {state == EState::Normal ? geometry() : _normalGeometry, state};
}

void AppWindow::ToggleFullScreen() {
    if (windowStates() & Qt::WindowFullScreen) return setWindowStates(_statesBeforeFullScreen);
    _statesBeforeFullScreen = windowStates() & Qt::WindowMaximized;
    showFullScreen();
}

// A maximised or full-screen window may report its new size before its new state, so a size that covers its whole
// screen is never taken for the normal one.
void AppWindow::RememberNormalGeometry() {
    if (windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
    const QScreen* where = screen();
    if (where && (geometry() == where->geometry() || geometry() == where->availableGeometry())) return;
    _normalGeometry = geometry();
}

bool AppWindow::event(QEvent* event) {
    if (!_application) return QQuickWindow::event(event);
    const Application::Scope scope(*_application);
    if (event->type() == QEvent::Close) {
        _application->RequestQuit();
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress && TakesKey(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    if (DropsPress(*event)) {
        event->accept();
        return true;
    }
    const InputState::Delivery delivery(_application->Input());
    switch (event->type()) {
    case QEvent::KeyPress: OnKey(static_cast<QKeyEvent&>(*event)); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: OnPointer(static_cast<QPointerEvent&>(*event)); break;
    case QEvent::TouchCancel: _application->Input().ReleasePointer(_application->Input().PointerPosition()); break;
    default: break;
    }
    const bool handled = QQuickWindow::event(event);
    // A back key that nobody accepts would close the program on a phone.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) event->accept();
    return handled;
}

// A press that comes just after what lay on top of it changed by itself was aimed at what has gone, so neither it nor
// the rest of its gesture reaches whatever lies there now. A press elsewhere meets what the player saw, and goes on.
bool AppWindow::DropsPress(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // With nothing else held, a press begins a gesture of its own, even where the release of a dropped one was
        // grabbed away.
        if (!IsHeldBeside(event)) _isDroppingPress = false;
        [[fallthrough]];
    case QEvent::MouseButtonDblClick:
        _isDroppingPress = _isDroppingPress || !_application->Input().TakesPressAt(PressPosition(event));
        return _isDroppingPress;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate: return _isDroppingPress;
    case QEvent::MouseButtonRelease:
        if (!_isDroppingPress) return false;
        _isDroppingPress = static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
        return true;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return std::exchange(_isDroppingPress, false);
    default: return false;
    }
}

Vector2 AppWindow::PressPosition(const QEvent& event) {
    const QList<QEventPoint>& points = static_cast<const QPointerEvent&>(event).points();
    if (points.isEmpty()) return {};
    const QPointF position = points.front().scenePosition();
    return {static_cast<float>(position.x()), static_cast<float>(position.y())};
}

bool AppWindow::IsHeldBeside(const QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress) return false;
    const auto& press = static_cast<const QMouseEvent&>(event);
    return (press.buttons() & ~press.button()) != Qt::NoButton;
}

bool AppWindow::TakesKey(const QKeyEvent& event) {
    const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (event.key() != Qt::Key_F11 && !(isEnter && event.modifiers() & Qt::AltModifier)) return false;
    if (!event.isAutoRepeat()) ToggleFullScreen();
    return true;
}

void AppWindow::OnKey(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return;
    if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) _application->Input().PressKey(Key::Escape);
    if (event.key() == Qt::Key_F1) _application->Input().PressKey(Key::F1);
}

void AppWindow::OnPointer(const QPointerEvent& event) {
    if (event.points().isEmpty()) return;
    const QEventPoint& point = event.points().front();
    const Vector2 position{static_cast<float>(point.position().x()), static_cast<float>(point.position().y())};
    const bool isPrimary =
        !event.isSinglePointEvent() || static_cast<const QSinglePointEvent&>(event).button() == Qt::LeftButton;
    if (isPrimary && point.state() == QEventPoint::Pressed)
        _application->Input().PressPointer(position);
    else if (isPrimary && point.state() == QEventPoint::Released)
        _application->Input().ReleasePointer(position);
    else
        _application->Input().MovePointer(position);
}

void AppWindow::UpdatePause() {
    const bool suspended = QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    const bool isShown = !suspended && visibility() != Hidden && visibility() != Minimized;
    if (_application) _application->SetPaused(!isShown);
    if (std::exchange(_isShown, isShown) != isShown) OnShownChanged.Raise(isShown);
}

void AppWindow::FrameDriver::start() {
    _milliseconds = 0;
    QAnimationDriver::start();
}

void AppWindow::FrameDriver::Advance(float seconds) {
    if (!isRunning()) return;
    _milliseconds += seconds * 1000;
    advance();
}

} // namespace vc
