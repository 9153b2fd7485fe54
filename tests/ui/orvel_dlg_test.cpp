// The calculator window in Qt: outcomes in the real boxes, scrolling, keys, the on-top toggle, the
// form and what screen readers see.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>


#include "dialog_under_test.h"
#include "dialog/menu_commands.h"
#include "ui/expression_box_capacity.h"
#include "ui/icons.h"
#include "web_addresses.h"

namespace orvel {

namespace {

// A sum of exactly length characters: "11+1+1...", with one more '1' when length is odd.
QString SumOf(qsizetype length) {
    // A length below 2 still gives "11". Terms are added as pairs of characters, so for an even
    // length n the sum is worth 11 + (n - 2) / 2: SumOf(6) is "11+1+1", which makes 13. The tests
    // that compare a computed result rely on that formula and so need an even length.
    QString sum = QStringLiteral("11");
    sum.reserve(length);
    while (sum.size() + 1 < length) sum += QStringLiteral("+1");
    // With an odd length the last '1' joins the term before it: SumOf(5) is "11+11", worth 22, so
    // the formula for even lengths does not hold here.
    if (sum.size() < length) sum += QLatin1Char('1');
    return sum;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot with a partner ending in _data once for each
// row that partner adds. A column's name and type must match the QFETCH that reads it, or the run
// aborts. The tests build their own DialogUnderTest, so text, recall and recorded services do not
// pass from one row to the next. What the window asks of the outside, such as message boxes,
// beeps, opened pages and the chosen font, goes through ui.services, where the tests read it or
// set the answer.
class OrvelDlgTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void resultOutcomes_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");       // the result box afterwards
        QTest::addColumn<QString>("selected");    // the expression box's selected text afterwards
        QTest::addColumn<int>("caret");           // its caret afterwards (it stood at 1 before)
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("boxes");   // "caption|text"
        QTest::addColumn<bool>("focusInExpression");

        const QStringList none;
        const QString divide = QStringLiteral("Attention|Division to the zero!");
        const QStringList improper{QStringLiteral("Orvel|Encountered an improper argument.")};
        // The window's side of each outcome; every outcome's rules are the window logic's tests.
        QTest::newRow("value") << "1 , 5 + 2" << "3.5" << "" << 1 << 0 << none << true;
        // Division by zero counts as an outcome with a value: "0" is written and the focus returns
        // to the expression, but a message box replaces the beep.
        QTest::newRow("division by zero") << "5/0" << "0" << "" << 1 << 0 << QStringList{divide} << true;
        // The hint selects from the '+' at 2 up to and including the '*' at 5, blanks between them
        // too, so the caret ends at 6.
        QTest::newRow("hint with a range") << "2 +  * 3" << " Together '+*'  " << "+  *" << 6 << 1 << none << true;
        // With nothing to select the hint only moves the caret: from 1 to 2, just before the '*'
        // that lacks a number on its left.
        QTest::newRow("hint with a caret") << "  *2" << "Paste number here   " << "" << 2 << 1 << none << true;
        // Positions count UTF-16 units. The symbol takes units 2 and 3, so the caret must land on
        // 4; 3 would split the pair and select half a symbol.
        QTest::newRow("surrogate pair") << QStringLiteral("2+😀1") << QStringLiteral("Unknown symbol '😀'")
                                        << QStringLiteral("😀") << 4 << 1 << none << true;
        // Parenthesis hints change only the result box.
        QTest::newRow("missing close") << "(2" << "Missing ')'" << "" << 1 << 1 << none << false;
        // Failed: the error box; nothing written back, no beep, no focus change.
        QTest::newRow("function without argument") << "sin()" << "before" << "" << 1 << 0 << improper << false;
    }

    // Starts from a known state, caret at 1 and "before" as the result, so that an outcome that
    // must leave something alone can be told from one that writes it.
    void resultOutcomes() {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        QFETCH(QString, selected);
        QFETCH(int, caret);
        QFETCH(int, beeps);
        QFETCH(QStringList, boxes);
        QFETCH(bool, focusInExpression);

        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ui.expressionBox().setText(expression);
        ui.expressionBox().setCursorPosition(1);
        ui.resultBox().setText(QStringLiteral("before"));
        // The click moves the focus to the button. Finding it in the expression box later
        // therefore proves that the window moved it, and finding it on the button proves that it
        // did not.
        QTest::mouseClick(&ui.resultButton(), Qt::LeftButton);

        QCOMPARE(ui.resultBox().text(), shown);
        QCOMPARE(ui.expressionBox().text(), expression);
        QCOMPARE(ui.expressionBox().selectedText(), selected);
        QCOMPARE(ui.expressionBox().cursorPosition(), caret);
        QCOMPARE(ui.services.beeps, beeps);
        QCOMPARE(ui.services.boxes, boxes);
        // Message boxes must belong to the dialog. In rows without a box the loop has nothing to
        // check; the comparison of boxes above has already settled how many there were.
        for (QWidget* owner : ui.services.boxOwners) QCOMPARE(owner, &ui.dialog);
        // The casts give both branches of the conditional the same pointer type, which it needs to
        // compile.
        QCOMPARE(QApplication::focusWidget(), focusInExpression ? static_cast<QWidget*>(&ui.expressionBox())
                                                                 : static_cast<QWidget*>(&ui.resultButton()));
    }

