#include "engine/scene/SceneManager.h"

#include "engine/Application.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Tree.h"
#include "engine/scene/World.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vc {
namespace {

// Qt tells next to nothing about how far a compilation is, so the progress creeps towards the end while it
// runs, and is ready as soon as it is over: holding a compiled scene back any longer would only keep the
// player waiting.
constexpr float CreepTarget = 0.75f, CreepPerFrame = 0.04f;

// A new scene is drawn for the first time, its meshes merged and its shaders generated, over its first frames.
// That leaves many temporary blocks free between the scene's own, so the memory is given back a second time
// once they are over.
constexpr int SettlingFrames = 30;

/// Hands the allocator's wholly free pages back to the system. A scene leaves its many small blocks free but
/// scattered, and the allocator would keep their pages: each trip between the menu and the board would then
/// leave the process larger, by an amount that depends on where the blocks fell.
void GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Makes an object, and puts it in its place before its bindings are first evaluated.
QObject* Create(QQmlComponent& component, const std::function<void(QObject*)>& place) {
    QObject* object = component.isReady() ? component.beginCreate(component.engine()->rootContext()) : nullptr;
    if (!object) throw std::runtime_error(component.errorString().trimmed().toStdString());
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    place(object);
    component.completeCreate();
    return object;
}

QObject* FirstView3D(QObject* root) {
    QObject* view = nullptr;
    Tree::Walk(root, [&](QObject* object) { return (view = object->inherits("QQuick3DViewport") ? object : nullptr); });
    return view ? view : root;
}

} // namespace

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name) {
    if (!_load || _load->name != name) _load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
    return _load;
}

void SceneManager::FinishCompiling() {
    if (_load) _library.Load(_load->name);
}

void SceneManager::BeginFrame() {
    if (_settlingFrames > 0 && --_settlingFrames == 0) GiveBackFreePages();
    if (!_load) return;
    // Without a window nobody waits for frames, and a load that takes the same number keeps a run repeatable.
    const bool inBackground = App().IsDrawn() && _root;
    if (_library.Load(_load->name, inBackground).isLoading())
        _load->progress += (CreepTarget - _load->progress) * CreepPerFrame;
    else if (_load->allowActivation)
        Activate();
    else
        _load->progress = SceneLoad::Ready;
}

void SceneManager::Activate() {
    const std::shared_ptr<SceneLoad> load = std::exchange(_load, nullptr);
    load->progress = 1;
    load->isDone = true;
    QQmlComponent& component = _library.Load(load->name);
    if (component.isError()) throw std::runtime_error(component.errorString().trimmed().toStdString());

    if (_root) {
        _world.DestroyNow(&_root.Native());
        _world.EndFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        _library.Engine().collectGarbage();
        GiveBackFreePages();
    }
    _activeName = load->name;
    _world.Build([&] {
        return Create(component, [&](QObject* root) {
            Tree::SetParent(root, &_world.SceneLayer());
            QQmlProperty::write(root, "anchors.fill", QVariant::fromValue(&_world.SceneLayer()));
            _root = _world.Wrap(root);
        });
    });
    _settlingFrames = SettlingFrames;
    OnSceneLoaded.Raise();
}

SceneObject SceneManager::Instantiate(std::string_view path, const SceneObject& parent, const Preparation& prepare) {
    QQmlComponent& component = _library.Load("templates/" + std::string(path));
    return _world.Wrap(_world.Build([&] {
        QObject* object = Create(component, [&](QObject* made) {
            QObject* under = &(parent ? parent : _root).Native();
            Tree::SetParent(made, !parent && Tree::IsNode(made) ? FirstView3D(under) : under);
        });
        if (object->objectName().isEmpty()) object->setObjectName(QString::fromUtf8(path).section('/', -1));
        if (prepare) prepare(_world.Wrap(object));
        return object;
    }));
}

} // namespace vc
