#pragma once

#include <functional>

namespace vc {

class Application;
class AppWindow;

/// Runs the game in its window, in real time and on the user's folders, until it is quit or told to end.
/// `prepare` runs just before the first frame.
void Play(const std::function<void(Application&, AppWindow&)>& prepare = {});

} // namespace vc
