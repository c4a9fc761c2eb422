#pragma once

#include <QRect>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWindow;

namespace vc {

class Preferences;

/// Where the game's window stood when it was last closed: its place and size when it neither fills the screen nor
/// is maximised, and which of the three it was. The preferences keep it as one line.
struct WindowPlacement {
    enum class EState { Normal, Maximized, FullScreen };

    static constexpr std::string_view Key = "[Window]Placement";

    QRect normal;
    EState state = EState::Normal;

    /// None for a line that is not one of these, or that gives no size.
    static std::optional<WindowPlacement> Parse(std::string_view line);
    std::string ToLine() const;
    /// The normal place moved, and shrunk if need be, onto the screen area that it overlaps most, or centred on the
    /// first area when it overlaps none: a screen may have gone since. Never smaller than `minimum`.
    QRect Fitted(const std::vector<QRect>& screens, QSize minimum) const;

    /// Shows the window as the stored line says, or at its own size when there is none.
    static void Show(QWindow& window, const Preferences& preferences);
    void Store(Preferences& preferences) const;
};

} // namespace vc
