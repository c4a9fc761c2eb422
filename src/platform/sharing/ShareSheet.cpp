/*
 * Opens a sheet that previews the picture with its texts, and opens the file itself on the desktop
 * unless the person cancels.
 */
#include "platform/sharing/ShareSheet.h"

#include "platform/Sheet.h"
#include "platform/desktop/Desktop.h"

#include <QUrl>

namespace vc {

void ShareSheet::ShareImage(const std::string& path, const std::string& subject, const std::string& text) const {
    // Encoding keeps the address valid for paths with, say, spaces, which become %20.
    const auto url = QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded().toStdString();
    const Sheet::Properties properties{{"path", path}, {"picture", url}, {"subject", subject}, {"message", text}};
    Sheet::Open("ShareSheet", properties, [path](const SceneObject&, const std::string& answer) {
        if (answer != Sheet::Cancel) App().Service<Desktop>().Open(path);
        return true;
    });
}

} // namespace vc
