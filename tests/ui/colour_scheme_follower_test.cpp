// The application's colours follow the desktop's settings portal: the stand-in portal program on
// a private bus answers, then switches.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <memory>
#include <span>

#include "dialog/scheme_colours.h"
#include "ui/colour_scheme_follower.h"
#include "ui/dark_palette.h"
#include "ui/part_contrast_style.h"

namespace orvel {

namespace {

// A text role and the role it is drawn on; contrast is measured within the pair, so the two must
// belong together.
struct RolePair {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// The texts of the window and its About box: labels, boxes, buttons, links.
constexpr RolePair kWindowTexts[] = {{QPalette::WindowText, QPalette::Window},
                                     {QPalette::Text, QPalette::Base},
                                     {QPalette::ButtonText, QPalette::Button},
                                     {QPalette::Link, QPalette::Window}};
// What the dark palette adds: selections and tooltips.
constexpr RolePair kDarkPaletteTexts[] = {{QPalette::HighlightedText, QPalette::Highlight},
                                          {QPalette::ToolTipText, QPalette::ToolTipBase}};

// The texts of the application's palette against what they are drawn on.
void ExpectReadablePalette(std::span<const RolePair> pairs) {
    // Reads the application's palette at the moment of the call, so call it after the follower has
    // switched.
    const QPalette palette = QApplication::palette();
    for (const auto& pair : pairs) {
        const double ratio = ContrastRatio(RgbOf(palette.color(pair.text)), RgbOf(palette.color(pair.background)));
        // The message gives both colours and the ratio, as the line number alone would not tell
        // which pair failed.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                              .arg(palette.color(pair.text).name(), palette.color(pair.background).name())
                                              .arg(ratio)));
    }
}

}  // namespace

class ColourSchemeFollowerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, and cleanup after each.
    void init() {
        bus_ = std::make_unique<QProcess>();
        // Without forking, the daemon stays this process's child, so cleanup can stop it. It
        // prints its address on standard output, where the loop below waits for a whole line.
        bus_->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=" PRIVATE_BUS_CONFIG), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address")});
        QVERIFY2(bus_->waitForStarted(10000), "dbus-daemon did not start");
        while (!bus_->canReadLine()) QVERIFY2(bus_->waitForReadyRead(10000), "dbus-daemon gave no address");
        address_ = QString::fromUtf8(bus_->readLine().trimmed());
        // Style and colour are noted before a follower exists; the tests compare with them to see
        // that the platform's look came back.
        platformStyle_ = DrawingStyleName(QApplication::style());
        platformWindow_ = QApplication::palette().color(QPalette::Window);
    }

    void cleanup() {
        // Not every test starts a portal, so there may be none. It is stopped before the bus it is
        // connected to.
        if (portal_) {
            portal_->terminate();
            portal_->waitForFinished(10000);
            portal_.reset();
        }
        // Qt keeps a connection under its name. Left in place, the next test would get this one
        // back, still tied to a bus that is gone, instead of one to the new address.
        QDBusConnection::disconnectFromBus(QStringLiteral("orvel"));
        bus_->terminate();
        bus_->waitForFinished(10000);
        // A default palette drops what the test or the follower set, so the next test starts from
        // the platform's colours.
        QApplication::setPalette(QPalette());
    }

    void turnsDarkThenBackToThePlatformsColours_data() {
        QTest::addColumn<bool>("hasReadOne");
        QTest::newRow("portal with ReadOne") << true;
        // The portal is started without ReadOne here, so the follower has to get the setting
        // through Read and reach the same result.
        QTest::newRow("older portal, Read only") << false;
    }

    void turnsDarkThenBackToThePlatformsColours() {
        QFETCH(bool, hasReadOne);
        // The test must start light, or turning dark would prove nothing.
        QVERIFY(!IsDarkPalette(QApplication::palette()));
        QStringList arguments{QStringLiteral("1")};
        if (!hasReadOne) arguments << QStringLiteral("--without-read-one");
        StartPortal(arguments);
        ColourSchemeFollower follower(Bus(QStringLiteral("orvel")));
        // The answer comes over the bus later, which is why the scheme is polled and not compared
        // at once.
        follower.Start();

        QTRY_COMPARE(follower.scheme(), ColourScheme::Dark);
        QCOMPARE(DrawingStyleName(QApplication::style()), QStringLiteral("fusion"));
        // Fusion's faint lines drawn plain, in dark as in the light that Qt chose (Fusion too, here).
        QVERIFY(dynamic_cast<const PartContrastStyle*>(QApplication::style()));
        QVERIFY(IsDarkPalette(QApplication::palette()));
        // The link colour is compared as well, to show that the whole dark palette was taken and
        // not just a dark window.
        QCOMPARE(QApplication::palette().color(QPalette::Link), DarkPalette().color(QPalette::Link));
        ExpectReadablePalette(kWindowTexts);
        ExpectReadablePalette(kDarkPaletteTexts);

        // A change while the follower runs: it must arrive without a second Start.
        Set(QStringLiteral("color-scheme"), 2);
        QTRY_COMPARE(follower.scheme(), ColourScheme::Platform);
        QCOMPARE(DrawingStyleName(QApplication::style()), platformStyle_);
        QVERIFY(dynamic_cast<const PartContrastStyle*>(QApplication::style()));
        // The exact colour from init, not merely a light one, has to return.
        QCOMPARE(QApplication::palette().color(QPalette::Window), platformWindow_);
        ExpectReadablePalette(kWindowTexts);

        // No preference is the platform's colours too; dark again follows at once.
        Set(QStringLiteral("color-scheme"), 1);
        QTRY_COMPARE(follower.scheme(), ColourScheme::Dark);
        Set(QStringLiteral("color-scheme"), 0);
        QTRY_COMPARE(follower.scheme(), ColourScheme::Platform);
    }

    // High contrast keeps the platform's colours even when dark is asked for.
    void highContrastHasTheSay() {
        StartPortal({QStringLiteral("1"), QStringLiteral("--contrast=1")});
        ColourSchemeFollower follower(Bus(QStringLiteral("orvel")));
        QSignalSpy answers(&follower.portal(), &AppearancePortal::answered);
        follower.Start();
        // Waits for both answers, the colour preference and the contrast. Checked earlier, an
        // unchanged scheme could just mean that nothing had arrived yet.
        QTRY_COMPARE(answers.count(), 2);
        QCOMPARE(follower.portal().preference(), DesktopPreference::PrefersDark);
        QVERIFY(follower.portal().highContrast());
        QCOMPARE(follower.scheme(), ColourScheme::Platform);

        // With the contrast back to normal, the dark preference that was there all along takes
        // effect without being sent again.
        Set(QStringLiteral("contrast"), 0);
        QTRY_COMPARE(follower.scheme(), ColourScheme::Dark);
    }

    void withoutAPortalTheColoursStay() {
        ColourSchemeFollower follower(Bus(QStringLiteral("orvel")));
        QSignalSpy answers(&follower.portal(), &AppearancePortal::answered);
        follower.Start();
        // No portal was started, yet two answers are still counted: a failed question is answered
        // too, with NoAnswer as the preference.
        QTRY_COMPARE(answers.count(), 2);
        QCOMPARE(follower.portal().preference(), DesktopPreference::NoAnswer);
        QCOMPARE(follower.scheme(), ColourScheme::Platform);
        QCOMPARE(QApplication::palette().color(QPalette::Window), platformWindow_);
    }

    // A platform that is dark already (KDE's dark colours) keeps them.
    void aDarkPlatformKeepsItsColours() {
        QApplication::setPalette(DarkPalette());
        QPalette platform = QApplication::palette();
        // A window colour chosen by hand gives the last check a known value, which shows whether
        // the follower replaced a palette that was dark already.
        platform.setColor(QPalette::Window, QColor(20, 30, 40));
        QApplication::setPalette(platform);
        StartPortal({QStringLiteral("1")});
        ColourSchemeFollower follower(Bus(QStringLiteral("orvel")));
        QSignalSpy answers(&follower.portal(), &AppearancePortal::answered);
        follower.Start();
        // The portal does ask for dark here, so the scheme is worth checking only after both
        // answers are in.
        QTRY_COMPARE(answers.count(), 2);
        QCOMPARE(follower.scheme(), ColourScheme::Platform);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(20, 30, 40));
    }

