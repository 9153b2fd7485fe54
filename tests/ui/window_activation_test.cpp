// What a start of Orvel asks for: the expression on its command line, the time in its startup id.
#include <QTest>

#include "ui/launch_request.h"
#include "ui/window_activation.h"

namespace orvel {

class LaunchRequestTest : public QObject {
    Q_OBJECT

private slots:
    void expression_data() {
        QTest::addColumn<QStringList>("arguments");  // after the program's name
        QTest::addColumn<QString>("expression");     // "(none)" for none

        QTest::newRow("none") << QStringList{} << "(none)";
        QTest::newRow("one") << QStringList{"6*7"} << "6*7";
        QTest::newRow("split by the shell") << QStringList{"2", "+", "3"} << "2 + 3";
        QTest::newRow("after Qt options") << QStringList{"-style", "fusion", "--platform", "xcb", "-reverse", "1+1"}
                                          << "1+1";
        QTest::newRow("option value only") << QStringList{"-display", ":1"} << "(none)";
        QTest::newRow("value in the option") << QStringList{"-style=fusion", "pi"} << "pi";
        QTest::newRow("after --") << QStringList{"--", "-5+3"} << "-5+3";
        QTest::newRow("a lone minus is no option") << QStringList{"-"} << "-";
        QTest::newRow("beyond ASCII") << QStringList{QStringLiteral("2\u00b73")} << QStringLiteral("2\u00b73");
    }

    void expression() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expression);
        std::vector<QByteArray> bytes{"orvel"};
        for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
        std::vector<const char*> argv;
        for (const QByteArray& argument : bytes) argv.push_back(argument.constData());
        const std::optional<QString> found = ExpressionArgument(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(found.value_or(QStringLiteral("(none)")), expression);
    }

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
        QCOMPARE(found ? qint64{*found} : qint64{-1}, time);
    }
};

}  // namespace orvel

QTEST_APPLESS_MAIN(orvel::LaunchRequestTest)
#include "launch_request_test.moc"
