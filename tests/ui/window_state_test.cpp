// The window's state across runs in Qt: the frame, the flags, the pin, the fonts and the menu marks
// after a first start, a restart and state files of any content; every close path saves.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWindow>


#include "dialog_under_test.h"
#include "state_test_support.h"
#include "dialog/menu_commands.h"
#include "ui/icons.h"

namespace orvel {

namespace {

// A state record in file order.
QByteArray Record(std::uint8_t onTop, qint32 rounding, qint32 format, qint32 x, qint32 y, const std::string& face,
                  qint32 height, std::uint8_t italic, qint32 weight, std::uint8_t degrees) {
    // The face name goes in behind its own length in bytes, 5 for "Arial"; an empty face has
    // length 0 and nothing after it.
    const test::Bytes bytes = test::Encode({.onTop = onTop,
                                            .roundingDigits = rounding,
                                            .numberFormat = format,
                                            .left = x,
                                            .top = y,
                                            .faceName = test::Hex({static_cast<int>(face.size())}) + face,
                                            .height = height,
                                            .italic = italic,
                                            .weight = weight,
                                            .degrees = degrees});
    // The size is passed along because a record can hold zero bytes, and a QByteArray made from
    // the pointer alone would end at the first one.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// Each test opens a DialogUnderTest on StateFile(). A second one on the same path plays the
// restart, so that file and what lies beside it are all that links two runs.
class WindowStateTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void firstStartUsesTheDefaults() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QCOMPARE(ui.dialog.frameGeometry().topLeft(), CentredFrame(ui));
        QVERIFY(ui.dialog.logic().windowState().onTop);
        // The pin shows in three places: the logic's state, the window flag and the toggle's icon.
        // Each is checked, since one could change without the others.
        QVERIFY(ui.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // QIcon has no equality operator, so the icons are compared as images.
        QCOMPARE(IconImage(ui.topToggle().icon()), IconImage(LoadIcon(kOnTopIcon)));
        for (const QLineEdit* box : {&ui.expressionBox(), &ui.resultBox()}) {
            QCOMPARE(box->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(box->font().pixelSize(), 13);
        }
        const FontDescription& font = ui.dialog.logic().windowState().font;
        QCOMPARE(QString::fromUtf8(font.faceName), QStringLiteral("Verdana"));
        // The state keeps the height negative, as a Windows LOGFONT does for a character height;
        // -13 goes with the 13 pixels checked in the boxes.
        QCOMPARE(font.height, -13);
        QCOMPARE(font.weight, 0);
        QCOMPARE(ui.dialog.logic().settings().roundingDigits, -1);
        QCOMPARE(ui.dialog.logic().settings().numberFormat, 0);
        QVERIFY(!ui.dialog.logic().settings().degrees);
        // The list is compared in order, and CheckedIds follows the menu: rounding first, then the
        // angle unit, then the number format. Moving a submenu changes the lists expected here and
        // in the tests below.
        QCOMPARE(CheckedIds(ui), (QList<int>{kRoundAutoCommand, kRadiansCommand, kDecimalCommand}));
        QVERIFY(!QFile::exists(StateFile()));  // nothing is written before the window closes
    }

    void everyClosePathSaves_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("close of the widget") << "widget";
        QTest::newRow("close of the native window (the window manager's close)") << "window";
    }

    void everyClosePathSaves() {
        QFETCH(QString, path);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        // Moved away from the centred default, so that the position found after the restart can
        // have come from nowhere but the saved file.
        ui.dialog.move(120, 90);
        if (path == QLatin1String("widget")) {
            ui.dialog.close();
        } else {
            // Closes the QWindow under the widget, the way a close from the window system arrives,
            // instead of calling QWidget::close().
            ui.dialog.windowHandle()->close();
        }
        QVERIFY(!ui.dialog.isVisible());
        QVERIFY(QFile::exists(StateFile()));
        // The first dialog is closed but not yet destroyed here, so the file must be complete once
        // the close returns and must not wait for the destructor.
        DialogUnderTest restarted(StateFile());
        QCOMPARE(restarted.dialog.frameGeometry().topLeft(), QPoint(120, 90));
    }

    // The first dialog lives in its own block and is gone before the second opens. Every value
    // chosen differs from its default, or a value that was not restored would pass unnoticed.
    void restartRestoresEverythingSaved() {
        {
            DialogUnderTest ui(StateFile());
            QVERIFY(ui.shown);
            QTest::mouseClick(&ui.topToggle(), Qt::LeftButton);
            ui.ChooseFromMenu(QStringLiteral("3"));
            ui.ChooseFromMenu(QStringLiteral("Hex"));
            ui.ChooseFromMenu(QStringLiteral("Degrees"));
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPixelSize(18);
            font.setItalic(true);
            font.setBold(true);
            font.setUnderline(true);
            // Must be set before "Font..." is chosen, since that choice picks the font up from the
            // test's services.
            ui.services.fontChoice = font;
            ui.ChooseFromMenu(QStringLiteral("Font..."));
            ui.dialog.move(150, 120);
            ui.dialog.close();
        }
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QVERIFY(!ui.dialog.logic().windowState().onTop);
        QVERIFY(!ui.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(IconImage(ui.topToggle().icon()), IconImage(LoadIcon(kNotOnTopIcon)));
        QCOMPARE(ui.dialog.logic().settings().roundingDigits, 3);
        QCOMPARE(ui.dialog.logic().settings().numberFormat, 2);
        QVERIFY(ui.dialog.logic().settings().degrees);
        // 33 is the id carried by the item for 3 digits, as the rounding of 3 checked above shows;
        // Hex goes with number format 2.
        QCOMPARE(CheckedIds(ui), (QList<int>{33, kDegreesCommand, kHexCommand}));
        QCOMPARE(ui.dialog.frameGeometry().topLeft(), QPoint(150, 120));
        for (const QLineEdit* box : {&ui.expressionBox(), &ui.resultBox()}) {
            QCOMPARE(box->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(box->font().pixelSize(), 18);
            QVERIFY(box->font().italic() && box->font().bold());
            QVERIFY(!box->font().underline());  // underline is not kept
        }
    }

    // Each row gives a file's bytes, whether the defaults must replace them, and the menu marks
    // expected. A record of full length is accepted even when its numbers are odd; the empty file
    // is refused.
    void stateFilesOfAnyContent_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("defaults");  // the file was refused and the defaults apply
        QTest::addColumn<QList<int>>("marks");

        const QByteArray good = Record(0, 3, 1, 300, 250, "Arial", -15, 1, 700, 1);
        QTest::newRow("complete") << good << false << QList<int>{33, kDegreesCommand, kOctalCommand};
        QTest::newRow("empty") << QByteArray() << true
                               << QList<int>{kRoundAutoCommand, kRadiansCommand, kDecimalCommand};
        // No item stands for 57 digits or for format -4, so those two groups show no mark and
        // Radians is the sole one left. The record still counts as read, not as refused.
        QTest::newRow("values without an item") << Record(1, 57, -4, 300, 250, "Arial", -15, 0, 400, 0) << false
                                                << QList<int>{kRadiansCommand};
        // INT32_MIN has no positive counterpart in 32 bits, so code that simply negates the height
        // to get pixels would overflow on this row.
        QTest::newRow("extreme font") << Record(1, -1, 0, 300, 250, "Arial", INT32_MIN, 7, INT32_MAX, 0) << false
                                      << QList<int>{kRoundAutoCommand, kRadiansCommand, kDecimalCommand};
        // The degrees byte is 9 and Degrees is expected to be marked: a value other than 0 and 1
        // counts as set. The face name is empty as well.
        QTest::newRow("extreme numbers") << Record(1, INT32_MAX, INT32_MIN, 300, 250, "", 0, 0, INT32_MIN, 9) << false
                                         << QList<int>{kDegreesCommand};
    }

    void stateFilesOfAnyContent() {
        QFETCH(QByteArray, content);
        QFETCH(bool, defaults);
        QFETCH(QList<int>, marks);
        WriteStateFile(content);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QCOMPARE(CheckedIds(ui), marks);
        // The marks alone do not prove that the defaults apply, so a refused file is also checked
        // for the default pin and face.
        if (defaults) {
            QVERIFY(ui.dialog.logic().windowState().onTop);
            QCOMPARE(QString::fromUtf8(ui.dialog.logic().windowState().font.faceName), QStringLiteral("Verdana"));
        }
        ComputesAndCloses(ui);
        // Closing writes the state whatever was read. WriteStateFile has already made the file, so
        // this check shows that it is still there, not that its content is new.
        QVERIFY(QFile::exists(StateFile()));
    }

    void noisyOrUnusableStateFilesDoNoHarm_data() {
        QTest::addColumn<int>("seed");  // 0: the state file's path is a folder
        for (const int seed : {0, 1, 2, 3, 4, 5}) QTest::newRow(QByteArray::number(seed).constData()) << seed;
    }

    void noisyOrUnusableStateFilesDoNoHarm() {
        QFETCH(int, seed);
        // A folder at the state file's path can be neither read nor written as a file, so this row
        // covers a failing load and a failing save. That is why the test does not ask for a state
        // file at the end.
        if (seed == 0) {
            QVERIFY(QDir().mkdir(StateFile()));
        } else {
            QByteArray noise(64 * seed, '\0');
            // The noise is the same on every run, so a failure can be repeated. Each byte is 239
            // above the one before, modulo 256: seed 1 starts with 25, then 25 + 239 - 256 = 8.
            // The length grows with the seed, from 64 bytes to 320.
            for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + seed * 104729) % 256);
            WriteStateFile(noise);
        }
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        ComputesAndCloses(ui);
    }

