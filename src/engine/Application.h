#pragma once

#include "engine/EngineLog.h"
#include "engine/InputState.h"
#include "engine/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

#include <optional>
#include <utility>

class QQuickItem;

namespace vc {

class BuildSettings;
class ComponentRegistry;
class Preferences;
class Scheduler;

struct ApplicationOptions {
    std::shared_ptr<const ComponentRegistry> components;
    /// The compiled QML, which the applications of one process may share.
    std::shared_ptr<SceneLibrary> library;
    /// Left empty, these two are a store in memory and the defaults.
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<const BuildSettings> settings;
    /// Where services may keep files; empty for none.
    std::string dataFolder;
    /// The content item of the window; without one nothing is drawn.
    QQuickItem* window = nullptr;
    std::uint64_t seed = 0;
    /// When set, the calendar starts here and moves with the frames instead of the system's clock.
    std::optional<DateTime> simulatedDate;
    std::function<void(EngineLog::ELevel, const std::string&)> logSink;
};

/// One running game with all its state. Several can live in a process: `App()` is the one that is
/// being stepped, or else the one made last.
class Application {
public:
    /// Makes an application the current one for a while.
    class Scope {
    public:
        explicit Scope(Application& application);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Application* _previous;
    };

    explicit Application(ApplicationOptions options);
    ~Application();
    /// Null when there is none.
    static Application* Current();

    /// One frame of `seconds`: scene change, posted jobs and `BeforeFrame`, `Start`, fixed steps,
    /// `Update`, delayed calls, routines, tweens, animators, `LateUpdate`, destruction.
    void Frame(float seconds);
    void SetPaused(bool paused);
    /// Asks the host to end the program, which then calls `Quit`.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Tells the components that the program ends.
    void Quit();

    Clock& Time() { return _clock; }
    Random& Rng() { return _random; }
    InputState& Input() { return _input; }
    EngineLog& Log() { return _log; }
    SceneManager& Scenes() { return *_scenes; }
    Scheduler& Tasks() { return *_scheduler; }
    Preferences& Prefs() { return *_options.preferences; }
    const BuildSettings& Settings() const { return *_options.settings; }
    const std::string& DataFolder() const { return _options.dataFolder; }
    World& GetWorld() { return *_world; }

    /// The local date and time.
    DateTime Now() const;
    /// Moves the calendar, as a change of the system's clock would.
    void ShiftCalendar(std::int64_t seconds) { _calendarShift += seconds; }

    bool IsDrawn() const { return _options.window != nullptr; }
    /// In pixels; 1920 by 1080 without a window.
    Vector2 ScreenSize() const;
    /// An item that covers the window above every scene.
    SceneObject Overlay() const;
    /// Gives an item the keyboard focus; an empty handle takes it away.
    void SetFocus(const SceneObject& item);
    /// Asks the host to rest at least this long before the next frame.
    void Sleep(int milliseconds) { _sleep += milliseconds; }
    int TakeSleep() { return std::exchange(_sleep, 0); }

    /// Runs a job at the start of the next frame.
    void Post(std::function<void()> job) { _posted.push_back(std::move(job)); }
    /// Runs `call` now; an error ends it and is logged, with the type of `source` if there is one.
    template <class Call> void Guard(const Object* source, Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Report(source, error);
        }
    }

    /// This application's one `T`, made on first use. It takes the place of a static variable.
    template <class T> T& State() {
        if (void* existing = Slot(SlotOf<T>())) return *static_cast<T*>(existing);
        return *static_cast<T*>(Fill(SlotOf<T>(), std::make_shared<T>()));
    }
    /// Sets the implementation of an outside service: `Provide<Interface>(implementation)`.
    template <class T> T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
        return *static_cast<T*>(Fill(SlotOf<T>(), std::move(service)));
    }
    template <class T> T* FindService() { return static_cast<T*>(Slot(SlotOf<T>())); }
    template <class T> T& Service() {
        if (T* service = FindService<T>()) return *service;
        ThrowNotProvided(typeid(T));
    }

    /// Between frames: where services hand over what has arrived.
    Event<> BeforeFrame;
    /// In every fixed step, after the components' `FixedUpdate`.
    Event<> OnFixedStep;

private:
    static std::size_t NewSlot();
    template <class T> static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    void* Slot(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    void* Fill(std::size_t slot, std::shared_ptr<void> value);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Report(const Object* source, const std::exception& error);
    void RunPostedJobs();

    ApplicationOptions _options;
    EngineLog _log;
    Subscription _logSink;
    Clock _clock;
    Random _random;
    InputState _input;
    std::vector<void*> _slots;
    std::vector<std::shared_ptr<void>> _slotOwners;
    std::vector<std::function<void()>> _posted;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    std::int64_t _calendarShift = 0;
    int _sleep = 0;
    bool _paused = false, _quitRequested = false;
};

/// The application that is being stepped.
Application& App();

} // namespace vc
