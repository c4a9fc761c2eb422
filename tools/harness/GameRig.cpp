/*
 * Runs a whole game frame by frame on a simulated clock and works its controls by object path. The
 * first rig sets up what all rigs share, Qt and the compiled scenes; the constructor then makes
 * the optional window, the application and its services, and loads the scene. Path lookups go
 * through `Visit`, and `RequireUsable` turns a missing or disabled control into an error before it
 * is used. With a window, input is sent as Qt events; without one it goes straight to the control
 * or to the application's input state. `RunFor` and `RunUntil` both count time in calls of
 * `Frame`.
 */
#include "harness/GameRig.h"

#include "app/AppWindow.h"
#include "app/Game.h"
#include "core/windows/WindowsManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/storage/Preferences.h"
#include "simnet/SimulatedNetwork.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest/qtest_gui.h>
#include <stdexcept>

namespace vc {
namespace {

constexpr std::size_t KeptLines = 1000;

/// Qt, if a rig brought it up, and the compiled scenes, from the first rig until the end of the `ProcessScope`.
struct Process {
    std::unique_ptr<QGuiApplication> qt;
    std::shared_ptr<SceneLibrary> library;
};

/// Not a static object, which would be destroyed after `main` has returned: Qt cannot be taken down then.
Process* process = nullptr;

// `withDisplay` counts only in the call that creates `process`; later calls get the same library
// whatever they pass. The platform variable must be set before the `QGuiApplication` is built,
// since Qt reads it there.
const std::shared_ptr<SceneLibrary>& SharedLibrary(bool withDisplay) {
    if (!process) {
        // Static because `QGuiApplication` keeps references to the count and the array, which must
        // live as long as it does.
        static int argumentCount = 1;
        static char name[] = "vellocarta";
        static char* arguments[] = {name, nullptr};
        if (!withDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
        AppWindow::PrepareProcess();
        process = new Process;
        // If the program has made its own Qt application, `qt` stays empty and `ProcessScope`
        // leaves that application alone.
        if (!QCoreApplication::instance()) process->qt = std::make_unique<QGuiApplication>(argumentCount, arguments);
        process->library = std::make_shared<SceneLibrary>();
    }
    return process->library;
}

/// A room service for one game alone, so that no rig touches the machine's sockets unless it asks to.
struct PrivateNetwork {
    SimulatedNetwork network;
    // Declared after `network`, so it is destroyed first and its callback does not outlive what it
    // advances. The callback holds `this`, so the object must stay where it was made.
    Subscription clock = App().BeforeFrame.Subscribe([this] { network.Advance(App().Time().UnscaledDelta()); });
};

QPoint ToPoint(Vector2 position) {
    return QPointF(position.x, position.y).toPoint();
}

// Follows one name per call and recurses for the rest: "TradeWindow/BTN_Back" looks for
// "TradeWindow", then for "BTN_Back" below it. A match without the rest of the path below it
// yields false, so that a later object of the same name still gets its turn.
bool VisitPath(const SceneObject& parent, std::string_view path, const std::function<bool(const SceneObject&)>& visit) {
    const std::size_t slash = path.find('/');
    bool done = false;
    parent.Search(SceneObject::EMatch::Name, path.substr(0, slash), [&](const SceneObject& match) {
        return done = slash == path.npos ? visit(match) : VisitPath(match, path.substr(slash + 1), visit);
    });
    return done;
}

} // namespace

GameRig::GameRig(Options options) {
    // Comes before the window, which cannot be made until Qt is up.
    const auto& library = SharedLibrary(options.windowSize.has_value());
    _preferences = options.preferences ? options.preferences : std::make_shared<Preferences>();
    const auto components = MakeComponentRegistry();
    if (options.addComponents) options.addComponents(*components);
    if (options.windowSize) {
        _window = std::make_unique<AppWindow>();
        // This `QRect` constructor takes the bottom right pixel, which is inside the rectangle: a
        // size of 800 by 600 needs the corner (799, 599).
        _window->setGeometry(QRect({0, 0}, ToPoint(*options.windowSize) - QPoint(1, 1)));
        _window->show();
        if (!QTest::qWaitForWindowExposed(_window.get(), 60'000)) throw std::runtime_error("The window did not appear");
        _window->requestActivate();
    }
    // The log sink may be called while the application is being built or destroyed. `_errors` and
    // `_lines` are declared before `_application`, so they exist all that time.
    _application = std::make_unique<Application>(ApplicationOptions{
        .components = components,
        .library = library,
        .preferences = _preferences,
        .settings = options.settings,
        .dataFolder = options.dataFolder,
        .window = _window ? _window->contentItem() : nullptr,
        .seed = options.seed,
        .simulatedDate = options.date,
        .logSink = [this](EngineLog::ELevel level, const std::string& text) { Record(level, text); },
    });
    if (_window) _window->Attach(_application.get());
    ProvideServices(*_application);
    _application->Provide<Dialer>(_application->State<PrivateNetwork>().network.AddLine());
    // Runs after the private line is provided, so that a caller can provide a `Dialer` of its own,
    // as `OnlineTable::Add` does.
    if (options.prepare) options.prepare(*_application);
    if (options.scene.empty()) return;
    _application->Scenes().LoadAsync(options.scene);
    Frame();
}

GameRig::~GameRig() {
    // The window lets go of the application before that is destroyed, and the application goes
    // before the window whose content item it was given. Objects that were left to `deleteLater`
    // are then deleted here, not during the next rig.
    if (_window) _window->Attach(nullptr);
    _application.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

GameRig::ProcessScope::~ProcessScope() {
    // Clears the global pointer first. Without any rig or call of `Library` there is nothing to
    // take down.
    const std::unique_ptr<Process> ending(std::exchange(process, nullptr));
    if (!ending) return;
    ending->library.reset();
    // What the engine's objects have left to be deleted later goes before Qt does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ending->qt.reset();
}

SceneLibrary& GameRig::Library() {
    // Called before the first rig, this settles the whole process on the offscreen platform, and a
    // later rig with a window gets no display.
    return *SharedLibrary(false);
}

void GameRig::Record(EngineLog::ELevel level, const std::string& text) {
    if (level == EngineLog::ELevel::Error && _errors.size() < KeptLines) _errors.push_back(text);
    // Drops the older half at 2000 lines, so that `HasLogged` searches at least the latest 1000
    // once that many have come, and lines are not shifted on every call. `_errors` instead keeps
    // the first 1000 and ignores the rest.
    if (_lines.size() == 2 * KeptLines) _lines.erase(_lines.begin(), _lines.begin() + KeptLines);
    _lines.push_back(text);
}

bool GameRig::HasLogged(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [text](const auto& line) { return line.find(text) != line.npos; });
}

void GameRig::Frame(float seconds) {
    if (!_window) {
        _application->Frame(seconds);
        // As the game's event loop does between frames. Else what Qt posts piles up all game: the cells that a list
        // lets go, say, which go on laying out their text whenever the list is resized, or its finished incubators.
        // Outside an event loop, deferred deletes go only when asked for by name; and only sending everything
        // compacts the queue, which each send walks through.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QCoreApplication::sendPostedEvents();
    }
    // Compiled here and now, so that the number of frames that a load takes does not depend on the machine.
    _application->Scenes().FinishCompiling();
    const Application::Scope scope(*_application);
    _window->Frame(seconds);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameRig::RunFor(float seconds) {
    // Rounds to whole frames: 0.5 seconds at 40 frames a second make 20. Zero or a negative time
    // runs none.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Frame();
}

bool GameRig::RunUntil(const std::function<bool()>& condition, float limit) {
    const Application::Scope scope(*_application);
    // The condition is tested before the first frame and again after the last: a limit of 60
    // seconds allows 2400 frames and 2401 tests. A condition that already holds costs no time.
    for (long frames = std::lround(limit / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void GameRig::ProcessEvents() {
    QCoreApplication::processEvents();
}

UI::EState GameRig::WindowState() {
    const Application::Scope scope(*_application);
    return UI::State();
}

// The overlay first, since it lies on top.
void GameRig::Visit(std::string_view path, const std::function<bool(const SceneObject&)>& visit) {
    const Application::Scope scope(*_application);
    if (!VisitPath(_application->Overlay(), path, visit)) VisitPath(_application->Overlay().Parent(), path, visit);
}

SceneObject GameRig::Find(std::string_view path) {
    SceneObject found;
    Visit(path, [&](const SceneObject& match) { return static_cast<bool>(found = match); });
    if (!found) throw std::runtime_error("There is no " + std::string(path));
    return found;
}

SceneObject GameRig::FindUsable(std::string_view path) {
    SceneObject found;
    Visit(path, [&](const SceneObject& match) {
        // An unusable match leaves `found` empty and the visit returns false, so the search goes
        // on to others of the same name. An object without an `enabled` property counts as
        // enabled.
        if (match.IsVisible() && (!match.Has("enabled") || match.Get<bool>("enabled"))) found = match;
        return static_cast<bool>(found);
    });
    return found;
}

SceneObject GameRig::RequireUsable(std::string_view path) {
    if (SceneObject control = FindUsable(path)) return control;
    throw std::runtime_error(std::string(path) + " cannot be used in " + std::string(UI::NameOf(WindowState())));
}

std::vector<Selectable> GameRig::UsableControls() {
    const Application::Scope scope(*_application);
    std::vector<Selectable> controls;
    const auto collect = [&controls](const auto& self, QQuickItem& item) -> void {
        // Returning here skips everything below a hidden or disabled item too.
        if (!item.isVisible() || !item.isEnabled()) return;
        if (item.acceptedMouseButtons() && item.metaObject()->indexOfProperty("interactable") >= 0)
            controls.emplace_back(SceneObject(&item));
        const QList<QQuickItem*> children = item.childItems();
        for (QQuickItem* child : children) self(self, *child);
    };
    collect(collect, static_cast<QQuickItem&>(_application->Overlay().Parent().Native()));
    return controls;
}

std::string GameRig::TextOf(std::string_view path) {
    SceneObject shown;
    Visit(path, [&](const SceneObject& match) { return match.IsVisible() && (shown = match); });
    // A visible match wins over a hidden one that comes earlier. If none is visible, `Find` gives
    // the first hidden one, or throws if the path does not exist.
    return Text(shown ? shown : Find(path)).GetText();
}

void GameRig::Press(std::string_view path, float holdSeconds) {
    Press(RequireUsable(path), holdSeconds);
}

void GameRig::Press(const SceneObject& control, float holdSeconds) {
    const Application::Scope scope(*_application);
    if (_window) {
        // As a person would, who presses what has stood still for a moment: the window drops a press that comes sooner.
        RunUntil([this] { return _application->Input().TakesPresses(); }, static_cast<float>(InputState::PressHoldOff));
        // Taken after the wait, since the frames run there may have moved the control.
        const Vector2 centre = CentreOf(control);
        PointerDown(centre);
        RunFor(holdSeconds);
        return PointerUp(centre);
    }
    // With no hold, no frame runs between the two halves here, whereas `PointerDown` above always
    // runs one.
    BeginPress(control);
    RunFor(holdSeconds);
    EndPress(control);
    Frame();
}

void GameRig::BeginPress(const SceneObject& control) {
    const Application::Scope scope(*_application);
    control.Call("pressed");
}

void GameRig::EndPress(const SceneObject& control) {
    const Application::Scope scope(*_application);
    // As the toolkit does, a control that went away under the finger gets no click.
    if (control && !Selectable(control).IsUsable()) {
        control.Call("canceled");
    } else if (control) {
        // Toggled before the signals, so that handlers of `clicked` read the new checked state.
        if (control.Get<bool>("checkable")) control.Call("toggle");
        control.Call("released");
        control.Call("clicked");
    }
}

void GameRig::PressWhenUsable(std::string_view path) {
    constexpr float Patience = 5;
    // The result is ignored on purpose: after 5 seconds in vain, `Press` throws an error that
    // names the path and the current window.
    RunUntil([&] { return static_cast<bool>(FindUsable(path)); }, Patience);
    Press(path);
}

void GameRig::Slide(std::string_view path, float value) {
    const Application::Scope scope(*_application);
    Slider(RequireUsable(path)).SetValue(value);
    Frame();
}

void GameRig::Type(std::string_view path, std::string_view text) {
    const Application::Scope scope(*_application);
    const InputField field(RequireUsable(path));
    field.SetText(text);
    // Setting the text from code does not end the editing in Qt Quick, so handlers that wait for
    // that signal would not run without this call.
    field.Call("editingFinished");
    Frame();
}

void GameRig::Open(std::string_view window) {
    const Application::Scope scope(*_application);
    BaseBehaviour::WM().Clear(Find(window).GetComponent<Window>());
    RunFor(0.5f);
}

void GameRig::PressKey(Key key) {
    _window ? QTest::keyClick(_window.get(), key == Key::Escape ? Qt::Key_Escape : Qt::Key_F1)
            : _application->Input().PressKey(key);
    Frame();
}

void GameRig::TypeKeys(std::string_view text) {
    if (!_window) throw std::logic_error("Only a window takes keys");
    const Application::Scope scope(*_application);
    for (const char key : text)
        key == '\n' ? QTest::keyClick(_window.get(), Qt::Key_Return) : QTest::keyClick(_window.get(), key);
    Frame();
}

void GameRig::Draw() {
    if (!_window) return;
    const Application::Scope scope(*_application);
    // Sent directly, the update request is handled before `sendEvent` returns, instead of waiting
    // for an event loop.
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(_window.get(), &draw);
}

Vector2 GameRig::CentreOf(const SceneObject& item) {
    // Brings the layout up to date first; otherwise the centre could be that of an old position.
    Draw();
    const auto& native = dynamic_cast<const QQuickItem&>(item.Native());
    const QPointF centre = native.mapToScene({native.width() / 2, native.height() / 2});
    return {static_cast<float>(centre.x()), static_cast<float>(centre.y())};
}

void GameRig::PointerDown(Vector2 position) {
    _window ? QTest::mousePress(_window.get(), Qt::LeftButton, {}, ToPoint(position))
            : _application->Input().PressPointer(position);
    Frame();
}

void GameRig::PointerMove(Vector2 position) {
    _window ? QTest::mouseMove(_window.get(), ToPoint(position)) : _application->Input().MovePointer(position);
    Frame();
}

void GameRig::PointerUp(Vector2 position) {
    _window ? QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, ToPoint(position))
            : _application->Input().ReleasePointer(position);
    Frame();
}

void GameRig::Drag(Vector2 from, Vector2 to, float seconds) {
    constexpr int Moves = 6;
    PointerDown(from);
    for (int move = 1; move <= Moves; ++move) {
        PointerMove(Lerp(from, to, static_cast<float>(move) / Moves));
        // `PointerMove` has already run one frame of each step. With 0.3 seconds, a step is 0.05,
        // of which 0.025 is left here: one more frame, so twelve for the six moves.
        RunFor(seconds / Moves - FrameSeconds);
    }
    PointerUp(to);
}

void GameRig::SaveScreenshot(const std::string& path) {
    const Application::Scope scope(*_application);
    Draw();
    // For PNG, Qt reads a higher quality as less compression. The picture loses nothing, but the
    // file is larger and quicker to write.
    constexpr int LightCompression = 80;
    if (!_window || !_window->grabWindow().save(QString::fromStdString(path), "png", LightCompression))
        throw std::runtime_error("Cannot save " + path);
}

} // namespace vc
