// The options menu: its items, the radio marks, recalculation, the font dialog, help and About.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>


#include "dialog_under_test.h"
#include "ui/about_dlg.h"
#include "dialog/menu_commands.h"

namespace orvel {

namespace {

// The menu as lines "label (id)", submenu items indented, "-" for a separator, "*" before a
// marked item.
QStringList Describe(const QMenu& menu, const QString& indent = QString()) {
    QStringList lines;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            lines << indent + QStringLiteral("-");
        } else if (const QMenu* submenu = item->menu()) {
            lines << indent + item->text();
            // The recursion indents each level by two more spaces. A submenu's own line has
            // neither a mark nor an id, so only items that can be chosen carry them.
            lines << Describe(*submenu, indent + QStringLiteral("  "));
        } else {
            const QString mark = item->isChecked() ? QStringLiteral("*") : QString();
            lines << indent + mark + item->text() + QStringLiteral(" (%1)").arg(item->data().toInt());
        }
    }
    return lines;
}

// The marked items, as "label (id)".
QStringList Marks(const QMenu& menu) {
    QStringList marks;
    for (const QString& line : Describe(menu)) {
        // Trimming first makes marks inside submenus count too; mid(1) then drops the star.
        if (line.trimmed().startsWith(QLatin1Char('*'))) marks << line.trimmed().mid(1);
    }
    return marks;
}

}  // namespace

