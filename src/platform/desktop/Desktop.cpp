/*
 * Opens a target through Qt's URL handling and, where that is refused, shows a notice in place of
 * raising `OnOpened`.
 */
#include "platform/desktop/Desktop.h"

#include "platform/Sheet.h"

#include <QDesktopServices>
#include <QUrl>

namespace vc {

void Desktop::Open(const std::string& target) {
    if (target.empty()) return Sheet::Notice("LinkNotSet");
    if (_isReal && !QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(target))))
        return Sheet::Notice("LinkNotOpened");
    // Raised for a desktop that is not real too, so a test can see the target.
    OnOpened.Raise(target);
}

} // namespace vc