    // The window manager's frame counts: the window shows whole, frame and all.
    void cornerJustInsideTheDesktopShowsTheWholeWindow() {
        // The stored corner lies on the desktop but too near its right and bottom edges for the
        // window to fit, so the position is corrected, not dropped as in the next test.
        WriteStateFile(Record(1, 2, 0, 1379, 1073, "Arial", -15, 0, 400, 0));
        DialogUnderTest ui(StateFile());
        const QRect desktop = ui.services.desktop;
        const QSize frame = ui.dialog.size().grownBy(ui.services.frameMargins);
        // QRect::right() is the last pixel inside, one less than left plus width, hence the + 1.
        // On a desktop from 0 to 999 a frame 300 wide must start at 999 + 1 - 300 = 700, so that
        // its last pixel is 999.
        QCOMPARE(ui.dialog.frameGeometry().topLeft(),
                 QPoint(desktop.right() + 1 - frame.width(), desktop.bottom() + 1 - frame.height()));
    }

    void positionOffTheDesktopOpensCentred() {
        // Off the desktop on both axes. Only the position is to be given up; the rounding and the
        // face from the same record must still apply.
        WriteStateFile(Record(1, 2, 0, -32000, -32000, "Arial", -15, 0, 400, 0));
        DialogUnderTest ui(StateFile());
        QCOMPARE(ui.dialog.frameGeometry().topLeft(), CentredFrame(ui));
        QCOMPARE(ui.dialog.logic().settings().roundingDigits, 2);  // the other values are used
        QCOMPARE(ui.expressionBox().font().family(), QStringLiteral("Arial"));
    }