    void newResultShowsItsStart_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("option");  // chosen instead of Enter, so that the option recomputes; "": Enter
        QTest::addColumn<QString>("shown");
        // The quotient has 17 significant digits followed by zeros. It is far wider than the box,
        // so a view left at its end would show nothing but zeros and hide the sign and the leading
        // digits.
        const QString quotient = QStringLiteral("-142857142857142870000000000000000000000000000000000000000000");
        QTest::newRow("long negative value") << "-10^60/7" << "" << quotient;
        QTest::newRow("long power") << "123456789^5" << "" << "28679718602997182000000000000000000000000";
        // Enter is not pressed in this row, so the text can come only from the menu choice
        // computing the expression again. It must start in view just as after Enter.
        QTest::newRow("recomputed by an option") << "-10^60/7" << "2" << quotient;
        // A short text after a long one: the view must not keep the scroll position that the long
        // text needed.
        QTest::newRow("hint") << "-10^60/7+" << "" << "Paste number here   ";
    }

    void newResultShowsItsStart() {
        QFETCH(QString, expression);
        QFETCH(QString, option);
        QFETCH(QString, shown);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // The box is scrolled to the end of a long text it held before.
        ui.resultBox().setText(QString(200, QLatin1Char('9')));
        // Setting the text puts the caret at its end, but the box scrolls to it only while
        // painting. Without this grab the old scroll position would still be 0 and the test could
        // not fail for the reason it looks for.
        ui.resultBox().grab();
        ui.expressionBox().setText(expression);
        if (option.isEmpty()) {
            QTest::keyClick(&ui.expressionBox(), Qt::Key_Return);
        } else {
            ui.ChooseFromMenu(option);
        }
        QCOMPARE(ui.resultBox().text(), shown);
        QCOMPARE(ui.resultBox().cursorPosition(), 0);
        // A caret at 0 does not prove what is drawn, so the first character is also checked to lie
        // wholly in view.
        QCOMPARE(VisibleRange(ui.resultBox(), 0, 1), QString(shown.front()));
    }

