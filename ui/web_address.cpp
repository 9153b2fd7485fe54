#include "ui/web_address.h"

#include <QFile>
#include <QStandardPaths>

#include "dialog/help_page.h"

namespace orvel {

QUrl HelpPageAddress(std::string_view language) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const std::string folder = cache.isEmpty() ? std::string() : cache.toStdString() + '/';
    const auto address = HelpPageFor(language, folder, [](std::string_view name) {
        QFile shipped(QStringLiteral(":/help/") + QString::fromUtf8(name.data(), qsizetype(name.size())));
        return shipped.open(QIODevice::ReadOnly) ? shipped.readAll().toStdString() : std::string();
    });
    const QString text = QString::fromStdString(address.text);
    return address.isFile ? QUrl::fromLocalFile(text) : QUrl(text);
}

}  // namespace orvel