    // The Qt side of the kept history: Up after a restart, and the check item, which Qt itself
    // toggles when it is chosen; the history's rules are the window logic's tests.
    void historyAndKeepHistoryLastAcrossRestarts() {
        // The history is a file of its own in the state file's folder, so it can be deleted while
        // the state stays.
        const QString history = QFileInfo(StateFile()).dir().filePath(QStringLiteral("orvel-history.txt"));
        {
            DialogUnderTest ui(StateFile());
            QVERIFY(ui.shown);
            QVERIFY(KeepHistoryItem(ui).isChecked());
            for (const char* expression : {"6*7", "2+3"}) {
                ui.expressionBox().setText(QString::fromLatin1(expression));
                QTest::mouseClick(&ui.resultButton(), Qt::LeftButton);
            }
            ui.dialog.close();
        }
        {
            DialogUnderTest ui(StateFile());
            QVERIFY(ui.shown);
            // Up goes from the newest expression to the oldest, the reverse of the order they were
            // computed in. Finding them here also proves that the first run saved them.
            for (const char* expected : {"2+3", "6*7"}) {
                QTest::keyClick(&ui.expressionBox(), Qt::Key_Up);
                QCOMPARE(ui.expressionBox().text(), QString::fromLatin1(expected));
            }
            // The item is checked at this point, so choosing it turns the history off. The file
            // must go at once, before the window closes, and the third run below checks that the
            // choice itself was saved.
            ui.ChooseFromMenu(QStringLiteral("Keep history"));
            QVERIFY(!KeepHistoryItem(ui).isChecked());
            QVERIFY(!QFile::exists(history));
            ui.dialog.close();
        }
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QVERIFY(!KeepHistoryItem(ui).isChecked());
        QTest::keyClick(&ui.expressionBox(), Qt::Key_Up);
        QCOMPARE(ui.expressionBox().text(), QString());
    }

private:
    // The top-left corner that centres the window with the frame the window manager was to add.
    static QPoint CentredFrame(const DialogUnderTest& ui) {
        const QRect desktop = ui.services.desktop;
        const QSize frame = ui.dialog.size().grownBy(ui.services.frameMargins);
        return {(2 * desktop.left() + desktop.width()) / 2 - frame.width() / 2,
                (2 * desktop.top() + desktop.height()) / 2 - frame.height() / 2};
    }

