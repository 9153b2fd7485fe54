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

QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

}  // namespace orvel
