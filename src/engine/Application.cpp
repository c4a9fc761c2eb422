/*
 * Owns the parts of a running game and steps them in a fixed order, one call of Frame at a time.
 * App() reaches the application that is current on the calling thread; Frame, pausing, quitting
 * and destruction each make theirs current for as long as they run. Typed slots hold shared state
 * such as the UI's, and live until the application ends.
 */
#include "engine/Application.h"

#include "engine/Component.h"
#include "engine/scene/World.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"

#include <QQuickItem>
#include <atomic>
#include <stdexcept>

namespace vc {
namespace {

// One per thread, so applications on different threads do not see each other.
thread_local Application* current = nullptr;

// Later code can dereference both without a check. The components and the library get no default,
// and the constructor dereferences them, so the caller must set them.
ApplicationOptions WithDefaults(ApplicationOptions options) {
    if (!options.preferences) options.preferences = std::make_shared<Preferences>();
    if (!options.settings) options.settings = std::make_shared<BuildSettings>();
    return options;
}

} // namespace

Application& App() {
    if (!current) throw std::logic_error("No application is being stepped");
    return *current;
}

Application* Application::Current() {
    return current;
}

// Scopes nest: each puts back the application it found, also when an exception leaves the block.
Application::Scope::Scope(Application& application) : _previous(std::exchange(current, &application)) {}

Application::Scope::~Scope() {
    current = _previous;
}

Application::Application(ApplicationOptions options)
    : _options(WithDefaults(std::move(options))), _random(_options.seed), _scheduler(std::make_unique<Scheduler>()),
      _world(std::make_unique<World>(*this, *_options.components, _options.window)),
      _scenes(std::make_unique<SceneManager>(*_options.library, *_world)) {
    // Set without a Scope, so App() also works between frames. The members above are built before
    // this line.
    current = this;
    if (_options.logSink) _logSink = _log.OnLine.Subscribe(_options.logSink);
    Prefs().ReportTo(&_log);
}

Application::~Application() {
    {
        const Scope scope(*this);
        // Components go first, while App() and the slots still answer their clean-up.
        _world->DestroyAll();
        _posted.clear();
        // The latest first, since it may use the earlier ones.
        while (!_slotOwners.empty()) {
            const std::shared_ptr<void> owner = std::move(_slotOwners.back());
            _slotOwners.pop_back();
            // The slot is emptied before the owner dies at the end of this pass, so no lookup
            // finds a value that is being destroyed.
            std::replace(_slots.begin(), _slots.end(), owner.get(), static_cast<void*>(nullptr));
        }
        Prefs().ReportTo(nullptr);
    }
    // The scope above may have put this application back as current.
    if (current == this) current = nullptr;
}

void Application::Frame(float seconds) {
    const Scope scope(*this);
    Lifecycle& components = _world->Components();
    // Time moves before anything else, so the whole frame sees one time. The result may be 0 or
    // more, and the fixed steps run that often.
    const int fixedSteps = _clock.Advance(seconds);
    _input.BeginFrame(_clock.UnscaledNow());

    Guard(nullptr, [this] { _scenes->BeginFrame(); });
    RunPostedJobs();
    Guard(nullptr, [this] { BeforeFrame.Raise(); });
    // Objects announced by the scenes, jobs and handlers above are adopted before the starts run;
    // the second call, after the late updates, takes those announced since.
    _world->AdoptAnnounced();
    components.RunStarts();
    for (int step = 0; step < fixedSteps; ++step) {
        components.RunFixedUpdates();
        Guard(nullptr, [this] { OnFixedStep.Raise(); });
    }
    components.RunUpdates();
    _scheduler->Step();
    _world->StepAnimators();
    components.RunLateUpdates();
    _world->AdoptAnnounced();
    _world->EndFrame();
}

void Application::RunPostedJobs() {
    // The list is swapped out first: a job that posts another fills the new list, which waits for
    // the next frame, and the loop's own list does not change.
    for (const auto& job : std::exchange(_posted, {})) Guard(nullptr, job);
}

void Application::SetPaused(bool paused) {
    // Repeating the present value tells the components nothing.
    if (std::exchange(_paused, paused) == paused) return;
    const Scope scope(*this);
    for (Component* component : _world->ComponentsBelow(&_world->Stage()))
        if (component->IsActiveAndEnabled()) Guard(component, [&] { component->OnApplicationPause(paused); });
}

void Application::Quit() {
    const Scope scope(*this);
    for (Component* component : _world->ComponentsBelow(&_world->Stage()))
        if (component->IsActiveAndEnabled()) Guard(component, [&] { component->OnApplicationQuit(); });
}

DateTime Application::Now() const {
    const auto& start = _options.simulatedDate;
    // Counts unscaled time, so a simulated calendar runs on through a frozen pause. Fractions are
    // cut off: 90.7 seconds add 90.
    const std::int64_t seconds = start ? start->ToSeconds() + static_cast<std::int64_t>(_clock.UnscaledNow())
                                       : DateTime::SystemNow().ToSeconds();
    return DateTime::FromSeconds(seconds + _calendarShift);
}

Vector2 Application::ScreenSize() const {
    const QSizeF size = _world->Stage().size();
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

SceneObject Application::Overlay() const {
    return _world->Wrap(&_world->OverlayLayer());
}

void Application::SetFocus(const SceneObject& item) {
    // An empty handle focuses the stage, which takes the focus from any control. An object that is
    // no QQuickItem leaves the focus as it is.
    auto* target = item ? qobject_cast<QQuickItem*>(&item.Native()) : &_world->Stage();
    if (target) target->forceActiveFocus();
}

std::size_t Application::NewSlot() {
    // Shared by all applications and threads, hence atomic; a number means the same slot in each
    // application.
    static std::atomic<std::size_t> count;
    return count++;
}

void* Application::Fill(std::size_t slot, std::shared_ptr<void> value) {
    // Slots are numbered globally, so this list may be shorter than the number asks for; the gap
    // is filled with nulls.
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    // Owners are appended in the order of filling, which the destructor runs through backwards.
    return _slots[slot] = _slotOwners.emplace_back(std::move(value)).get();
}

void Application::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("No " + TypeName(type) + " has been provided");
}

void Application::Report(const Object* source, const std::exception& error) {
    _log.Error((source ? TypeName(typeid(*source)) + ": " : "") + error.what());
}

} // namespace vc
