// Both Qt windows stand as the form's layout has them, in English and Russian, left to right and
// mirrored, and in Arabic and Hebrew, which mirror them themselves, before and after a large box
// font; every text shows whole.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTest>

#include <optional>

#include "dialog/form.h"
#include "dialog/form_layout.h"
#include "dialog_under_test.h"
#include "ui/about_dlg.h"
#include "ui/button_width.h"
#include "ui/dialog_units.h"
#include "ui/form_placement.h"
#include "ui/user_language.h"

namespace orvel {

namespace {

QRect ToQRect(const Rect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Each control's geometry against the layout that the window's own measures give; empty when
// every control stands where it should.
template <class Window>
QStringList Misplaced(const Window& window, const Form& form) {
    const FormLayout layout = LayOut(form, window.LayoutInputsNow());
    QStringList misplaced;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const QWidget& control = window.WidgetWithRole(form.controls[i].role);
        const QRect expected = ToQRect(layout.places[i]);
        if (control.geometry() != expected) {
            misplaced << QStringLiteral("%1 at %2,%3 %4x%5, laid out at %6,%7 %8x%9")
                             .arg(control.objectName())
                             .arg(control.x())
                             .arg(control.y())
                             .arg(control.width())
                             .arg(control.height())
                             .arg(expected.x())
                             .arg(expected.y())
                             .arg(expected.width())
                             .arg(expected.height());
        }
    }
    if (window.size() != QSize(layout.clientWidth, layout.clientHeight)) misplaced << QStringLiteral("window size");
    return misplaced;
}

// The buttons' and labels' texts that do not show whole.
QStringList TextsCut(const QWidget& window) {
    QStringList cut;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->text().isEmpty() && NeededWidth(*button) > button->width()) cut << button->text();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && NeededWidth(*label) > label->width()) cut << label->text();
    }
    return cut;
}

// The direction the windows are made in, for one test.
class ForcedDirection {
public:
    explicit ForcedDirection(Qt::LayoutDirection direction) : before_(QApplication::layoutDirection()) {
        QApplication::setLayoutDirection(direction);
    }
    ~ForcedDirection() { QApplication::setLayoutDirection(before_); }

private:
    Qt::LayoutDirection before_;
};

}  // namespace

class FormPlacementTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void windowsStandAsLaidOut_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<bool>("forced");  // the direction set by the test, not by the language
        QTest::newRow("english") << "en" << false << true;
        QTest::newRow("russian") << "ru" << false << true;
        QTest::newRow("english mirrored") << "en" << true << true;
        QTest::newRow("russian mirrored") << "ru" << true << true;
        QTest::newRow("arabic") << "ar" << true << false;
        QTest::newRow("hebrew") << "he" << true << false;
    }

    void windowsStandAsLaidOut() {
        QFETCH(QString, language);
        QFETCH(bool, mirrored);
        QFETCH(bool, forced);
        const UserLanguage texts(QStringList{language});
        std::optional<ForcedDirection> direction;
        if (forced) direction.emplace(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(QApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        QCOMPARE(Misplaced(ui.dialog, MainWindowForm()), QStringList());
        QCOMPARE(TextsCut(ui.dialog), QStringList());
        if (mirrored) {
            // The pin and Menu on the right, Result on the left; the expression still reads left
            // to right.
            QVERIFY(ui.topToggle().x() >= ui.expressionBox().geometry().right());
            QVERIFY(ui.menuButton().x() >= ui.resultBox().geometry().right());
            QVERIFY(ui.resultButton().geometry().right() <= ui.resultBox().x());
            QCOMPARE(ui.expressionBox().layoutDirection(), Qt::LeftToRight);
            QCOMPARE(ui.resultBox().layoutDirection(), Qt::RightToLeft);
        } else {
            QVERIFY(ui.topToggle().geometry().right() <= ui.expressionBox().x());
        }

        QFont font = ui.expressionBox().font();
        font.setPointSize(28);
        ui.services.fontChoice = font;
        ui.ChooseFromMenu(QStringLiteral("Font..."));
        QCOMPARE(Misplaced(ui.dialog, MainWindowForm()), QStringList());
        QCOMPARE(HintsCut(ui), QStringList());

        CAboutDlg about(ui.services, &ui.dialog);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(Misplaced(about, AboutBoxForm()), QStringList());
        QCOMPARE(TextsCut(about), QStringList());
        const QWidget& link = about.WidgetWithRole(ControlRole::HomeLink);
        const QWidget& label = about.WidgetWithRole(ControlRole::HomeLabel);
        QVERIFY(mirrored ? link.geometry().right() <= label.x() : label.geometry().right() <= link.x());
    }

    // The form keeps its proportions whatever the dialog font: it is drawn in that font's units.
    void formFollowsTheDialogFont_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("small font") << 11;
        QTest::newRow("large font") << 24;
    }

    void formFollowsTheDialogFont() {
        QFETCH(int, pixelSize);
        const QFont appFont = QApplication::font();
        QFont font = appFont;
        font.setPixelSize(pixelSize);
        QApplication::setFont(font);
        DialogUnderTest ui(StateFile());
        QApplication::setFont(appFont);
        QCOMPARE(Misplaced(ui.dialog, MainWindowForm()), QStringList());
        QCOMPARE(ui.dialog.minimumSize(), ui.dialog.maximumSize());
        const DialogBaseUnits units = BaseUnitsOf(font);
        QVERIFY(ui.dialog.width() >= MainWindowForm().width * units.cx / 4);
        QVERIFY(ui.dialog.height() >= MainWindowForm().height * units.cy / 8);
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::FormPlacementTest)
#include "form_placement_test.moc"
