#pragma once

#include <map>
#include <memory>
#include <string>

class QQmlComponent;
class QQmlEngine;

namespace vc {

/// The compiled QML of scenes/, by path without the ending. It holds no state of a game, so the
/// applications of one process share it and compile each file once.
class SceneLibrary {
public:
    SceneLibrary();
    ~SceneLibrary();

    /// In the background, the component is still loading when this returns.
    QQmlComponent& Load(const std::string& path, bool inBackground = false);
    /// Puts QML text in the place of a file.
    void Define(const std::string& path, const std::string& source);
    QQmlEngine& Engine() { return *_engine; }

private:
    std::unique_ptr<QQmlEngine> _engine;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _components;
};

} // namespace vc
