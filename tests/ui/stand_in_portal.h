#pragma once
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QString>

namespace orvel {

// The desktop's settings portal as the tests need it: org.freedesktop.portal.Settings with
// org.freedesktop.appearance's color-scheme and contrast, under the portal's name on a bus.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Without ReadOne it answers as portals before version 2 of the interface do.
    StandInPortal(uint colorScheme, uint contrast, bool hasReadOne);

    // Owns the portal's name and object on bus; false when it cannot.
    bool Serve(QDBusConnection bus);
    // Stores the value and tells the bus that it changed.
    void Set(const QString& key, uint value);


public slots:
    QDBusVariant Read(const QString& group, const QString& key);
    QDBusVariant ReadOne(const QString& group, const QString& key);

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QMap<QString, uint> values_;
    bool hasReadOne_;
};

}  // namespace orvel
