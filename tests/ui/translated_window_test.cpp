// Both windows in the language of the environment (LANGUAGE, LANG), as the program reads it: the
// hint of "2+", the buttons, the menu and the About box, each text whole in its control.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "dialog_under_test.h"
#include "dialog/menu_commands.h"
#include "recording_services.h"
#include "ui/about_dlg.h"
#include "ui/button_width.h"
#include "ui/user_language.h"
#include "orvel_version.h"

#include <string>
#include <vector>

namespace orvel {

namespace {

struct LanguageTexts {
    QString language;
    QString pasteNumber;  // the hint of "2+"
    QString resultButton;
    QString menuButton;
    QString roundMenu;
    QString aboutTitle;
    QString okButton;
    QString contactLabel;
    QString hintSelection;  // what a screen reader hears after a hint, "%s" for the selected text
};

const LanguageTexts kLanguages[] = {
    {"en", "Paste number here   ", "Result", "&Menu", "Round", "About Orvel", "OK", "Contact Form:", ", %s selected"},
    {"de", "Zahl fehlt   ", "Ergebnis", "&Menü", "Runden", "Über Orvel", "OK", "Kontakt:", ", %s ausgewählt"},
    {"fr", "Nombre manquant   ", "Résultat", "&Menu", "Arrondi", "À propos d’Orvel", "OK", "Contact\u00a0:",
     ", %s sélectionné"},
    {"es", "Falta un número   ", "Resultado", "&Menú", "Redondeo", "Acerca de Orvel", "Aceptar", "Contacto:",
     ", %s seleccionado"},
    {"ru", "Не хватает числа   ", "Результат", "&Меню", "Округление", "О программе Orvel", "ОК", "Обратная связь:",
     ", выделено: %s"},
};

// The catalogue's texts of a language that the table above does not spell out, for the languages
// added since: the window must show what the catalogue says.
LanguageTexts CatalogueTexts(const QString& language) {
    const Translation translation = Translation::ForLanguages(std::vector<std::string>{language.toStdString()});
    const auto text = [&](std::string_view context, std::string_view english) {
        return QString::fromStdString(translation.Text(context, english));
    };
    return {language,
            text(kMessagesContext, "Paste number here   "),
            text(kMainWindowContext, "Result"),
            text(kMainWindowContext, "&Menu"),
            text(kMenuContext, "Round"),
            text(kAboutBoxContext, "About Orvel"),
            text(kAboutBoxContext, "OK"),
            text(kAboutBoxContext, "Contact Form:"),
            text(kMainWindowContext, ", %s selected")};
}

// The texts of the language the test runs under, named by the test's registration.
const LanguageTexts& Expected() {
    static const LanguageTexts expected = [] {
        const QString language = qEnvironmentVariable("ORVEL_EXPECTED_LANGUAGE", QStringLiteral("en"));
        for (const LanguageTexts& texts : kLanguages) {
            if (texts.language == language) return texts;
        }
        return CatalogueTexts(language);
    }();
    return expected;
}

// The control shows its text whole: no part of it is cut off or runs past the edge.
bool ShowsWhole(const QPushButton& button) { return NeededWidth(button) <= button.width(); }

bool ShowsWhole(const QLabel& label) {
    const QRect needed = label.fontMetrics().boundingRect(label.contentsRect(), int(label.alignment()), label.text());
    return needed.width() <= label.contentsRect().width();
}

}  // namespace

class TranslatedWindowTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void languageOfTheEnvironment() {
        const UserLanguage language;
        QCOMPARE(QString::fromUtf8(language.translation().language().data(),
                                   qsizetype(language.translation().language().size())),
                 Expected().language);
    }

