// Up and Down in the expression box bring back the expressions computed in this run.
#include <QStringList>
#include <QTest>

#include "dialog_under_test.h"
#include "ui/expression_history.h"

namespace orvel {

namespace {

// Steps: "=TEXT" replaces the box's text with TEXT and presses Enter; "<up>", "<down>", "<esc>",
// "<bs>", "<home>" and "<enter>" are keys; "<degrees>" chooses Degrees in the options menu;
// anything else is typed at the caret.
void Press(DialogUnderTest& ui, const QString& step) {
    QLineEdit& box = ui.expressionBox();
    // A step in angle brackets that is neither here nor "<degrees>" falls through to the last
    // branch and is typed letter by letter, so a new key needs an entry.
    static const QHash<QString, Qt::Key> keys{{"<up>", Qt::Key_Up},        {"<down>", Qt::Key_Down},
                                              {"<esc>", Qt::Key_Escape},   {"<bs>", Qt::Key_Backspace},
                                              {"<home>", Qt::Key_Home},    {"<enter>", Qt::Key_Return}};
    if (keys.contains(step)) {
        QTest::keyClick(&box, keys.value(step));
    } else if (step == QLatin1String("<degrees>")) {
        ui.ChooseFromMenu(QStringLiteral("Degrees"));
    } else if (step.startsWith(QLatin1Char('='))) {
        // The old text goes before the new is typed, so that a bare "=" presses Enter on an empty
        // box instead of computing the old text again.
        QTest::keySequence(&box, QKeySequence::SelectAll);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, step.mid(1));
        QTest::keyClick(&box, Qt::Key_Return);
    } else {
        QTest::keyClicks(&box, step);
    }
}

}  // namespace

// Each row gets its own window and state folder, so a row's recall sees only the expressions that
// its own steps computed.
class ExpressionHistoryTest : public StateFolderTest {
    Q_OBJECT

private slots:
    // Both lists of a row have the same length: texts[i] is what the box holds after steps[i].
    void keysRecallComputedExpressions_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("texts");  // the expression box after each step

        // The third Up finds nothing older than 6*7 and changes nothing. Down past 1+1 brings back
        // the unfinished 2*, and a further Down leaves it there.
        QTest::newRow("up to the oldest, down past the newest to the typed text")
            << QStringList{"=6*7", "=1+1", "<esc>", "2*", "<up>", "<up>", "<up>", "<down>", "<down>", "<down>"}
            << QStringList{"6*7", "1+1", "", "2*", "1+1", "6*7", "6*7", "1+1", "2*", "2*"};
        QTest::newRow("nothing computed yet")
            << QStringList{"<up>", "<down>", "5", "<up>", "<down>"} << QStringList{"", "", "5", "5", "5"};
        // The repeated 2 and the bare Enter add nothing, but the 2 after 3 does, so the entries
        // are 2, 3, 2. The first Up recalls the newest 2 although the box already shows it, and
        // the fourth stays at the oldest.
        QTest::newRow("only a change from the newest entry joins")
            << QStringList{"=2", "=2", "<enter>", "=3", "=2", "<up>", "<up>", "<up>", "<up>"}
            << QStringList{"2", "2", "2", "3", "2", "2", "3", "2", "2"};
        // Leaving the edited 2^ for 10/3 drops the edit, so Down shows 2^8 again. Only Enter on
        // 2^10 adds an entry, and 2^8 is still found behind it.
        QTest::newRow("an edited entry stays as it was until it is computed")
            << QStringList{"=10/3", "=2^8", "<up>", "<bs>", "<up>", "<down>", "<bs>", "10", "<enter>", "<up>",
                           "<up>", "<up>"}
            << QStringList{"10/3", "2^8", "2^8", "2^", "10/3", "2^8", "2^", "2^10", "2^10", "2^10", "2^8", "10/3"};
        // After Escape the next Up gives 3, the newest, and not 1, which would continue from where
        // the recall stood.
        QTest::newRow("escape during recall starts again at the newest")
            << QStringList{"=1", "=2", "=3", "<up>", "<up>", "<esc>", "<down>", "<up>", "<down>"}
            << QStringList{"1", "2", "3", "3", "2", "", "", "3", ""};
        QTest::newRow("rejected and failed expressions join, an empty box does not")
            << QStringList{"=2+", "=sin()", "=", "<up>", "<up>", "<up>", "<down>", "<down>", "<down>"}
            << QStringList{"2+", "sin()", "", "sin()", "2+", "2+", "sin()", "", ""};
        // The typed 10/3+1 was never entered. Had choosing Degrees added it, the first Up would
        // show it instead of 10/3.
        QTest::newRow("an option change recomputes without adding")
            << QStringList{"=10/3", "+1", "<degrees>", "<up>", "<down>", "<up>", "<up>"}
            << QStringList{"10/3", "10/3+1", "10/3+1", "10/3", "10/3+1", "10/3", "10/3"};
        // The closing 6 shows where the caret is: left at the start by Home, it would give 612345.
        QTest::newRow("the caret moves to the end")
            << QStringList{"=12345", "<home>", "<up>", "<home>", "<down>", "6"}
            << QStringList{"12345", "12345", "12345", "12345", "12345", "123456"};

        // The oldest entries go first.
        QStringList steps;
        QStringList texts;
        // One more than the history holds, so that exactly the first expression, 1, has to go. If
        // kMaxEntries is 1000, 1001 are computed and Up walks from 1001 down to 2.
        const int computed = static_cast<int>(ExpressionHistory::kMaxEntries) + 1;
        for (int i = 1; i <= computed; ++i) {
            steps << "=" + QString::number(i);
            texts << QString::number(i);
        }
        for (int i = computed; i >= 2; --i) {
            steps << "<up>";
            texts << QString::number(i);
        }
        // One more Up stays at 2, which shows that 1 is gone; Down then moves on to 3.
        steps << "<up>" << "<down>";
        texts << "2" << "3";
        QTest::newRow("at most a thousand entries") << steps << texts;
    }

    void keysRecallComputedExpressions() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        // Stops a row with unequal lists before texts[i] could read past the end.
        QCOMPARE(steps.size(), texts.size());
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            Press(ui, steps[i]);
            const QString where = QStringLiteral("step %1: %2").arg(i).arg(steps[i]);
            QVERIFY2(ui.expressionBox().text() == texts[i],
                     qPrintable(where + ", box shows '" + ui.expressionBox().text() + "'"));
            // Checked after every Up and Down, also those that find no entry and leave the text as
            // it was.
            if (steps[i] == QLatin1String("<up>") || steps[i] == QLatin1String("<down>")) {
                QVERIFY2(ui.expressionBox().cursorPosition() == texts[i].size(), qPrintable(where));
            }
        }
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::ExpressionHistoryTest)
#include "expression_history_test.moc"