    // Whatever was read, the window computes and closes normally.
    static void ComputesAndCloses(DialogUnderTest& ui) {
        // The value is 98, but the rounding and number format read from the file decide how it is
        // written, so the result is only checked for being there. A failing QVERIFY by default
        // returns from this helper alone; the calling test is marked failed but runs on.
        ui.expressionBox().setText(QStringLiteral("2*(3+4)^2"));
        QTest::mouseClick(&ui.resultButton(), Qt::LeftButton);
        QVERIFY(!ui.resultBox().text().isEmpty());
        ui.dialog.close();
        QVERIFY(!ui.dialog.isVisible());
    }

    // Finds the item by its command id among the menu's top-level items, not by its text. A
    // reference cannot stand for "none", so a missing item ends the whole run through qFatal.
    static QAction& KeepHistoryItem(const DialogUnderTest& ui) {
        for (QAction* item : ui.dialog.optionsMenu().actions()) {
            if (item->data().toInt() == kKeepHistoryCommand) return *item;
        }
        qFatal("no Keep history item");
    }

    // Collects the ids of the checked items in menu order, looking one level down into the
    // submenus. Checked items of the top level, such as Keep history, are left out, so the
    // expected lists do not name them.
    static QList<int> CheckedIds(const DialogUnderTest& ui) {
        QList<int> ids;
        for (const QAction* item : ui.dialog.optionsMenu().actions()) {
            if (const QMenu* submenu = item->menu()) {
                for (const QAction* sub : submenu->actions()) {
                    if (sub->isChecked()) ids << sub->data().toInt();
                }
            }
        }
        return ids;
    }

    // Replaces whatever the file held. The QFile closes when the function returns, so the content
    // is complete on disk before a dialog is opened on it; call this before making the
    // DialogUnderTest.
    void WriteStateFile(const QByteArray& content) const {
        QFile file(StateFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
};

}  // namespace orvel

// The tests make real widgets, which need the QApplication this macro sets up.
QTEST_MAIN(orvel::WindowStateTest)
#include "window_state_test.moc"
