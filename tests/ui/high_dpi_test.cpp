// Every text of both windows fits inside its control, within the style's margins, at the scale
// factor the test runs with: ctest runs it with QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, as at 96, 120,
// 144 and 192 DPI.
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>

#include "dialog_under_test.h"
#include "recording_services.h"
#include "ui/about_dlg.h"
#include "ui/icons.h"

namespace orvel {

namespace {

// The button's own style option, as it paints itself with it.
QStyleOptionButton OptionOf(const QPushButton& button) {
    struct Exposed : QPushButton {
        using QPushButton::initStyleOption;
    };
    QStyleOptionButton option;
    (button.*(&Exposed::initStyleOption))(&option);
    return option;
}

// Empty when every text of window fits; else one line for each text that does not.
QStringList TextsCutIn(const QWidget& window) {
    QStringList cut;
    const auto report = [&cut](const QWidget& control, const QSize& needed, const QSize& room) {
        if (needed.width() > room.width() || needed.height() > room.height()) {
            cut << QStringLiteral("%1: needs %2 x %3, has %4 x %5")
                       .arg(control.objectName())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
        }
    };
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().isEmpty()) continue;
        const QStyleOptionButton option = OptionOf(*button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The style keeps its button margin between the text and the contents' edges.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        report(*button, QSize(text.width() + margin, text.height()), contents.size());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const QRect contents = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                             label->margin(), label->margin()));
        report(*label, label->fontMetrics().size(0, label->text()), contents.size());
    }
    return cut;
}

}  // namespace

class HighDpiTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void textsFitTheirControls() {
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        RecordingServices services;
        CAboutDlg about(services, &ui.dialog);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QStringList cut = TextsCutIn(ui.dialog) + TextsCutIn(about);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // An icon drawn at least as large as the screen's pixels under it is only ever scaled down.
    void iconsHaveAPictureForTheScreensPixels() {
        DialogUnderTest ui(StateFile());
        RecordingServices services;
        CAboutDlg about(services, &ui.dialog);
        const QSize pin = ui.topToggle().iconSize();
        const QSize aboutIcon = about.findChild<QLabel*>(QStringLiteral("iconLabel"))->size();
        const struct {
            int icon;
            QSize shown;
        } uses[] = {{kOnTopIcon, pin}, {kNotOnTopIcon, pin}, {kApplicationIcon, aboutIcon}};
        for (const auto& use : uses) {
            const QSize needed = use.shown * ui.dialog.devicePixelRatioF();
            const QList<QSize> drawn = LoadIcon(use.icon).availableSizes();
            const bool sharp = std::any_of(drawn.begin(), drawn.end(), [&needed](const QSize& size) {
                return size.width() >= needed.width() && size.height() >= needed.height();
            });
            QVERIFY2(sharp, qPrintable(QStringLiteral("icon %1 shown at %2 x %3 pixels")
                                           .arg(use.icon)
                                           .arg(needed.width())
                                           .arg(needed.height())));
        }
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::HighDpiTest)
#include "high_dpi_test.moc"
