// The product's platform services on Qt, answered the way a user would answer them.
#include <QApplication>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

#include "ui/qt_platform_services.h"
#include "ui/termination_signals.h"

namespace orvel {

// The dialogs and the menu block their caller in an event loop of their own. So these tests queue
// a zero timer before the call; it fires inside that loop, notes what is on screen and answers it.
// The comparisons follow once the call has returned.
class QtPlatformServicesTest : public QObject {
    Q_OBJECT

private slots:
    void errorBoxHasCaptionTextIconAndOneButton() {
        QWidget owner;
        owner.show();
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        QWidget* parent = nullptr;
        // The lambda may capture the locals by reference because they are still in scope while
        // ShowErrorBox runs the loop that fires it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a message box the variables keep their starting values, and the comparisons
            // below fail instead of a null pointer being followed.
            if (!box) return;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons().size();
            parent = box->parentWidget();
            // Closing comes last: it ends the modal loop, and the box need not outlive that.
            box->accept();
        });
        QtPlatformServices().ShowErrorBox(&owner, QStringLiteral("Attention"), QStringLiteral("Division to the zero!"));
        QCOMPARE(caption, QStringLiteral("Attention"));
        QCOMPARE(text, QStringLiteral("Division to the zero!"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        QCOMPARE(parent, &owner);
    }

    void popupMenuShowsAtThePointAndReturnsTheChoice_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");  // empty: nothing chosen
        // The menu opens with no item active: the first Down reaches "a", the second "b", and
        // Return picks it.
        QTest::newRow("second item") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "b";
        QTest::newRow("closed") << QList<int>{Qt::Key_Escape} << "";
    }

    void popupMenuShowsAtThePointAndReturnsTheChoice() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QMenu menu;
        menu.addAction(QStringLiteral("a"));
        menu.addAction(QStringLiteral("b"));
        QPoint shownAt;
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) return;
            // The position is read before the keys are sent, since they close the menu.
            shownAt = popup->pos();
            for (const int key : keys) QTest::keyClick(popup, Qt::Key(key));
        });
        const QAction* action = QtPlatformServices().TrackPopupMenu(menu, QPoint(100, 120));
        QCOMPARE(shownAt, QPoint(100, 120));
        // A menu closed with Escape gives a null action, which is turned into an empty text to
        // match the "closed" row.
        QCOMPARE(action ? action->text() : QString(), chosen);
    }

    void fontDialogAnswersOkWithTheFontOrCancelWithNothing_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void fontDialogAnswersOkWithTheFontOrCancelWithNothing() {
        QFETCH(bool, ok);
        QWidget parent;
        QFont current(QStringLiteral("DejaVu Sans"));
        current.setPixelSize(13);
        // The wanted font differs from the current one in family, size and underline, so an answer
        // that merely echoed the current font would fail.
        QFont wanted(QStringLiteral("DejaVu Serif"));
        wanted.setPointSize(14);
        wanted.setUnderline(true);
        QString preselected;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Read before setCurrentFont replaces it, this shows that the dialog started from the
            // font passed in.
            preselected = dialog->currentFont().family();
            dialog->setCurrentFont(wanted);
            // The Cancel row rejects after the font was changed in the dialog, so it also proves
            // that the change is dropped.
            ok ? dialog->accept() : dialog->reject();
        });
        const std::optional<QFont> answer = QtPlatformServices().ChooseFont(&parent, current);
        QCOMPARE(preselected, QStringLiteral("DejaVu Sans"));
        QCOMPARE(answer.has_value(), ok);
        // After Cancel the optional is empty and must not be dereferenced.
        if (ok) {
            QCOMPARE(answer->family(), QStringLiteral("DejaVu Serif"));
            QVERIFY(answer->underline());
        }
    }

    void terminationSignalsArriveOnTheEventLoop_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void terminationSignalsArriveOnTheEventLoop() {
        QFETCH(int, signalNumber);
        struct sigaction before = {};
        // With a null new action, sigaction changes nothing and just reports the handler in place.
        QCOMPARE(sigaction(signalNumber, nullptr, &before), 0);
        {
            // The inner block ends the object's life before the handler is read again, as its
            // destruction is what must restore it. The name carries an underscore because Qt
            // defines signals as a macro.
            TerminationSignals signals_;
            // This has to hold before the raise: the default action of these three signals would
            // end the test process.
            QVERIFY(signals_.installed());
            QSignalSpy received(&signals_, &TerminationSignals::received);
            QCOMPARE(std::raise(signalNumber), 0);
            // This runs the event loop until the notice arrives or the time is up.
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received[0][0].toInt(), signalNumber);
        }
        struct sigaction restored = {};
        QCOMPARE(sigaction(signalNumber, nullptr, &restored), 0);
        QVERIFY(restored.sa_handler == before.sa_handler);  // the previous handler is back
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::QtPlatformServicesTest)
#include "qt_platform_services_test.moc"
