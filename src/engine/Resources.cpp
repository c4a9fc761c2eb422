#include "engine/Resources.h"

#include <QFile>
#include <QResource>
#include <QtQml/qqml.h>
#include <stdexcept>

extern "C" const uchar vellocartaResourcePack[];
void qml_register_types_Vellocarta_Engine();
int qInitResources_qmlcache_vellocarta();

namespace vc::Resources {

void Register() {
    [[maybe_unused]] static const bool registered = [] {
        qml_register_types_Vellocarta_Engine();
        // Qt checks the qmldir of a module that it knows only from that file for types named twice, at each
        // import and in time that grows with the square of its types: with every scene importing the module,
        // that check took the loader thread as long as all the rest of its work. A module that is registered
        // here is taken as it is; the build refuses a type that is named twice.
        qmlRegisterModule("Vellocarta", 1, 0);
        // Also links the scenes' byte code, which nothing else names.
        qInitResources_qmlcache_vellocarta();
        return QResource::registerResource(vellocartaResourcePack);
    }();
}

std::string Load(std::string_view path) {
    Register();
    QFile file(":/assets/" + QString::fromUtf8(path));
    if (!file.open(QFile::ReadOnly)) throw std::runtime_error("There is no asset " + std::string(path));
    return file.readAll().toStdString();
}

} // namespace vc::Resources
