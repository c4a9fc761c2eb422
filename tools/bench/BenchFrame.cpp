// What a frame of the board costs, beside one of a scene with next to nothing in it.

#include "app/AppWindow.h"
#include "bench/Benchmarks.h"
#include "bench/EmptyScene.h"
#include "harness/BoardRig.h"
#include "harness/LateGame.h"
#include "presentation/cameras/CamerasManager.h"

#include <QElapsedTimer>
#include <fstream>
#include <unistd.h>

namespace vc {
namespace {

constexpr Vector2 WindowSize{1280, 720};
/// The first frames compile shaders and upload meshes.
constexpr int WarmUpFrames = 20;
constexpr int TimedFrames = 200;
constexpr float CameraFlightSeconds = 3;

/// Milliseconds for each frame.
struct FrameTimes {
    std::vector<double> whole, logic;
};

FrameTimes TimeFrames(GameRig& game) {
    FrameTimes times;
    // Counts up from -20: the frames below 0 do the same work but leave no sample.
    for (int frame = -WarmUpFrames; frame < TimedFrames; ++frame) {
        QElapsedTimer timer;
        const auto milliseconds = [&timer] { return static_cast<double>(timer.nsecsElapsed()) / 1e6; };
        timer.start();
        game.Frame();
        const double logic = milliseconds();
        game.Draw();
        if (frame < 0) continue;
        // The timer is not restarted after the logic, so `whole` includes it.
        times.whole.push_back(milliseconds());
        times.logic.push_back(logic);
    }
    return times;
}

// Takes a copy, as it sorts, and needs at least one value. The index rounds down: of 200 values,
// 50 percent picks 199 * 50 / 100 = 99 and 99 percent picks 197.
double Percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return std::round(values[(values.size() - 1) * percent / 100] * 100) / 100;
}

// The file counts in pages, the resident ones second: 25,600 pages of 4,096 bytes make 100. Gives
// 0 if it cannot be read.
long ResidentMegabytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void MeasureEmptyScene(Figures& figures) {
    GameRig game({.scene = "", .windowSize = WindowSize});
    const EmptyScene scene(*game.GetWindow());
    figures["empty_ms"] = Percentile(TimeFrames(game).whole, 50);
    figures["empty_mb"] = ResidentMegabytes();
}

void MeasureBoard(Figures& figures) {
    BoardRig game(LateGame(), {.windowSize = WindowSize});
    game.RunFor(CameraFlightSeconds);
    // Timing a board that is not drawn would give a figure far too low.
    if (game.CamM().IsFrozen()) throw std::runtime_error("The board is frozen, so it would not be drawn");
    const FrameTimes times = TimeFrames(game);
    figures["board_ms"] = Percentile(times.whole, 50);
    figures["logic_ms_p99"] = Percentile(times.logic, 99);
    figures["board_mb"] = ResidentMegabytes();

    game.PressKey(Key::Escape);
    if (!game.RunUntil([&game] { return game.CamM().IsFrozen(); }))
        throw std::runtime_error("The board did not freeze");
    // Times the same game again, now frozen, with warm-up frames of its own.
    figures["frozen_ms"] = Percentile(TimeFrames(game).whole, 50);
    if (!game.Errors().empty()) throw std::runtime_error(game.Errors().front());
}

} // namespace

Figures BenchFrame() {
    // Set before any window exists. With vertical sync, a 60 Hz screen would stretch short frames
    // to some 16.7 ms.
    qputenv("QSG_NO_VSYNC", "1");
    Figures figures;
    // Goes first, so that its memory figure holds nothing that the board has loaded.
    MeasureEmptyScene(figures);
    MeasureBoard(figures);
    return figures;
}

} // namespace vc
