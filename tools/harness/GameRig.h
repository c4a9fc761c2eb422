#pragma once

#include "core/windows/UI.h"
#include "engine/Application.h"
#include "engine/scene/Controls.h"

namespace vc {

class AppWindow;

/// The whole game on a simulated clock, for tests and tools: it loads the shipped scenes and uses their
/// controls as a person would. With a window it draws, and sends real pointer events; that needs a
/// display, and must hold for the first rig of the process too.
class GameRig {
public:
    static constexpr float FrameSeconds = 1.0f / 40;

    struct Options {
        /// Empty for none.
        std::string scene = "Menu";
        std::uint64_t seed = 1;
        /// Give a new rig the store of an old one to restart the game.
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<const BuildSettings> settings;
        std::string dataFolder;
        DateTime date{2027, 3, 14, 12, 0, 0};
        std::optional<Vector2> windowSize;
        std::function<void(ComponentRegistry&)> addComponents;
        /// Runs after the standard services have been provided, and before the scene is loaded.
        std::function<void(Application&)> prepare;
    };

    /// Lives in `main`, and takes down at its end what the rigs of the process share: the compiled scenes, and Qt if
    /// a rig brought it up. No rig may outlive it, and it must end before `main` returns, since Qt cannot be taken
    /// down after that. Without it they are left to the end of the process.
    class ProcessScope {
    public:
        ProcessScope() = default;
        ProcessScope(const ProcessScope&) = delete;
        ProcessScope& operator=(const ProcessScope&) = delete;
        ~ProcessScope();
    };

    /// Runs the scene's first frame, and leaves the game the current application.
    explicit GameRig(Options options);
    virtual ~GameRig();
    /// The compiled QML that all rigs of the process share.
    static SceneLibrary& Library();

    Application& Game() { return *_application; }
    /// Null without a window.
    AppWindow* GetWindow() { return _window.get(); }
    const std::shared_ptr<Preferences>& Store() const { return _preferences; }

    /// Draws nothing, so that time passes quickly with a window too.
    void Frame(float seconds = FrameSeconds);
    void RunFor(float seconds);
    /// False if the condition still fails after `limit` seconds of simulated time.
    bool RunUntil(const std::function<bool()>& condition, float limit = 60);
    /// Lets Qt deliver what has come from sockets, timers and the display.
    static void ProcessEvents();
    UI::EState WindowState();

    // A path is one or more object names, each below the one before: "TradeWindow/BTN_Back".
    /// The first match; none is an error.
    SceneObject Find(std::string_view path);
    /// The first match that is visible and enabled; an empty handle for none.
    SceneObject FindUsable(std::string_view path);
    /// Every visible and enabled control.
    std::vector<Selectable> UsableControls();
    std::string TextOf(std::string_view path);

    // Each acts on a usable control (none is an error), and then runs a frame.
    void Press(std::string_view path, float holdSeconds = 0);
    void Press(const SceneObject& control, float holdSeconds = 0);
    /// Gives the control a few seconds to become usable first.
    void PressWhenUsable(std::string_view path);
    void Slide(std::string_view path, float value);
    /// Replaces the field's text and ends the editing.
    void Type(std::string_view path, std::string_view text);
    void PressKey(Key key);
    /// Types on the keyboard, into whatever has the focus, and then runs a frame. Needs a window.
    void TypeKeys(std::string_view text);
    /// A short cut: puts the window alone on top of the start window, and lets it open.
    void Open(std::string_view window);

    // The two halves of a press, straight to the control and without a frame.
    void BeginPress(const SceneObject& control);
    void EndPress(const SceneObject& control);

    // In window pixels. Without a window only `App().Input()` sees these.
    Vector2 CentreOf(const SceneObject& item);
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.3f);

    /// Draws the window, if there is one. Layouts are worked out only on the way to being drawn.
    void Draw();
    /// Draws the window into a PNG file.
    void SaveScreenshot(const std::string& path);

    /// The faults so far: errors of components, QML warnings, missing texts.
    const std::vector<std::string>& Errors() const { return _errors; }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Whether one of the latest lines of the log, of any level, holds `text`.
    bool HasLogged(std::string_view text) const;

private:
    void Record(EngineLog::ELevel level, const std::string& text);
    void Visit(std::string_view path, const std::function<bool(const SceneObject&)>& visit);
    SceneObject RequireUsable(std::string_view path);

    std::vector<std::string> _errors, _lines;
    std::shared_ptr<Preferences> _preferences;
    std::unique_ptr<AppWindow> _window;
    std::unique_ptr<Application> _application;
};

} // namespace vc
