#include "ui/icons.h"

#include <QDir>

namespace orvel {

QIcon LoadIcon(int resourceId) {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons/%1").arg(resourceId));
    for (const QFileInfo& file : sizes.entryInfoList(QDir::Files)) icon.addFile(file.filePath());
    return icon;
}

}  // namespace orvel