private:
    // Connects on the first call with a name; later calls with that name share the connection
    // until cleanup drops it. The follower, StartPortal and Set all use "orvel".
    QDBusConnection Bus(const QString& name) const { return QDBusConnection::connectToBus(address_, name); }

    // The stand-in portal with arguments, on the private bus; returns once it owns the portal's name.
    void StartPortal(const QStringList& arguments) {
        portal_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the portal's session bus at the private one; otherwise it would try to take the
        // portal's name on the user's own bus.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        portal_->setProcessEnvironment(environment);
        // Lets the portal's error output appear among the test's, where it helps to explain a
        // failure.
        portal_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        portal_->start(QStringLiteral(STAND_IN_PORTAL_PATH), arguments);
        QVERIFY2(portal_->waitForStarted(10000), "the stand-in portal did not start");
        QDBusConnectionInterface* bus = Bus(QStringLiteral("orvel")).interface();
        // A started process is not yet on the bus. Until it owns the name, a follower's question
        // would find nobody there.
        QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop")).value(),
                                 30000);
    }

    // Switches a setting of the stand-in portal and waits for its answer.
    void Set(const QString& key, uint value) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/example/StandInPortal"),
            QStringLiteral("org.example.StandInPortal"), QStringLiteral("Set"));
        call << key << value;
        // Blocks until the portal has replied. The follower hears of the change separately, so
        // callers still have to poll its scheme.
        const QDBusMessage reply = Bus(QStringLiteral("orvel")).call(call);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    std::unique_ptr<QProcess> bus_;
    // Null in tests without a portal and after cleanup.
    std::unique_ptr<QProcess> portal_;
    // Valid for one test only, as each bus daemon prints its own.
    QString address_;
    QString platformStyle_;
    QColor platformWindow_;
};

}  // namespace orvel

QTEST_MAIN(orvel::ColourSchemeFollowerTest)
#include "colour_scheme_follower_test.moc"
