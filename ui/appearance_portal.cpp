#include "ui/appearance_portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaType>

namespace orvel {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kContrast = QStringLiteral("contrast");
// A portal that the bus starts on this first call may take a while; the answer is still welcome.
constexpr int kReadTimeoutMs = 10000;

// Read answers a variant inside a variant, ReadOne a variant.
QVariant Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

AppearancePortal::AppearancePortal(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

void AppearancePortal::Start() {
    if (!bus_.isConnected()) return;
    // Listening first: no change between the read and its answer is lost. From any sender on the
    // portal's path: a change that comes before the bus has told who owns the portal's name, or
    // from a portal started anew, counts too.
    // The slot's variant type must be known by name before Qt can match the signal to it.
    qRegisterMetaType<QDBusVariant>();
    bus_.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
    Read(kColorScheme, true);
    Read(kContrast, true);
}

void AppearancePortal::Read(const QString& key, bool readOne) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, readOne ? QStringLiteral("ReadOne") : QStringLiteral("Read"));
    call << kGroup << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kReadTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key, readOne](QDBusPendingCallWatcher* answer) {
        answer->deleteLater();
        const QDBusMessage reply = answer->reply();
        const bool read = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
        if (read && !changedKeys_.contains(key)) {
            Take(key, Unwrapped(reply.arguments().constFirst()));
        } else if (readOne && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            Read(key, false);
        } else {
            // No portal, no such setting, or a change heard since: the answer stays as it is.
            emit answered();
        }
    });
}

void AppearancePortal::OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != kGroup || (key != kColorScheme && key != kContrast)) return;
    changedKeys_.insert(key);
    Take(key, Unwrapped(value.variant()));
}

void AppearancePortal::Take(const QString& key, const QVariant& value) {
    bool isNumber = false;
    const uint number = value.toUInt(&isNumber);
    if (isNumber && key == kColorScheme) preference_ = PreferenceOfColorScheme(number);
    if (isNumber && key == kContrast) highContrast_ = IsHighContrast(number);
    emit answered();
}

}  // namespace orvel