// Every test makes its own window. The recorded services stand between the window and the
// platform: they answer the menu and the font dialog with a preset choice and keep what was asked
// of them, such as the points where menus opened.
class OptionsMenuTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void itemsIdsAndGroups() {
        DialogUnderTest ui(StateFile());
        // The stars are the choices of a window with no state file yet. The ids are not numbered
        // straight through, as 49 is left out between Exponent and Engineering, so they cannot be
        // worked out from an item's position.
        const QStringList expected{
            "Round", "  *Auto (29)", "  -", "  0 (30)", "  1 (31)", "  2 (32)", "  3 (33)", "  4 (34)", "  5 (35)",
            "  6 (36)", "  7 (37)", "  8 (38)", "  9 (39)",
            "Angles", "  Degrees (40)", "  *Radians (41)",
            "Format", "  *Decimal (45)", "  Octal (46)", "  Hex (47)", "  Exponent (48)", "  Engineering (50)",
            "Group digits (24)", "Font... (20)", "-", "Copy result\tCtrl+Shift+C (27)", "-", "Clear history (25)",
            "*Keep history (26)", "-", "Help Topics (21)", "About... (22)"};
        QCOMPARE(Describe(ui.dialog.optionsMenu()), expected);
    }

    void menuOpensBelowTheMenuButton() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QTest::mouseClick(&ui.menuButton(), Qt::LeftButton);
        QCOMPARE(ui.services.menuPoints.size(), std::size_t{1});
        const QRect button(ui.menuButton().mapToGlobal(QPoint(0, 0)), ui.menuButton().size());
        // QRect's bottom is the last row inside the button, so the menu starts one further down: a
        // button at y 100 with height 24 has its bottom at 123 and the menu at 124.
        QCOMPARE(ui.services.menuPoints[0], button.bottomLeft() + QPoint(0, 1));
        QCOMPARE(ui.resultBox().text(), QString());  // closed without a choice: nothing happens
    }

    void altMOpensTheMenuFromAnyControl() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // The button shows itself pressed for a moment first, as the platform does for a mnemonic.
        QTest::keyClick(&ui.expressionBox(), Qt::Key_M, Qt::AltModifier);
        // The menu opens only after the button's short press, so the count is polled while events
        // run; a plain compare would still see 0.
        QTRY_COMPARE(ui.services.menuPoints.size(), std::size_t{1});
        ui.resultBox().setFocus();
        QTest::keyClick(&ui.resultBox(), Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(ui.services.menuPoints.size(), std::size_t{2});
    }

    void typingGoesOnInTheExpressionBoxAfterEveryItem_data() {
        QTest::addColumn<QString>("item");  // "" closes the menu without a choice
        for (const char* item : {"", "2", "Degrees", "Hex", "Font...", "Clear history", "Keep history", "Help Topics",
                                 "About..."}) {
            // The empty label needs a row name of its own, since it would leave the row unnamed in
            // the test's output.
            QTest::newRow(*item ? item : "none") << QString::fromUtf8(item);
        }
    }

    void typingGoesOnInTheExpressionBoxAfterEveryItem() {
        QFETCH(QString, item);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QTest::keyClicks(&ui.expressionBox(), QStringLiteral("1+2"));
        // Set before the choice because the About box runs its own event loop and ChooseFromMenu
        // returns only once it is closed. For the other items the cast gives null and the timer
        // does nothing.
        QTimer::singleShot(0, [] {
            if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) about->accept();
        });
        ui.ChooseFromMenu(item);  // a click on Menu
        // Where typing goes while the window has the keyboard: a box closed over it leaves the
        // offscreen platform without an active window.
        QCOMPARE(ui.dialog.focusWidget(), &ui.expressionBox());
        // Also shows that the caret and selection survived: with the text selected on the focus's
        // return, typing would leave only *3.
        QTest::keyClicks(ui.dialog.focusWidget(), QStringLiteral("*3"));
        QCOMPARE(ui.expressionBox().text(), QStringLiteral("1+2*3"));
    }

    void theFocusGoesBackToAButtonItWasOn() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ui.topToggle().setFocus();
        ui.ChooseFromMenu(QStringLiteral("Clear history"));
        QCOMPARE(ui.dialog.focusWidget(), &ui.topToggle());
        // Space on the focused Menu button: the focus stays there.
        ui.menuButton().setFocus();
        QTest::keyClick(&ui.menuButton(), Qt::Key_Space);
        // One opening comes from ChooseFromMenu above and one from Space, which chose nothing
        // because the preset choice had been cleared.
        QCOMPARE(ui.services.menuPoints.size(), std::size_t{2});
        QCOMPARE(ui.dialog.focusWidget(), &ui.menuButton());
    }

    void optionItemsSetMarkAndRecompute_data() {
        QTest::addColumn<QString>("before");  // chosen first, so that the mark has to move; "": none
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        // -1 is Auto. In numberFormat below, 0 is Decimal and 2 is Hex.
        QTest::addColumn<int>("roundingDigits");
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<int>("numberFormat");
        QTest::addColumn<QStringList>("marks");

        // The Qt menu's side: the marks in its radio groups and the recomputation; every option's
        // rules are the window logic's tests.
        QTest::newRow("Round 2") << "" << "2" << "10/3" << "3.33" << 2 << false << 0
                                 << QStringList{"2 (32)", "Radians (41)", "Decimal (45)", "Keep history (26)"};
        // The sine of 30 radians; had Degrees stayed in force, the result would be 0.5. The mark
        // has to leave Radians and come back.
        QTest::newRow("Radians after Degrees") << "Degrees" << "Radians" << "sin(30)" << "-0.988031624093" << -1
                                               << false << 0 << QStringList{"Auto (29)", "Radians (41)", "Decimal (45)", "Keep history (26)"};
        // The fraction is cut off, not rounded: 255.9 gives 0xff, where rounding would give 0x100.
        QTest::newRow("Hex") << "" << "Hex" << "255.9" << "0xff" << -1 << false << 2
                             << QStringList{"Auto (29)", "Radians (41)", "Hex (47)", "Keep history (26)"};
    }

    void optionItemsSetMarkAndRecompute() {
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        QFETCH(int, roundingDigits);
        QFETCH(bool, degrees);
        QFETCH(int, numberFormat);
        QFETCH(QStringList, marks);

        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // Only sets the text and never presses Enter, so a result can come only from the menu
        // choice.
        ui.expressionBox().setText(expression);
        if (!before.isEmpty()) ui.ChooseFromMenu(before);
        // Empties what the first choice computed, so that the text compared below must come from
        // the command itself.
        ui.resultBox().clear();
        ui.ChooseFromMenu(command);

        QCOMPARE(ui.dialog.logic().settings().roundingDigits, roundingDigits);
        QCOMPARE(ui.dialog.logic().settings().degrees, degrees);
        QCOMPARE(ui.dialog.logic().settings().numberFormat, numberFormat);
        // The whole list is compared, so a mark left behind on the former item of a group fails as
        // well as a missing one.
        QCOMPARE(Marks(ui.dialog.optionsMenu()), marks);
        QCOMPARE(ui.resultBox().text(), shown);  // without pressing Result
        QCOMPARE(QApplication::focusWidget(), &ui.expressionBox());
    }

    // Grouped on screen, plain digits on the clipboard: Ctrl+Shift+C from any control, the result
    // box's Ctrl+C and its context menu's Copy, and the menu's Copy result.
    void groupedResultCopiesAsPlainDigits() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ui.ChooseFromMenu(QStringLiteral("Group digits"));
        QCOMPARE(Marks(ui.dialog.optionsMenu()),
                 (QStringList{"Auto (29)", "Radians (41)", "Decimal (45)", "Group digits (24)", "Keep history (26)"}));
        ui.expressionBox().setText(QStringLiteral("1234567891.25"));
        QTest::keyClick(&ui.expressionBox(), Qt::Key_Return);
        // Groups of three are counted leftwards from the decimal point and the fraction stays
        // whole. The separator is U+202F, a narrow no-break space; the escape takes exactly four
        // hex digits, so the digits after it are text.
        QCOMPARE(ui.resultBox().text(), QStringLiteral("1\u202f234\u202f567\u202f891.25"));
        const QString plain = QStringLiteral("1234567891.25");
        QClipboard& clipboard = *QApplication::clipboard();

        for (QWidget* control : {static_cast<QWidget*>(&ui.expressionBox()), static_cast<QWidget*>(&ui.resultBox()),
                                 static_cast<QWidget*>(&ui.menuButton())}) {
            // A known text goes in before each copy; otherwise a key that copied nothing would
            // pass on the plain digits left by the round before.
            clipboard.setText(QStringLiteral("before"));
            control->setFocus();
            QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(clipboard.text(), plain);
        }
        QCOMPARE(ui.expressionBox().text(), plain);  // the keys typed nothing

        clipboard.setText(QStringLiteral("before"));
        // Five characters on screen are 1, the separator and 234, so four digits reach the
        // clipboard.
        ui.resultBox().setSelection(0, 5);
        QTest::keyClick(&ui.resultBox(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard.text(), QStringLiteral("1234"));

        clipboard.setText(QStringLiteral("before"));
        ui.resultBox().selectAll();
        // The context menu runs its own event loop inside sendEvent, so the timer that works it
        // must be set first. If no menu came up, the clipboard keeps "before" and the compare
        // below fails.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            const QString keys = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
            for (QAction* item : menu->actions()) {
                // Copy is found by its shortcut or its object name, not by its label, which
                // depends on the language.
                if (item->text().endsWith(keys) || item->objectName() == QStringLiteral("edit-copy")) item->trigger();
            }
            // Triggering an action from code does not close its menu, and the event loop would go
            // on waiting.
            menu->close();
        });
        QContextMenuEvent atBox(QContextMenuEvent::Keyboard, QPoint(2, 2), ui.resultBox().mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&ui.resultBox(), &atBox);
        QCOMPARE(clipboard.text(), plain);

        clipboard.setText(QStringLiteral("before"));
        // The label is matched with its tab and shortcut, which are part of the item's text.
        ui.ChooseFromMenu(QStringLiteral("Copy result\tCtrl+Shift+C"));
        QCOMPARE(clipboard.text(), plain);
    }

    void fontOkSetsBothBoxesAndTheState() {
        DialogUnderTest ui(StateFile());
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPixelSize(19);
        chosen.setBold(true);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        chosen.setStrikeOut(true);
        // The answer the recorded font dialog gives when the menu item asks for a font.
        ui.services.fontChoice = chosen;
        ui.ChooseFromMenu(QStringLiteral("Font..."));

        QCOMPARE(ui.services.fontDialogStarts.size(), std::size_t{1});
        // The dialog has to open with the font in use, not with the one about to be chosen.
        QCOMPARE(ui.services.fontDialogStarts[0].family(), QStringLiteral("Verdana"));  // the box font
        for (const QLineEdit* box : {&ui.expressionBox(), &ui.resultBox()}) {
            QCOMPARE(box->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(box->font().pixelSize(), 19);
            QVERIFY(box->font().bold() && box->font().italic());
            QVERIFY(box->font().underline() && box->font().strikeOut());
        }
        QVERIFY(ui.resultButton().font() != ui.expressionBox().font());  // the buttons keep theirs
        const FontDescription& font = ui.dialog.logic().windowState().font;
        QCOMPARE(QString::fromUtf8(font.faceName), QStringLiteral("DejaVu Serif"));
        // The stored form of the same font: 19 pixels become -19, a character height, and bold
        // becomes 700.
        QCOMPARE(font.height, -19);
        QCOMPARE(font.weight, 700);
        QCOMPARE(font.italic, 1);
        QCOMPARE(font.underline, 1);
        QCOMPARE(font.strikeOut, 1);
    }

    void helpTopicsOpensTheHelpPage() {
        DialogUnderTest ui(StateFile());
        ui.ChooseFromMenu(QStringLiteral("Help Topics"));
        QCOMPARE(ui.services.opened.size(), std::size_t{1});
        QVERIFY(!ui.services.opened[0].isEmpty());
    }

    void aboutShowsTheAboutBoxModally() {
        DialogUnderTest ui(StateFile());
        QString title;
        bool modal = false;
        // Title and modality are read while the box is open, since it is gone when ChooseFromMenu
        // returns. If it never opens, title stays empty and the compare fails.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (auto* about = qobject_cast<CAboutDlg*>(box)) {
                title = about->windowTitle();
                modal = about->isModal();
                about->accept();
            }
        });
        ui.ChooseFromMenu(QStringLiteral("About..."));
        QCOMPARE(title, QStringLiteral("About Orvel"));
        QVERIFY(modal);
        // Accepting the About box must close that box alone and leave the calculator open.
        QVERIFY(ui.dialog.isVisible());
    }

};

}  // namespace orvel

QTEST_MAIN(orvel::OptionsMenuTest)
#include "options_menu_test.moc"
