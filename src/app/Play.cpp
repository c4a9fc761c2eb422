/*
 * Runs the game from its start to its end: it fills in the options, makes the window and then the
 * application that draws into it, and keeps frames coming from a one-shot timer. The window comes
 * first because the options carry its content item, and so it is also destroyed last. The loop
 * ends on a quit request or a signal; only then is the window's placement stored and the
 * application told to quit.
 */
#include "app/Play.h"

#include "app/AppWindow.h"
#include "app/Game.h"
#include "app/UserFolders.h"
#include "app/WindowPlacement.h"
#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/SceneLibrary.h"
#include "platform/desktop/ScreenSaverInhibitor.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace vc {
namespace {

/// After a stall the game goes on from where it stood, rather than leaping ahead.
constexpr float LongestFrame = 0.33f;

// A signal handler may do little more than write a variable of this type, so it just leaves a mark
// that the frame loop reads before its next frame.
volatile std::sig_atomic_t askedToEnd = 0;

void Print(EngineLog::ELevel level, const std::string& text) {
    // Indexed by the number of the level, so the entries must keep the order of `ELevel`.
    constexpr const char* Prefixes[] = {"", "", "warning: ", "error: "};
    if (level != EngineLog::ELevel::Debug)
        std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], text.c_str());
}

void RunFrames(Application& application, AppWindow& window) {
    QElapsedTimer sinceLastFrame;
    QTimer nextFrame;
    nextFrame.setSingleShot(true);
    nextFrame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&nextFrame, &QTimer::timeout, [&] {
        if (askedToEnd || application.IsQuitRequested()) return QCoreApplication::exit();
        const float seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) * 1e-9f;
        sinceLastFrame.start();
        window.Frame(std::min(seconds, LongestFrame));

        // At a rate of 60 a frame is due every 1000 / 60 = 16 ms, so one that took 5 ms leaves 11
        // to wait. One that took 20 ms leaves -4, and the 1 below takes over. A rate of 0 or less
        // sets no cap. A longer sleep asked for by the application wins over both.
        const int rate = application.Time().TargetFrameRate();
        const int untilDue = rate > 0 ? 1000 / rate - static_cast<int>(sinceLastFrame.elapsed()) : 0;
        nextFrame.start(std::max({untilDue, application.TakeSleep(), 1}));
    });
    // The clock must run before the first timeout reads it, as the elapsed time of an unstarted
    // one is undefined.
    sinceLastFrame.start();
    nextFrame.start(0);
    QCoreApplication::exec();
}

void ProvideSound(Application& application) {
    if (auto device = AudioDevice::OpenDefault())
        application.Provide<AudioDevice>(std::move(device));
    else
        application.Log().Info("There is no sound device: the game runs silent.");
}

} // namespace

void Play(const std::function<void(Application&, AppWindow&)>& prepare) {
    // Set up before anything is loaded, so a signal during the start is remembered and ends the
    // loop at its first timeout.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { askedToEnd = 1; });
    ApplicationOptions options{.components = MakeComponentRegistry(),
                               .library = std::make_shared<SceneLibrary>(),
                               .seed = QRandomGenerator::system()->generate64(),
                               .logSink = Print};
    UseUserFolders(options);
    // As a phone's screen is told never to sleep while the game is in front.
    ScreenSaverInhibitor screenSaver;
    AppWindow window;
    const Subscription keepingAwake = window.OnShownChanged.Subscribe([&](bool shown) { screenSaver.SetHeld(shown); });
    window.setIcon(QIcon(":/assets/Icons/vellocarta.png"));
    options.window = window.contentItem();

    Application application(options);
    ProvideServices(application);
    ProvideSound(application);
    if (prepare) prepare(application, window);
    application.Scenes().LoadAsync("Loading");
    window.Attach(&application);
    // One frame of no length runs before the window is shown and before the loop starts its clock.
    window.Frame(0);
    WindowPlacement::Show(window, application.Prefs());
    RunFrames(application, window);
    window.Placement().Store(application.Prefs());
    application.Quit();
    // The window outlives the application and can still receive events while it goes. With null it
    // leaves them to Qt instead of reaching for an object that is gone.
    window.Attach(nullptr);
}

} // namespace vc
