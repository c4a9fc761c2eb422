// How long a new process takes to show the menu, and then the board, beside one that shows next to nothing.

#include "app/AppWindow.h"
#include "app/Play.h"
#include "bench/Benchmarks.h"
#include "bench/EmptyScene.h"
#include "core/roots/LevelManager.h"
#include "core/utils/ExtensionMethods.h"
#include "core/windows/UI.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace vc {
namespace {

/// Tells a process of this program that it is the one being timed, and what to show.
constexpr const char* RoleVariable = "VELLOCARTA_BENCH_ROLE";
constexpr int Runs = 5;

/// On the clock that all processes share.
qint64 NowMilliseconds() {
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

Figures ShowEmptyScene() {
    AppWindow window;
    const EmptyScene scene(window);
    Figures moments;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        moments.emplace("shown", NowMilliseconds());
        QCoreApplication::exit();
    });
    window.show();
    QCoreApplication::exec();
    return moments;
}

void Click(const char* button) {
    FindInTree(App().Scenes().Root(), button).Call("clicked");
}

/// Goes one window further towards the board, and notes when each scene has first been drawn ready for use.
void Advance(Figures& moments) {
    if (LevelManager::IsBoardScene() && UI::IsTurnWnd()) {
        moments.emplace("board", NowMilliseconds());
        return App().RequestQuit();
    }
    switch (UI::State()) {
    case UI::EState::MainMenuWindow: moments.emplace("shown", NowMilliseconds()); return Click("BTN_NewGame");
    case UI::EState::AskTutorial: return Click("BTN_Skip");
    case UI::EState::NewGameWindow: return Click("BTN_ChooseSingleplayer");
    case UI::EState::SingleplayerWindow: moments.emplace("started", NowMilliseconds()); return Click("BTN_StartGame");
    default: return;
    }
}

Figures PlayToTheBoard() {
    Figures moments;
    Play([&moments](Application&, AppWindow& window) {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&moments] { Advance(moments); }, Qt::QueuedConnection);
    });
    return moments;
}

Figures ActAs(const QByteArray& role) {
    int argumentCount = 1;
    char name[] = "vellocarta";
    char* arguments[] = {name, nullptr};
    AppWindow::PrepareProcess();
    const QGuiApplication qt(argumentCount, arguments);
    return role == "empty" ? ShowEmptyScene() : PlayToTheBoard();
}

/// The moments of one process, in milliseconds from its launch. Its data folder is empty.
Figures TimeProcess(const char* role, const QTemporaryDir& cache) {
    const QTemporaryDir home;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(RoleVariable, role);
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("XDG_CACHE_HOME", cache.path());

    QProcess process;
    process.setProcessEnvironment(environment);
    const qint64 launch = NowMilliseconds();
    process.start("/proc/self/exe", {"startup"});
    if (!process.waitForFinished(120'000) || process.exitCode() != 0)
        throw std::runtime_error(process.readAllStandardError().toStdString());
    Figures moments = Figures::parse(process.readAllStandardOutput().toStdString());
    for (auto& moment : moments) moment = moment.get<qint64>() - launch;
    return moments;
}

Figures TimeAll(const QTemporaryDir& cache) {
    const Figures empty = TimeProcess("empty", cache), game = TimeProcess("game", cache);
    return {{"empty_ms", empty.at("shown")},
            {"menu_ms", game.at("shown")},
            {"board_ms", game.at("board").get<int>() - game.at("started").get<int>()}};
}

} // namespace

// The very first start also compiles the scenes and the shaders, which Qt and the driver then keep.
Figures BenchStartup() {
    if (qEnvironmentVariableIsSet(RoleVariable)) return ActAs(qgetenv(RoleVariable));
    const QTemporaryDir cache;
    const Figures first = TimeAll(cache);
    std::vector<Figures> runs;
    while (runs.size() < Runs) runs.push_back(TimeAll(cache));

    Figures figures;
    for (const auto& item : first.items()) {
        const std::string& name = item.key();
        std::sort(runs.begin(), runs.end(), [&name](const Figures& a, const Figures& b) { return a[name] < b[name]; });
        figures[name] = runs[Runs / 2][name];
    }
    figures["with_empty_caches"] = first;
    return figures;
}

} // namespace vc
