// The time a launcher's startup id carries.
#include <QTest>

#include "ui/window_activation.h"

namespace orvel {

class WindowActivationTest : public QObject {
    Q_OBJECT

private slots:
    // Rows give the number expected after "_TIME". The KDE row holds other digits between
    // semicolons, and the "no time" row shows that these alone yield nothing. The last value
    // accepted is 4294967295, the largest std::uint32_t; one more is refused.
    void startupTime_data() {
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<qint64>("time");  // -1 for none

        QTest::newRow("GNOME") << QByteArray("gnome-shell/Orvel/2345-2-host_TIME123456") << qint64{123456};
        QTest::newRow("KDE") << QByteArray("host;1702000000;123;4567_TIME987654321") << qint64{987654321};
        QTest::newRow("largest time") << QByteArray("x_TIME4294967295") << qint64{4294967295};
        QTest::newRow("no time") << QByteArray("host;1702000000;123;4567") << qint64{-1};
        QTest::newRow("time not a number") << QByteArray("x_TIMEsoon") << qint64{-1};
        QTest::newRow("time too large") << QByteArray("x_TIME4294967296") << qint64{-1};
        QTest::newRow("empty") << QByteArray() << qint64{-1};
    }

    void startupTime() {
        QFETCH(QByteArray, startupId);
        QFETCH(qint64, time);
        const std::optional<std::uint32_t> found = StartupTime(startupId);
        // Compared as qint64 so that -1 can stand for none: in 32 unsigned bits it would equal
        // 4294967295, a valid time.
        QCOMPARE(found ? qint64{*found} : qint64{-1}, time);
    }
};

}  // namespace orvel

QTEST_APPLESS_MAIN(orvel::WindowActivationTest)
#include "window_activation_test.moc"