    // Qt's own texts (the boxes' context menus, the font dialog) come from Qt's catalogue of the
    // language, where Qt has one (it has none for Swedish).
    void qtsOwnTextsSpeakTheLanguage() {
        const UserLanguage language;
        const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
        if (Expected().language == QStringLiteral("en") || Expected().language == QStringLiteral("sv")) {
            QCOMPARE(copy, QStringLiteral("&Copy"));
        } else {
            QVERIFY2(copy != QStringLiteral("&Copy"), qPrintable(Expected().language));
        }
    }

    void mainWindowSpeaksTheLanguage() {
        const UserLanguage language;
        DialogUnderTest under(StateFile());
        under.dialog.logic().SetTranslation(language.translation());
        QTest::keyClicks(&under.expressionBox(), QStringLiteral("2+"));
        QTest::keyClick(&under.expressionBox(), Qt::Key_Return);
        QCOMPARE(under.resultBox().text(), Expected().pasteNumber);
        // A language of its own shows no English hint: its catalogue has the text.
        if (Expected().language != QStringLiteral("en")) QVERIFY(under.resultBox().text() != "Paste number here   ");
        QCOMPARE(under.resultButton().text(), Expected().resultButton);
        QCOMPARE(under.menuButton().text(), Expected().menuButton);
        QCOMPARE(under.dialog.optionsMenu().actions().first()->text(), Expected().roundMenu);
        QCOMPARE(TranslatedWindowText(WindowTextKind::HintSelection), Expected().hintSelection);
        QVERIFY(ShowsWhole(under.resultButton()));
        QVERIFY(ShowsWhole(under.menuButton()));
        // The Menu button as wide as the on-top toggle above it, whatever its text needs.
        QCOMPARE(under.menuButton().width(), under.topToggle().width());
    }

    void everyHintShowsWholeAtAnyFontSize() {
        const UserLanguage language;
        DialogUnderTest under(StateFile());
        under.dialog.logic().SetTranslation(language.translation());
        for (int points : {8, 12, 28, 48}) {
            QFont font = under.expressionBox().font();
            font.setPointSize(points);
            under.services.fontChoice = font;
            under.dialog.logic().OnCommand(kFontCommand);
            QCOMPARE(HintsCut(under), QStringList());
        }
    }

    // Alt+M opens the menu in every language, a Russian label's М notwithstanding; no other letter
    // held with Alt is typed.
    void altMOpensTheMenuAndNoOtherLetterIsTyped() {
        const UserLanguage language;
        DialogUnderTest under(StateFile());
        QVERIFY(under.shown);
        for (QLineEdit* box : {&under.expressionBox(), &under.resultBox()}) {
            box->setFocus();
            box->setText(QStringLiteral("2"));
            for (const Qt::Key key : {Qt::Key_X, Qt::Key_E, Qt::Key_1}) QTest::keyClick(box, key, Qt::AltModifier);
            QTest::keyClick(box, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
            QCOMPARE(box->text(), QStringLiteral("2"));
        }
        under.expressionBox().setFocus();
        QTest::keyClick(&under.expressionBox(), Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(under.services.menuPoints.size(), std::size_t{1});
        QCOMPARE(QApplication::focusWidget(), &under.expressionBox());
    }

    void aboutBoxSpeaksTheLanguage() {
        const UserLanguage language;
        RecordingServices services;
        CAboutDlg about(services, nullptr);
        QCOMPARE(about.windowTitle(), Expected().aboutTitle);
        if (Expected().language != QStringLiteral("en")) QVERIFY(about.windowTitle() != "About Orvel");
        // The version line in the language, with this build's version.
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("versionLabel"))->text().contains(QStringLiteral(ORVEL_VERSION)));
        const auto& ok = *about.findChild<QPushButton*>(QStringLiteral("okButton"));
        QCOMPARE(ok.text(), Expected().okButton);
        QVERIFY(ShowsWhole(ok));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("contactLabel"))->text(), Expected().contactLabel);
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) QVERIFY2(ShowsWhole(*label), qPrintable(label->text()));
        }
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::TranslatedWindowTest)
#include "translated_window_test.moc"