    void hintRangeIsInView_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("caretBefore");  // -1: at the end, where typing leaves it
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("visible");  // of the selected range; when it is empty, from the caret on
        // 80 characters, so whatever follows starts at position 80; the caret values in the rows
        // count from there.
        const QString before = QStringLiteral("1+").repeated(40);
        const QString after = QStringLiteral("1+").repeated(60) + QStringLiteral("1");
        // "foo" takes 80 to 82, so the caret ends at 83. The 121 characters of "after" keep the
        // view far to the right before Enter.
        QTest::newRow("name left of the view") << before + "foo+" + after << -1 << "foo" << 83 << "foo";
        // The two sums take 80 + 121 = 201 characters, which puts "$" at 201 and the caret after
        // it at 202. Starting with the caret at 0 keeps that symbol outside the view on the right.
        QTest::newRow("symbol right of the view") << before + after + "$" << 0 << "$" << 202 << "$";
        // The '2' is at 80 and the parenthesis at 81. Nothing is selected, so the character right
        // after the caret is the one that has to be seen.
        QTest::newRow("caret left of the view") << before + "2(3)+" + after << -1 << "" << 81 << "(";
        // The '+' is at 81, four blanks follow and the '*' is at 86, so the range ends at 87. Both
        // signs must be in view together, not just the one beside the caret.
        QTest::newRow("signs apart") << before + "2+    *3+" + after << -1 << "+    *" << 87 << "+    *";
    }

    void hintRangeIsInView() {
        QFETCH(QString, expression);
        QFETCH(int, caretBefore);
        QFETCH(QString, selected);
        QFETCH(int, caret);
        QFETCH(QString, visible);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QLineEdit& box = ui.expressionBox();
        box.setText(expression);
        if (caretBefore >= 0) box.setCursorPosition(caretBefore);
        // Paints once so that the view really stands at the starting caret; the hint then has to
        // scroll from there.
        box.grab();
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.selectedText(), selected);
        QCOMPARE(box.cursorPosition(), caret);  // the caret stays at the end of the range
        // selectionStart() is -1 when nothing is selected, so the caret serves as the start in
        // that case.
        const int start = selected.isEmpty() ? caret : box.selectionStart();
        QCOMPARE(VisibleRange(box, start, start + visible.size()), visible);
    }

    // When the range cannot fit, its end wins: the caret stays at the end, and the view holds
    // characters of the range alone, with nothing of "1+" or "+1" beside them.
    void hintRangeWiderThanTheBoxFillsIt() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QLineEdit& box = ui.expressionBox();
        const QString name = QString(300, QLatin1Char('x'));
        box.setText(QStringLiteral("1+") + name + QStringLiteral("+1"));
        box.setCursorPosition(0);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.selectedText(), name);
        const QString shown = VisibleRange(box, 0, box.text().size());
        // The name is all 'x', so a '+' or '1' in view from either side would make contains()
        // fail. The check for empty is needed because a string contains the empty string.
        QVERIFY2(!shown.isEmpty() && name.contains(shown), qPrintable(shown));
        QCOMPARE(VisibleRange(box, box.cursorPosition() - 1, box.cursorPosition()), QStringLiteral("x"));
    }

    void escapeEmptiesTheExpressionFromEveryControl_data() { Controls(); }

    void escapeEmptiesTheExpressionFromEveryControl() {
        QFETCH(QString, control);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ui.expressionBox().setText(QStringLiteral("2+2"));
        ui.resultBox().setText(QStringLiteral("4"));
        QWidget& focused = ui.control(control);
        focused.setFocus();
        QTest::keyClick(&focused, Qt::Key_Escape);
        QCOMPARE(ui.expressionBox().text(), QString());
        // Escape clears the expression alone; a result the user may still want stays.
        QCOMPARE(ui.resultBox().text(), QStringLiteral("4"));
        QVERIFY(ui.dialog.isVisible());
        QVERIFY(!QFile::exists(StateFile()));  // the window did not close
    }

    // The main Return and the keypad's Enter are different key codes in Qt, so a handler that
    // knows just one of them would pass half of these rows.
    void enterRunsResultFromEitherBox_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("expression box, Return") << "expressionBox" << int(Qt::Key_Return);
        QTest::newRow("expression box, keypad Enter") << "expressionBox" << int(Qt::Key_Enter);
        QTest::newRow("result box, Return") << "resultBox" << int(Qt::Key_Return);
        QTest::newRow("result box, keypad Enter") << "resultBox" << int(Qt::Key_Enter);
    }

    void enterRunsResultFromEitherBox() {
        QFETCH(QString, control);
        QFETCH(int, key);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ui.expressionBox().setText(QStringLiteral("6*7"));
        QWidget& focused = ui.control(control);
        focused.setFocus();
        QTest::keyClick(&focused, Qt::Key(key));
        QCOMPARE(ui.resultBox().text(), QStringLiteral("42"));
        // Enter in a dialog can also accept and close it, so the window must still be there after
        // computing.
        QVERIFY(ui.dialog.isVisible());
    }

    void f1OpensTheHelpPageFromEveryControl_data() { Controls(); }

    void f1OpensTheHelpPageFromEveryControl() {
        QFETCH(QString, control);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QWidget& focused = ui.control(control);
        focused.setFocus();
        QTest::keyClick(&focused, Qt::Key_F1);
        // Runs the menu's command right after the key, so that opened holds both addresses in
        // order: first the one from F1, then the one from the menu.
        ui.dialog.logic().OnCommand(kHelpTopicsCommand);
        QCOMPARE(ui.services.opened.size(), std::size_t{2});
        QCOMPARE(ui.services.opened[0], ui.services.opened[1]);  // F1 does what "Help Topics" does
        QVERIFY(ui.services.boxes.isEmpty());
    }

    void f1WithoutAHandlerNamesTheHelpPageInABox() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // The service now reports that no program took the address. The attempt is still recorded
        // in opened, which is where the test gets the address the box must name.
        ui.services.handlerFound = false;
        QTest::keyClick(&ui.expressionBox(), Qt::Key_F1);
        QCOMPARE(ui.services.opened.size(), std::size_t{1});
        const QUrl help = ui.services.opened[0];
        // A file by its path, as a browser's address bar takes it.
        const QString address = help.isLocalFile() ? help.toLocalFile() : help.toString();
        QVERIFY(!address.isEmpty());
        QCOMPARE(ui.services.boxes,
                 QStringList{QStringLiteral("Orvel|No program could open the help page. Open it in a web browser:\n") +
                             address});
        QCOMPARE(ui.services.boxOwners, std::vector<QWidget*>{&ui.dialog});
    }

    // Which half runs depends on how the program was built: a help page setting must be opened
    // with "?from=Orvel" added to it, while an empty setting must lead to a local file that can be
    // read and covers the listed topics.
    void helpPageIsTheSettingOrTheShippedPage() {
        DialogUnderTest ui(StateFile());
        ui.dialog.logic().OnCommand(kHelpTopicsCommand);
        QCOMPARE(ui.services.opened.size(), std::size_t{1});
        const QUrl help = ui.services.opened[0];
        if (kHelpPageSetting[0] != '\0') {
            QCOMPARE(help, QUrl(QString::fromUtf8(kHelpPageSetting) + QStringLiteral("?from=Orvel")));
            // With a setting there is no local file to examine, so the rest does not apply.
            return;
        }
        QVERIFY(help.isLocalFile());
        QFile page(help.toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (const char* topic : {"Expressions", "Operators", "Functions", "Constants", "Options", "Hints"}) {
            QVERIFY2(html.contains(QString::fromLatin1(topic)), topic);
        }
    }

    void expressionBoxLowersTypedAndPastedLetters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed") << "SIN(PI)+E" << "" << "sin(pi)+e";
        QTest::newRow("pasted") << "" << "LOG10(100)*Abs(-2)" << "log10(100)*abs(-2)";
        // The paste goes in at the caret, after the typed part. The digit in the name stays as it
        // is while its letters are lowered.
        QTest::newRow("typed then pasted") << "2*" << "SQRT2" << "2*sqrt2";
        // Lowering goes letter by letter: the last capital sigma becomes the ordinary small one,
        // not the form Greek uses at the end of a word.
        QTest::newRow("beyond ascii") << QStringLiteral("ÄÖ") << QStringLiteral("ÉΣ") << QStringLiteral("äöéσ");
        // Typed signs become the engine's; a typed blank stays where it is typed.
        QTest::newRow("typed signs and blanks") << QStringLiteral("2×3−1 ") << "" << "2*3-1 ";
        // In a paste the leading blank and the line break at the end go, the no-break space
        // becomes a plain blank, and the minus sign becomes '-'. Compare the row above, where a
        // blank typed at the end is kept.
        QTest::newRow("pasted into typed") << "2*" << QStringLiteral(" (1\u00a0000−1)\r\n") << "2*(1 000-1)";
        // What East Asian and Arabic keyboards type for digits and signs.
        QTest::newRow("typed full-width") << QStringLiteral("\uff11\uff12\uff0b\uff13") << "" << "12+3";
        // U+066B is the Arabic decimal separator, so it must become the point in 3.5.
        QTest::newRow("typed Arabic-Indic") << QStringLiteral("\u0661\u0662+\u0663\u066b\u0665") << "" << "12+3.5";
    }

    void expressionBoxLowersTypedAndPastedLetters() {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // One key a character, as a keyboard layout with these signs types them.
        for (const QChar typedCharacter : typed) {
            // The key code says nothing here and the character travels as the event's text, which
            // lets the test type signs that have no key code of their own. The loop sends one
            // UTF-16 unit at a time, so the typed column can't hold surrogate pairs.
            QTest::sendKeyEvent(QTest::Click, &ui.expressionBox(), Qt::Key_unknown, QString(typedCharacter), Qt::NoModifier);
        }
        // Rows without pasted text still press the paste key, with an empty clipboard. That must
        // change nothing, not even a blank typed at the end.
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(&ui.expressionBox(), QKeySequence::Paste);
        QCOMPARE(ui.expressionBox().text(), shown);
        QCOMPARE(ui.expressionBox().cursorPosition(), shown.size());
    }

    // Through the real clipboard, as a user pastes with Ctrl+V.
    void pastedTextComputesAsItReads_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        const auto bound = static_cast<qsizetype>(kExpressionBoxCapacity);
        const QString sum = SumOf(bound);
        // The expected value is the formula given at SumOf and holds for an even bound. A paste
        // that lost as little as one "+1" would compute to a smaller number.
        QTest::newRow("as long as the box takes") << sum << sum << QString::number(11 + (bound - 2) / 2);
        QTest::newRow("trailing line break") << "6*7\n" << "6*7" << "42";
        // The blank that replaces the no-break space groups digits: "2 000*3" is read as 2000
        // times 3.
        QTest::newRow("no-break space") << QStringLiteral("2\u00a0000*3") << "2 000*3" << "6000";
        QTest::newRow("narrow no-break space") << QStringLiteral("2\u202f000*3") << "2 000*3" << "6000";
        QTest::newRow("minus sign") << QStringLiteral("\u22125+3") << "-5+3" << "-2";
        QTest::newRow("times sign") << QStringLiteral("2\u00d73") << "2*3" << "6";
        QTest::newRow("division sign") << QStringLiteral("6\u00f72") << "6/2" << "3";
        QTest::newRow("full-width") << QStringLiteral("\uff11\uff12\uff0b\uff13") << "12+3" << "15";
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662+\u0663") << "12+3" << "15";
    }

    void pastedTextComputesAsItReads() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(&ui.expressionBox(), QKeySequence::Paste);
        // Checks the box before Enter, so that a wrong conversion shows up here and not merely as
        // a wrong result.
        QCOMPARE(ui.expressionBox().text(), kept);
        QTest::keyClick(&ui.expressionBox(), Qt::Key_Return);
        QCOMPARE(ui.resultBox().text(), shown);
    }

    // The box's context menu pastes by the same rule as Ctrl+V.
    void contextMenuPasteKeepsTheTextAsItReads() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QApplication::clipboard()->setText(QStringLiteral(" 2\u00a0000\u00d73\u22121\n"));
        // A timer fires only while an event loop runs, so this one is set before the event is sent
        // and does its work while the menu is open inside sendEvent. If no menu is up it returns,
        // the box stays empty, and the comparison at the end fails.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            // Qt's standard menu writes the shortcut after a tab in the item's text. Looking for
            // that or for the object name keeps the test independent of the caption's language.
            const QString keys = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            for (QAction* item : menu->actions()) {
                if (item->text().endsWith(keys) || item->objectName() == QStringLiteral("edit-paste")) item->trigger();
            }
            // Triggering an action from code does not close the menu, so it is closed here; while
            // it stays open the test can't go on.
            menu->close();
        });
        QContextMenuEvent atBox(QContextMenuEvent::Keyboard, QPoint(2, 2), ui.expressionBox().mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&ui.expressionBox(), &atBox);
        QCOMPARE(ui.expressionBox().text(), QStringLiteral("2 000*3-1"));
    }

    // Up to its bound the box takes a paste whole, beside what it keeps of its text, and computes
    // it; past it the paste is refused whole: the box and the clipboard stay as they were, the
    // result box says so and the beep sounds.
    void pasteBeyondTheBoxesBoundIsRefusedWhole_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selected");  // the first characters of before
        QTest::addColumn<qsizetype>("pasted");
        QTest::addColumn<bool>("taken");
        const auto bound = static_cast<qsizetype>(kExpressionBoxCapacity);
        QTest::newRow("fills the box") << "" << 0 << bound << true;
        QTest::newRow("one past the bound") << "" << 0 << bound + 1 << false;
        // The three selected characters make room, so what counts is the text that would remain
        // plus the paste: 0 + bound, which just fits.
        QTest::newRow("replaces the selection") << "1+2" << 3 << bound << true;
        // Nothing is selected, so two characters stay: 2 + (bound - 1) is one past the bound,
        // although the paste alone would fit.
        QTest::newRow("beside kept text") << "1+" << 0 << bound - 1 << false;
    }

    void pasteBeyondTheBoxesBoundIsRefusedWhole() {
        QFETCH(QString, before);
        QFETCH(int, selected);
        QFETCH(qsizetype, pasted);
        QFETCH(bool, taken);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ui.expressionBox().setText(before);
        ui.expressionBox().setSelection(0, selected);
        const QString sum = SumOf(pasted);
        QApplication::clipboard()->setText(sum);
        QTest::keySequence(&ui.expressionBox(), QKeySequence::Paste);
        // Checked for both outcomes: neither a paste that is taken nor one that is refused may
        // alter the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), sum);
        if (!taken) {
            QCOMPARE(ui.expressionBox().text(), before);
            QCOMPARE(ui.resultBox().text(), QStringLiteral("Too long to paste"));
            QCOMPARE(ui.services.beeps, 1);
            return;
        }
        QCOMPARE(ui.expressionBox().text(), sum);
        QTest::keyClick(&ui.expressionBox(), Qt::Key_Return);
        // Computing the whole sum shows that the text arrived complete and that a box filled to
        // its bound can still be evaluated.
        QCOMPARE(ui.resultBox().text(), QString::number(11 + (pasted - 2) / 2));
        QCOMPARE(ui.services.beeps, 0);
    }

    // A drop or a middle click inserts text without the paste's own check; the box refuses one past
    // its bound all the same, and says so.
    void insertBeyondTheBoxesBoundIsRefusedWhole() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ui.expressionBox().setText(QStringLiteral("1+2"));
        // Three characters are there already and bound - 2 come in, so the total is one past the
        // bound. The box must refuse the whole insertion and not cut it to fit.
        ui.expressionBox().insert(SumOf(static_cast<qsizetype>(kExpressionBoxCapacity) - 2));
        QCOMPARE(ui.expressionBox().text(), QStringLiteral("1+2"));
        QCOMPARE(ui.resultBox().text(), QStringLiteral("Too long to paste"));
        QCOMPARE(ui.services.beeps, 1);
    }

    // A hint's selection at the far end of the fullest box is drawn selected, in a small font and
    // up to the largest the font dialog lists.
    void selectionAtTheBoundIsDrawnSelected_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("9 points") << 9;
        QTest::newRow("48 points") << 48;
        QTest::newRow("72 points") << 72;
    }

    void selectionAtTheBoundIsDrawnSelected() {
        QFETCH(int, points);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(points);
        ui.services.fontChoice = font;
        ui.ChooseFromMenu(QStringLiteral("Font..."));
        // Puts the focus back after the menu and the font choice, since the Active colours read
        // below are those of a focused box in the active window.
        ui.expressionBox().setFocus();
        const QString unknown = QStringLiteral("+xyz");
        // The sum is shortened by the four characters of "+xyz", so the text fills the box exactly
        // and the unknown name lies at its very end.
        QApplication::clipboard()->setText(SumOf(static_cast<qsizetype>(kExpressionBoxCapacity) - unknown.size()) + unknown);
        QTest::keySequence(&ui.expressionBox(), QKeySequence::Paste);
        QTest::keyClick(&ui.expressionBox(), Qt::Key_Return);
        QCOMPARE(ui.resultBox().text(), QStringLiteral("Unknown constant"));
        QCOMPARE(ui.expressionBox().selectedText(), QStringLiteral("xyz"));
        const QImage box = ui.expressionBox().grab().toImage();
        const QRgb highlight = ui.expressionBox().palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int highlighted = 0;
        for (int y = 0; y < box.height(); ++y) {
            // Counts only pixels of exactly the highlight colour; the strokes of the letters and
            // their smoothed edges have other colours and are left out.
            for (int x = 0; x < box.width(); ++x) highlighted += box.pixel(x, y) == highlight ? 1 : 0;
        }
        // At least a third of what the three letters take.
        QVERIFY2(highlighted * 3 >= QFontMetrics(ui.expressionBox().font()).horizontalAdvance(QStringLiteral("xyz")) *
                                        QFontMetrics(ui.expressionBox().font()).height() / 3,
                 qPrintable(QString::number(highlighted)));
    }

    // Lowering letters belongs to the expression box alone.
    void resultBoxKeepsCapitals() {
        DialogUnderTest ui(StateFile());
        QTest::keyClicks(&ui.resultBox(), QStringLiteral("ABC"));
        QCOMPARE(ui.resultBox().text(), QStringLiteral("ABC"));
    }

    void megabytesPastedStayUsable() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // Fills the box to its bound with one huge name and an open parenthesis. Both are
        // mistakes, and the unknown name is the one that must be reported, with a single beep.
        QApplication::clipboard()->setText(QString(static_cast<qsizetype>(kExpressionBoxCapacity) - 3, QLatin1Char('A')) +
                                           QStringLiteral("+(1"));
        QTest::keySequence(&ui.expressionBox(), QKeySequence::Paste);
        QVERIFY(!ui.expressionBox().text().isEmpty());
        QTest::keyClick(&ui.expressionBox(), Qt::Key_Return);
        QCOMPARE(ui.resultBox().text(), QStringLiteral("Unknown constant"));
        QCOMPARE(ui.services.beeps, 1);
    }

    void toggleTwiceRestoresZOrderAndPin() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        const QRect frame = ui.dialog.frameGeometry();
        const QImage onTop = IconImage(LoadIcon(kOnTopIcon));
        const QImage notOnTop = IconImage(LoadIcon(kNotOnTopIcon));
        // If the icons failed to load or looked the same, the icon comparisons below would pass
        // without proving anything.
        QVERIFY(!onTop.isNull() && onTop != notOnTop);
        QCOMPARE(IconImage(ui.topToggle().icon()), onTop);
        QVERIFY(ui.topToggle().isChecked());

        // The window starts on top, so the first click takes it off and the second puts it back.
        // In each pass the two direct calls after the click cancel out, which leaves the state the
        // click made for the checks that follow.
        for (const bool expectOnTop : {false, true}) {
            QTest::mouseClick(&ui.topToggle(), Qt::LeftButton);
            QCOMPARE(ui.dialog.logic().windowState().onTop, expectOnTop);
            QCOMPARE(ui.topToggle().isChecked(), expectOnTop);
            ui.dialog.logic().OnTopToggle();  // not through a click: the checked state still follows
            QCOMPARE(ui.topToggle().isChecked(), !expectOnTop);
            ui.dialog.logic().OnTopToggle();
            QCOMPARE(ui.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), expectOnTop);
            // The widget and its native window keep separate flags, so both are checked; the
            // native one decides how the window is really stacked.
            QCOMPARE(ui.dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expectOnTop);
            QCOMPARE(IconImage(ui.topToggle().icon()), expectOnTop ? onTop : notOnTop);
            // Qt hides a widget when its window flags are set. The window must therefore be shown
            // again, at the same place and size, and with the focus in the expression box and not
            // on the clicked button.
            QVERIFY(ui.dialog.isVisible());
            QCOMPARE(ui.dialog.frameGeometry(), frame);
            QCOMPARE(QApplication::focusWidget(), &ui.expressionBox());
        }
    }

    void upAndDownInTheExpressionBoxRecall() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QLineEdit& box = ui.expressionBox();
        for (const char* text : {"1+1", "2+2"}) {
            box.setText(QString::fromLatin1(text));
            QTest::keyClick(&box, Qt::Key_Return);
        }
        // A draft that was never entered. It is not part of the history, but Down past the newest
        // entry must bring it back.
        box.setText(QStringLiteral("3*"));
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.text(), QStringLiteral("2+2"));
        QCOMPARE(box.cursorPosition(), 3);
        QTest::keyClick(&box, Qt::Key_Up, Qt::KeypadModifier);  // the keypad's 8 as an arrow
        QCOMPARE(box.text(), QStringLiteral("1+1"));
        QTest::keyClick(&box, Qt::Key_Down, Qt::ShiftModifier);  // another key: the box's own
        QCOMPARE(box.text(), QStringLiteral("1+1"));
        QTest::keyClick(&ui.resultBox(), Qt::Key_Down);  // only the expression box recalls
        QCOMPARE(box.text(), QStringLiteral("1+1"));
        // The recall stands at "1+1": the first Down goes to "2+2", the second leaves the history
        // and returns the draft.
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.text(), QStringLiteral("3*"));
        QTest::keyClick(&box, Qt::Key_Up);
        QTest::keyClick(&ui.resultButton(), Qt::Key_Escape);  // Escape from any control ends the recall
        QCOMPARE(box.text(), QString());
        // Had the recall survived Escape, Down would bring "3*" back into the emptied box.
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.text(), QString());
    }

    void boxesAndWindowFitTheChosenFont_data() {
        QTest::addColumn<int>("points");
        for (int points : {8, 12, 28, 48}) QTest::addRow("%d points", points) << points;
    }

    void boxesAndWindowFitTheChosenFont() {
        QFETCH(int, points);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // These measures of the form before the font changes are what the later checks compare
        // with: growth is measured against them, while the gap, the margin and the corner must
        // come out unchanged.
        const QSize form = ui.dialog.size();
        const QRect resultBox = ui.resultBox().geometry();
        const QPoint corner = ui.dialog.frameGeometry().topLeft();
        const int buttonGap = ui.resultButton().x() - resultBox.right();
        const int buttonMargin = form.width() - ui.resultButton().x();
        const QFont firstFont = ui.expressionBox().font();
        QFont font = firstFont;
        font.setPointSize(points);
        // This is the font the menu's "Font..." command will get as the user's choice.
        ui.services.fontChoice = font;
        ui.ChooseFromMenu(QStringLiteral("Font..."));
        for (const QLineEdit* box : {&ui.expressionBox(), &ui.resultBox()}) {
            // The sizes are compared in pixels, with QFontInfo giving the size the system really
            // uses for the requested points.
            QCOMPARE(box->font().pixelSize(), QFontInfo(font).pixelSize());
            QVERIFY2(box->height() >= box->sizeHint().height(), qPrintable(box->objectName()));
            QVERIFY(ui.dialog.rect().contains(box->geometry()));
        }
        // The rows keep apart, each button as tall as its box; the window grows right and down.
        QVERIFY(ui.resultBox().y() > ui.expressionBox().geometry().bottom());
        QCOMPARE(ui.resultButton().height(), ui.resultBox().height());
        QCOMPARE(ui.menuButton().geometry().bottom(), ui.resultBox().geometry().bottom());
        // The window grows by just as much as the result box's lower edge moves down, so the
        // margin below the last row stays the same.
        QCOMPARE(ui.dialog.height() - form.height(), ui.resultBox().geometry().bottom() - resultBox.bottom());
        QVERIFY(ui.dialog.height() >= form.height());
        // Small fonts may fit the form as it is, so growth is demanded only from 28 points on; at
        // 8 and 12 points it is enough that the window does not shrink.
        if (points >= 28) QVERIFY(ui.dialog.height() > form.height());
        // Every hint shows whole; the result box widens for it and the form stays aligned.
        QCOMPARE(HintsCut(ui), QStringList());
        // All the extra width goes to the result box; the button beside it moves right without
        // getting wider, as the gap and margin checks below confirm.
        QCOMPARE(ui.dialog.width() - form.width(), ui.resultBox().width() - resultBox.width());
        QVERIFY(ui.dialog.width() >= form.width());
        if (points >= 28) QVERIFY(ui.dialog.width() > form.width());
        QCOMPARE(ui.expressionBox().geometry().right(), ui.resultButton().geometry().right());
        QCOMPARE(ui.resultButton().x() - ui.resultBox().geometry().right(), buttonGap);
        QCOMPARE(ui.dialog.width() - ui.resultButton().x(), buttonMargin);
        QCOMPARE(ui.dialog.frameGeometry().topLeft(), corner);
        // The first font again brings the window back to the form.
        ui.services.fontChoice = firstFont;
        ui.ChooseFromMenu(QStringLiteral("Font..."));
        // An exact return means that sizes must be worked out from the original form and not from
        // the current window, or repeated font changes would add up.
        QCOMPARE(ui.dialog.size(), form);
        QCOMPARE(ui.resultBox().geometry(), resultBox);
    }

    void formTextsTabOrderAndWindowKind() {
        DialogUnderTest ui(StateFile());
        QCOMPARE(ui.dialog.windowTitle(), QStringLiteral("Orvel"));
        QCOMPARE(ui.resultButton().text(), QStringLiteral("Result"));
        QVERIFY(ui.resultButton().isDefault());
        // Alt+M opens the menu; the platform's style underlines the M.
        QCOMPARE(ui.menuButton().text(), QStringLiteral("&Menu"));
        QCOMPARE(ui.topToggle().toolTip(), QStringLiteral("Top / No-top toggle"));
        QCOMPARE(ui.resultButton().toolTip(), QStringLiteral("Result (Enter)"));
        QVERIFY(!ui.resultBox().isReadOnly());

        QStringList chain{ui.expressionBox().objectName()};
        // The focus chain is a ring that also holds widgets Tab does not stop at, such as the
        // dialog itself. The walk ends when it is back at the first box, and the filter keeps the
        // widgets that accept Tab.
        for (QWidget* next = ui.expressionBox().nextInFocusChain(); next != &ui.expressionBox();
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus) chain << next->objectName();
        }
        QCOMPARE(chain, (QStringList{"expressionBox", "resultBox", "resultButton", "topToggle", "menuButton"}));

        const Qt::WindowFlags flags = ui.dialog.windowFlags();
        // The window type is a value spread over several bits and not a single flag, so it is
        // masked out and compared whole; testFlag could also match other types that share those
        // bits.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);  // its own taskbar entry
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!ui.dialog.windowIcon().isNull());
    }

    void controlsTellScreenReadersWhatTheyAre() {
        DialogUnderTest ui(StateFile());
        // Texts a screen reader gets for each control. The descriptions of the Result button and
        // the toggle equal their tooltips, so a change to either has to be made in both tests.
        const struct {
            const char* control;
            QAccessible::Role role;
            const char* name;
            const char* description;
        } controls[] = {{"expressionBox", QAccessible::EditableText, "Expression", ""},
                        {"resultBox", QAccessible::EditableText, "Result", ""},
                        {"resultButton", QAccessible::Button, "Result", "Result (Enter)"},
                        {"topToggle", QAccessible::CheckBox, "Always on top", "Top / No-top toggle"},
                        {"menuButton", QAccessible::Button, "Menu", "Options"}};
        for (const auto& control : controls) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(&ui.control(QString::fromLatin1(control.control)));
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), control.role);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(control.name));
            QCOMPARE(accessible->text(QAccessible::Description), QString::fromLatin1(control.description));
        }
        // The toggle reports itself as a check box, so it must also offer a checked state, which
        // is on at the start like the window's on-top state.
        QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(&ui.topToggle());
        QVERIFY(toggle->state().checkable);
        QVERIFY(toggle->state().checked);
        // What a screen reader offers: pressing and toggling, each the same as a click.
        bool expectOnTop = true;
        for (const QString& action : {QAccessibleActionInterface::pressAction(),
                                      QAccessibleActionInterface::toggleAction()}) {
            expectOnTop = !expectOnTop;
            toggle->actionInterface()->doAction(action);
            // Waits with the event loop running, because an action may take effect only after
            // doAction has returned.
            QTRY_COMPARE(ui.dialog.logic().windowState().onTop, expectOnTop);
            // The state is read again from the same interface, so it must follow the window and
            // not keep an old answer.
            QCOMPARE(toggle->state().checked, expectOnTop);
            QCOMPARE(ui.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), expectOnTop);
        }
    }

