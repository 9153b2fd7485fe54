// The settings portal for the real window's tests, on the session bus:
//   stand_in_portal COLOR_SCHEME [--contrast=N] [--without-read-one]
// It owns org.freedesktop.portal.Desktop once it answers; a test switches a setting with
//   dbus-send --dest=org.freedesktop.portal.Desktop /org/example/StandInPortal
//             org.example.StandInPortal.Set string:color-scheme uint32:2
#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

#include "stand_in_portal.h"

namespace {

class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.StandInPortal")
public:
    explicit Control(orvel::StandInPortal& portal) : portal_(portal) {}

public slots:
    void Set(const QString& key, uint value) { portal_.Set(key, value); }

private:
    orvel::StandInPortal& portal_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const uint colorScheme = arguments.value(1).toUInt(&isNumber);
    if (!isNumber) {
        std::fputs("usage: stand_in_portal COLOR_SCHEME [--contrast=N] [--without-read-one]\n", stderr);
        return 2;
    }
    uint contrast = 0;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("--contrast="))) contrast = argument.mid(11).toUInt();
    }
    orvel::StandInPortal portal(colorScheme, contrast, !arguments.contains(QStringLiteral("--without-read-one")));
    Control control(portal);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The control first: once the portal's name is owned, everything answers.
    if (!bus.registerObject(QStringLiteral("/org/example/StandInPortal"), &control, QDBusConnection::ExportAllSlots) ||
        !portal.Serve(bus)) {
        std::fprintf(stderr, "stand_in_portal: cannot serve on the session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return QCoreApplication::exec();
}

#include "stand_in_portal_main.moc"
