// The running window when a later start summons it: forward with the expression selected, or the
// start's expression computed; a box open over the window keeps the expression waiting.
#include <QDialog>
#include <QTest>

#include "dialog_under_test.h"
#include "ui/summoned_window.h"

namespace orvel {

// The tests call Summon directly on a window built over the test's state file, so no second
// process has to be started.
class SummonedWindowTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void selectsTheExpression() {
        DialogUnderTest window(StateFile());
        QVERIFY(window.shown);
        QTest::keyClicks(&window.expressionBox(), "1+2");
        // The focus is moved away first; otherwise the focus check below would pass even if Summon
        // did nothing.
        window.resultButton().setFocus();
        SummonedWindow summoned(window.dialog);
        // A request without an expression must select what is there and compute nothing, hence the
        // empty result box at the end.
        summoned.Summon(LaunchRequest{});
        QCOMPARE(window.expressionBox().selectedText(), QStringLiteral("1+2"));
        QVERIFY(window.expressionBox().hasFocus());
        QCOMPARE(window.resultBox().text(), QString());
    }

    void computesTheExpression_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("typed");  // the expression box afterwards
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("beeps");

        QTest::newRow("value") << "6*7" << "6*7" << "42" << 0;
        QTest::newRow("capitals become small") << "2*PI" << "2*pi" << "6.28318530718" << 0;
        // An unfinished expression gives a hint in place of a result, with one beep.
        QTest::newRow("hint") << "2+" << "2+" << "Paste number here   " << 1;
    }

    void computesTheExpression() {
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, beeps);
        DialogUnderTest window(StateFile());
        QVERIFY(window.shown);
        // Text is already in the box, so the test tells replacing from appending: "6*7" must leave
        // "6*7" and not "1+26*7".
        QTest::keyClicks(&window.expressionBox(), "1+2");
        SummonedWindow summoned(window.dialog);
        LaunchRequest request;
        request.expression = given.toStdU16String();
        summoned.Summon(request);
        QCOMPARE(window.expressionBox().text(), typed);
        QCOMPARE(window.resultBox().text(), result);
        QCOMPARE(window.services.beeps, beeps);
        // As a computed expression, it comes back with Up.
        QTest::keyClick(&window.expressionBox(), Qt::Key_Escape);
        QTest::keyClick(&window.expressionBox(), Qt::Key_Up);
        QCOMPARE(window.expressionBox().text(), typed);
    }

    void waitsForAnOpenBox() {
        DialogUnderTest window(StateFile());
        QVERIFY(window.shown);
        QDialog box(&window.dialog);
        box.setModal(true);
        // Shown with show and not exec, which would block here until the box was closed.
        box.show();
        SummonedWindow summoned(window.dialog);
        LaunchRequest request;
        request.expression = u"2+3";
        summoned.Summon(request);
        request.expression = u"4+3";
        // The second summons comes while the first still waits and takes its place: the result
        // must be 7 from "4+3", not 5 from "2+3".
        summoned.Summon(request);
        // Work already queued gets its chance to run, so the empty expression box below means that
        // the expression is really held back and not merely late.
        QCoreApplication::processEvents();
        QCOMPARE(window.expressionBox().text(), QString());
        box.hide();
        // The computation may follow the closing of the box through the event loop, so the result
        // is waited for; the expression box is compared after that.
        QTRY_COMPARE(window.resultBox().text(), QStringLiteral("7"));
        QCOMPARE(window.expressionBox().text(), QStringLiteral("4+3"));
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::SummonedWindowTest)
#include "summoned_window_test.moc"
