#include "dialog_under_test.h"

#include <QStandardPaths>
#include <QTest>


namespace orvel {

DialogUnderTest::DialogUnderTest(const QString& stateFile) : dialog(services, StateFile(stateFile.toStdString())) {
    dialog.Start();
    dialog.show();
    dialog.activateWindow();
    shown = QTest::qWaitForWindowActive(&dialog);
}

void DialogUnderTest::ChooseFromMenu(const QString& label) {
    services.menuChoice = label;
    QTest::mouseClick(&menuButton(), Qt::LeftButton);
    services.menuChoice.clear();
}

QString StateFolderTest::StateFile() const { return folder_->filePath(QStringLiteral("dataclc.dat")); }

void StateFolderTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void StateFolderTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

const char* const kHintExpressions[9] = {"", "2+", "2(3)", "2*/3", "foo(2)", "foo", "2@3", "2)+(3", "(2"};

namespace {

// Painted with the caret after its last character, the box has not scrolled its text: the caret
// at the start stands where it stood before.
bool ShowsWhole(QLineEdit& box) {
    const auto caretX = [&box] { return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); };
    box.setCursorPosition(0);
    box.grab();  // a line edit scrolls when it paints
    const int unscrolled = caretX();
    box.setCursorPosition(static_cast<int>(box.text().size()));
    box.grab();
    box.setCursorPosition(0);  // not painted: the scroll stays as the end left it
    return caretX() == unscrolled;
}

}  // namespace

QStringList HintsCut(DialogUnderTest& ui) {
    QStringList cut;
    for (const char* expression : kHintExpressions) {
        ui.expressionBox().setText(QString::fromLatin1(expression));
        QTest::mouseClick(&ui.resultButton(), Qt::LeftButton);
        if (ui.resultBox().text().isEmpty()) cut << QStringLiteral("(no hint for \"%1\")").arg(QLatin1String(expression));
        if (!ShowsWhole(ui.resultBox())) cut << ui.resultBox().text();
    }
    return cut;
}

QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

}  // namespace orvel
