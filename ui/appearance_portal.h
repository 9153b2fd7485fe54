#pragma once
#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QSet>
#include <QString>

#include "dialog/colour_scheme.h"

namespace orvel {

// The desktop's appearance settings (color-scheme, contrast) from the freedesktop settings portal
// on a bus: read once without waiting for the answer, then followed through SettingChanged.
// Without the portal, or while it has not answered, the preference is NoAnswer.
class AppearancePortal : public QObject {
    Q_OBJECT
public:
    explicit AppearancePortal(QDBusConnection bus, QObject* parent = nullptr);

    // Listens for changes and sends the reads; every answer to a read (a failed one too) and every
    // change comes as answered().
    void Start();

    DesktopPreference preference() const { return preference_; }
    bool highContrast() const { return highContrast_; }

signals:
    void answered();

private slots:
    void OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    // ReadOne, which portals since version 2 of the interface have; Read, which all have, after
    // an older portal has said it has no ReadOne.
    void Read(const QString& key, bool readOne);
    void Take(const QString& key, const QVariant& value);

    QDBusConnection bus_;
    DesktopPreference preference_ = DesktopPreference::NoAnswer;
    bool highContrast_ = false;
    // Keys whose change was heard: a read's answer that arrives later is older, and is dropped.
    QSet<QString> changedKeys_;
};

}  // namespace orvel
