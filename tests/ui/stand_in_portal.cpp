/*
 * Answers settings requests over D-Bus from a small map of values, all in one group. Serve puts
 * the object on the bus, after which Set changes a value and announces it. Both read methods
 * refuse an unknown group or key with an error reply, and ReadOne can be switched off as a whole.
 */
#include "stand_in_portal.h"

#include <QDBusConnectionInterface>

namespace orvel {

namespace {

const QString kGroup = QStringLiteral("org.freedesktop.appearance");

}  // namespace

StandInPortal::StandInPortal(uint colorScheme, uint contrast, bool hasReadOne)
    : values_{{QStringLiteral("color-scheme"), colorScheme}, {QStringLiteral("contrast"), contrast}},
      hasReadOne_(hasReadOne) {}

// The object is registered before the name, so whoever sees the name appear finds the object
// already there. If the first step fails, the name is not requested.
bool StandInPortal::Serve(QDBusConnection bus) {
    return bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
           bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void StandInPortal::Set(const QString& key, uint value) {
    // The value is stored before the signal goes out, so a listener that reads back at once gets
    // the new one. A key not yet in the map is added.
    values_[key] = value;
    emit SettingChanged(kGroup, key, QDBusVariant(value));
}

QDBusVariant StandInPortal::ReadOne(const QString& group, const QString& key) {
    if (!hasReadOne_) {
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), QStringLiteral("no ReadOne"));
        // The error reply has already been sent and QtDBus sends no second one, so this empty
        // value just satisfies the return type.
        return {};
    }
    if (group != kGroup || !values_.contains(key)) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
        return {};
    }
    return QDBusVariant(values_.value(key));
}

QDBusVariant StandInPortal::Read(const QString& group, const QString& key) {
    if (group != kGroup || !values_.contains(key)) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
        return {};
    }
    // The older method wraps the value in one more variant.
    return QDBusVariant(QVariant::fromValue(QDBusVariant(values_.value(key))));
}

}  // namespace orvel
