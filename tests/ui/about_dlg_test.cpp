// The About box and its link controls.
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include "dialog/scheme_colours.h"
#include "recording_services.h"
#include "ui/about_dlg.h"
#include "ui/dark_palette.h"
#include "ui/link.h"
#include "orvel_version.h"
#include "web_addresses.h"

namespace orvel {

namespace {

// The address a link must open: the configured one with the query that names the program. The
// link's visible text goes without it.
QString WithQuery(const char* setting) { return QString::fromUtf8(setting) + QStringLiteral("?from=Orvel"); }

// Pixels of the link's picture in its text colour; the corner shows its background.
int TextColourPixels(CLink& link, const QColor& colour) {
    // The picture is in device pixels, so the loops take their bounds from the image and not from
    // the widget's size.
    const QImage picture = link.grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Only exact matches count. Smoothed edges of the letters are blends of text and
        // background, which is why callers ask for more than zero and not for a certain number.
        for (int x = 0; x < picture.width(); ++x) count += QColor(picture.pixel(x, y)) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first,
// to fill its table of rows. Every row builds its own RecordingServices and its own box, so opened
// addresses do not carry over. The services are declared before the box and so outlive it.
class AboutDlgTest : public QObject {
    Q_OBJECT

private slots:
    void textsOfTheBox_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // The version is joined to the text by the preprocessor, so ORVEL_VERSION has to be a
        // string literal.
        QTest::newRow("version") << "versionLabel" << QStringLiteral("Orvel ver. " ORVEL_VERSION);
        QTest::newRow("home label") << "homeLabel" << "Home page:";
        QTest::newRow("contact label") << "contactLabel" << "Contact Form:";
        QTest::newRow("home link") << "homeLink" << QString::fromUtf8(kHomePageSetting);
        QTest::newRow("contact link") << "contactLink" << "click here";
    }

    // Controls are found by object name, so renaming one in the box breaks the lookup here. The
    // title, OK button, icon and notice do not depend on the row and are checked again with each.
    void textsOfTheBox() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        RecordingServices services;
        CAboutDlg about(services, nullptr);
        QCOMPARE(about.findChild<QLabel*>(control)->text(), text);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Orvel"));
        QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("okButton"))->text(), QStringLiteral("OK"));
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("iconLabel"))->pixmap().isNull());
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("noticeLabel"))->text().isEmpty());
    }

    void linksTooltipsAndTargets_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("target");
        QTest::newRow("contact") << "contactLink" << "Send e-mail to support" << WithQuery(kContactFormSetting);
        QTest::newRow("home") << "homeLink" << "Go to the home page" << WithQuery(kHomePageSetting);
    }

    void linksTooltipsAndTargets() {
        QFETCH(QString, link);
        QFETCH(QString, tooltip);
        QFETCH(QString, target);
        RecordingServices services;
        CAboutDlg about(services, nullptr);
        about.show();
        // Events and focus are dependable only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CLink& control = *about.findChild<CLink*>(link);

        // A tooltip event sent by hand spares the test the wait for the hover delay. Its local and
        // global positions must mean the same point.
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), control.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&control, &hover);
        // Polled, since the tooltip may appear only after the event loop has run.
        QTRY_COMPARE(QToolTip::text(), tooltip);
        // The tooltip is shared by the whole application; hidden here, it can neither cover the
        // link nor be taken for the next row's.
        QToolTip::hideText();

        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
        // Comparing the whole list shows that one click opens one address and nothing else.
        QCOMPARE(services.opened, (std::vector<QUrl>{QUrl(target)}));

        // A screen reader sees a link named by its text, and its press action is a click.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), control.text());
        QCOMPARE(accessible->text(QAccessible::Description), tooltip);
        QVERIFY(accessible->state().linked);
        QCOMPARE(accessible->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The list has grown by exactly one entry, the same target as for the mouse click.
        QCOMPARE(services.opened, (std::vector<QUrl>{QUrl(target), QUrl(target)}));
    }

    void linksAreReachedWithTabAndOpenedWithEnterOrSpace_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("link");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("target");
        // The count of Tab presses starts from the OK button: one reaches the home link, two the
        // contact link. This fixes the tab order of the box.
        QTest::newRow("home, Enter") << 1 << "homeLink" << Qt::Key_Return << WithQuery(kHomePageSetting);
        QTest::newRow("home, Space") << 1 << "homeLink" << Qt::Key_Space << WithQuery(kHomePageSetting);
        QTest::newRow("contact, Enter") << 2 << "contactLink" << Qt::Key_Return << WithQuery(kContactFormSetting);
        // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so each needs
        // a row.
        QTest::newRow("contact, keypad Enter") << 2 << "contactLink" << Qt::Key_Enter << WithQuery(kContactFormSetting);
    }

    void linksAreReachedWithTabAndOpenedWithEnterOrSpace() {
        QFETCH(int, tabs);
        QFETCH(QString, link);
        QFETCH(Qt::Key, key);
        QFETCH(QString, target);
        RecordingServices services;
        CAboutDlg about(services, nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QPushButton& ok = *about.findChild<QPushButton*>(QStringLiteral("okButton"));
        // Gives the counting a known start, whatever control the box focuses when it opens.
        ok.setFocus();
        // The focused widget is asked for anew at every step, because each Tab moves the focus on.
        for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        CLink& control = *about.findChild<CLink*>(link);
        QCOMPARE(QApplication::focusWidget(), &control);
        // The focused link shows itself as a hovered one does.
        QVERIFY(control.font().underline());

        QTest::keyClick(&control, key);
        QCOMPARE(services.opened, (std::vector<QUrl>{QUrl(target)}));
        QVERIFY(about.isVisible());  // Enter went to the link, not to OK

        // Moving on with Tab must take the underline away together with the focus.
        QTest::keyClick(&control, Qt::Key_Tab);
        QVERIFY(!control.hasFocus());
        QVERIFY(!control.font().underline());
    }

    void otherControlsKeepTheirOwnRoles_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("version") << "versionLabel" << QAccessible::StaticText << QStringLiteral("Orvel ver. " ORVEL_VERSION);
        QTest::newRow("home label") << "homeLabel" << QAccessible::StaticText << "Home page:";
        QTest::newRow("OK") << "okButton" << QAccessible::Button << "OK";
    }

    void otherControlsKeepTheirOwnRoles() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        RecordingServices services;
        CAboutDlg about(services, nullptr);
        // Asks for plain labels and the button through the same accessibility query as the links,
        // so that a change made for CLink cannot turn an ordinary label into a link unnoticed.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(about.findChild<QWidget*>(control));
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void linkLooksLikeALinkAndUnderlinesWhileHovered_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The link's text in the palette's link colour on the box's own background, readable in
    // either scheme.
    void linkLooksLikeALinkAndUnderlinesWhileHovered() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        // The palette belongs to the whole application. The guard puts it back even when a failing
        // check returns early, so a dark row cannot colour later tests.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        // Set before the box is built, so the box has the dark colours from the start.
        if (dark) QApplication::setPalette(DarkPalette());
        RecordingServices services;
        CAboutDlg about(services, nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CLink& link = about.contactLink();
        const QColor linkColour = about.palette().color(QPalette::Link);
        const QColor background = about.palette().color(QPalette::Window);
        // Confirms that the row really runs in the scheme it names; otherwise the dark row could
        // pass on light colours.
        QCOMPARE(IsDarkPalette(about.palette()), dark);
        QVERIFY2(ContrastRatio(RgbOf(linkColour), RgbOf(background)) >= 4.5, qPrintable(linkColour.name()));

        // The state at rest, needed as the starting point: the underline seen later must come from
        // the hovering.
        QVERIFY(!link.font().underline());
        QVERIFY(TextColourPixels(link, linkColour) > 0);
        // The corner pixel shows that the link paints no frame or fill of its own over the box's
        // background.
        QCOMPARE(QColor(link.grab().toImage().pixel(0, 0)), background);

        // The pointer itself is moved and the event is also sent to the link, as the next checks
        // do not wait.
        QCursor::setPos(link.mapToGlobal(QPoint(3, 3)));
        QTest::mouseMove(&link, QPoint(3, 3));
        QVERIFY(link.hovering());
        QVERIFY(link.font().underline());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(TextColourPixels(link, linkColour) > 0);  // same colour, no frame
        QCOMPARE(QColor(link.grab().toImage().pixel(0, 0)), background);

        // Leaving the link takes the underline away.
        QCursor::setPos(about.mapToGlobal(QPoint(about.width() - 2, about.height() - 2)));
        // Leaving is noticed only when the event loop delivers it, so this one is polled.
        QTRY_VERIFY(!link.hovering());
        QVERIFY(!link.font().underline());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);  // taken once and kept
    }

    void underlineStaysWhileTheMouseOrTheFocusIsOnTheLink_data() {
        QTest::addColumn<bool>("mouseLeavesFirst");
        // Both orders are needed: a link that watched only the last thing to leave would pass one
        // row and fail the other.
        QTest::newRow("mouse leaves, then the focus") << true;
        QTest::newRow("focus leaves, then the mouse") << false;
    }

    // Hover and focus each underline the link; it loses the underline only when both have gone.
    void underlineStaysWhileTheMouseOrTheFocusIsOnTheLink() {
        QFETCH(bool, mouseLeavesFirst);
        RecordingServices services;
        CAboutDlg about(services, nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CLink& link = about.homeLink();
        QPushButton& ok = *about.findChild<QPushButton*>(QStringLiteral("okButton"));
        // Focus first, then the mouse, so that both hold the underline before either is taken
        // away.
        link.setFocus();
        QTRY_VERIFY(link.hasFocus());
        QCursor::setPos(link.mapToGlobal(QPoint(3, 3)));
        QTest::mouseMove(&link, QPoint(3, 3));
        QVERIFY(link.hovering());
        // Moves the pointer to the box's far corner, outside the link, and waits until the link
        // has noticed. The focus is not touched.
        const auto leaveWithMouse = [&] {
            QCursor::setPos(about.mapToGlobal(QPoint(about.width() - 2, about.height() - 2)));
            QTRY_VERIFY(!link.hovering());
        };
        // Hands the focus to OK by a call, not by a click, because a click would move the mouse
        // away as well.
        const auto leaveWithFocus = [&] {
            ok.setFocus();
            QTRY_VERIFY(!link.hasFocus());
        };

        if (mouseLeavesFirst) {
            leaveWithMouse();
        } else {
            leaveWithFocus();
        }
        // One of the two is still on the link, so the underline must have survived the first
        // leaving.
        QVERIFY(link.font().underline());
        if (mouseLeavesFirst) {
            leaveWithFocus();
        } else {
            leaveWithMouse();
        }
        // Now neither is left, and only here may the underline go.
        QVERIFY(!link.font().underline());
    }
};

}  // namespace orvel

// Supplies main with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(orvel::AboutDlgTest)
#include "about_dlg_test.moc"
