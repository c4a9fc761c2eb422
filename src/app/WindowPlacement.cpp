/*
 * Turns a window's place, size and state into a line of text and back, and fits a stored window
 * onto the screens that are there now. `Store` saves what `ToLine` writes; at the next start
 * `Show` reads it with `Parse`, corrects it with `Fitted` and opens the window in its old state. A
 * line that fails any check is dropped as a whole, so a half-read placement is never applied.
 */
#include "app/WindowPlacement.h"

#include "engine/storage/Preferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <algorithm>

namespace vc {
namespace {

// In the order of `EState`: `ToLine` uses the state as an index, and `Parse` turns the position
// found back into a state. The names are stored, so lines already saved with a name that is
// changed here would no longer parse.
constexpr const char* StateNames[] = {"normal", "maximized", "fullscreen"};

long Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long>(common.width()) * common.height();
}

/// The start nearest to `start` at which `length` lies within the area, or the area's start when it is too long.
int Clamp(int start, int length, int areaStart, int areaLength) {
    // A window 800 wide at 1500, on an area from 0 to 1920, moves to 1120, the last start at which
    // it fits. The `max` keeps the upper bound from dropping below the lower one, which
    // `std::clamp` does not allow.
    return std::clamp(start, areaStart, areaStart + std::max(0, areaLength - length));
}

} // namespace

// Takes a line such as "100 80 1280 720 maximized". Splitting keeps empty words, so a doubled or
// trailing space makes a sixth word and the line is refused.
std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view line) {
    const QStringList words = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).split(' ');
    if (words.size() != 5) return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        numbers[i] = words[i].toInt(&isNumber);
        if (!isNumber) return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    const auto* name = std::find(std::begin(StateNames), std::end(StateNames), words[4].toStdString());
    if (name == std::end(StateNames)) return std::nullopt;
    return WindowPlacement{QRect(numbers[0], numbers[1], numbers[2], numbers[3]),
                           static_cast<EState>(name - std::begin(StateNames))};
}

std::string WindowPlacement::ToLine() const {
    return QString("%1 %2 %3 %4 %5")
        .arg(normal.x())
        .arg(normal.y())
        .arg(normal.width())
        .arg(normal.height())
        .arg(StateNames[static_cast<int>(state)])
        .toStdString();
}

QRect WindowPlacement::Fitted(const std::vector<QRect>& screens, QSize minimum) const {
    QRect fitted(normal.topLeft(), normal.size().expandedTo(minimum));
    if (screens.empty()) return fitted;
    const auto best = std::max_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
        return Overlap(fitted, a) < Overlap(fitted, b);
    });
    // When the window overlaps no area, `best` is merely the first of equals at 0, so the overlap
    // itself must be tested.
    const bool isOnAScreen = Overlap(fitted, *best) > 0;
    const QRect area = isOnAScreen ? *best : screens.front();
    // The minimum is applied last and wins over the area: with a minimum of 640 on an area 600
    // wide the width stays 640, and `Clamp` then lines up the left edges. The size must be settled
    // before the centring and clamping that depend on it.
    fitted.setSize(fitted.size().boundedTo(area.size()).expandedTo(minimum));
    if (!isOnAScreen) fitted.moveCenter(area.center());
    fitted.moveTo(Clamp(fitted.x(), fitted.width(), area.x(), area.width()),
                  Clamp(fitted.y(), fitted.height(), area.y(), area.height()));
    return fitted;
}

void WindowPlacement::Show(QWindow& window, const Preferences& preferences) {
    const auto stored = Parse(preferences.GetString(Key));
    if (!stored) return window.show();
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->availableGeometry());
    // This is set for a maximised or full-screen window too, before its state changes, so that
    // there is a normal place to go back to.
    window.setGeometry(stored->Fitted(screens, window.minimumSize()));
    switch (stored->state) {
    case EState::Normal: return window.show();
    case EState::Maximized: return window.showMaximized();
    case EState::FullScreen: return window.showFullScreen();
    }
}

void WindowPlacement::Store(Preferences& preferences) const {
    preferences.SetString(Key, ToLine());
}

} // namespace vc
