#include "ui/web_address.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "dialog/web_address.h"
#include "web_addresses.h"

namespace orvel {

namespace {

constexpr char kShippedHelpPage[] = ":/help/orvel-help.html";

QUrl ShippedHelpPage() {
    QFile shipped(QString::fromLatin1(kShippedHelpPage));
    if (!shipped.open(QIODevice::ReadOnly)) return {};
    const QByteArray page = shipped.readAll();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QString path = folder + QStringLiteral("/orvel-help.html");
    QFile existing(path);
    if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != page) {
        existing.close();
        QSaveFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(page) != page.size() || !copy.commit()) return {};
    }
    // A local page gets no query: there is no site to tell, and openers take the query for part
    // of the file name.
    return QUrl::fromLocalFile(path);
}

}  // namespace

QUrl HelpPageAddress() {
    if constexpr (kHelpPageSetting[0] == '\0') return ShippedHelpPage();
    return QUrl(QString::fromStdString(WebAddress(kHelpPageSetting)));
}

}  // namespace orvel