private:
    // The characters from..to of box that lie wholly in its visible part once it has painted.
    static QString VisibleRange(QLineEdit& box, int from, int to) {
        box.grab();  // a line edit scrolls when it paints
        const QString text = box.text();
        const QFontMetrics metrics(box.font());
        // The box does not tell where it has scrolled to, but it does give the caret's rectangle.
        // That one known point anchors the positions of the other characters.
        const int caretX = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const auto xOf = [&](int position) {
            // The distance between two positions is the difference between the widths of the text
            // before them. With digits 10 pixels wide and the caret at position 5 and x = 60,
            // position 2 lies at 60 + 20 - 50 = 30.
            return caretX + metrics.horizontalAdvance(text.left(position)) -
                   metrics.horizontalAdvance(text.left(box.cursorPosition()));
        };
        const QRect view = box.contentsRect();
        QString visible;
        for (int i = from; i < to; ++i) {
            // A character counts if both its left edge and the left edge of the next one lie
            // inside the view; one cut at a border is left out. The caller must keep the range
            // within the text, since text[i] is read without a check of its own.
            if (xOf(i) >= view.left() && xOf(i + 1) <= view.right()) visible += text[i];
        }
        return visible;
    }

    // Rows shared by the tests that press a key on each control. The names are the ones
    // ui.control() looks up, and the tab order test expects the same five, so a new control
    // belongs in both lists. As it is not among the private slots, Qt Test does not run it as a
    // test.
    static void Controls() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"expressionBox", "resultBox", "resultButton", "topToggle", "menuButton"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
};

}  // namespace orvel

// Makes the main function with a QApplication, which widgets need. The class is declared in a
// source file and not in a header, so the moc output for Q_OBJECT has to be included below it.
QTEST_MAIN(orvel::OrvelDlgTest)
#include "orvel_dlg_test.moc"
