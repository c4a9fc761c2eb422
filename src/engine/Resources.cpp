#include "engine/Resources.h"

#include <QFile>
#include <QResource>
#include <stdexcept>

extern "C" const uchar vellocartaResourcePack[];
void qml_register_types_Vellocarta_Engine();

namespace vc::Resources {

void Register() {
    [[maybe_unused]] static const bool registered = [] {
        qml_register_types_Vellocarta_Engine();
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
