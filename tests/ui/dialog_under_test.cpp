#include "dialog_under_test.h"

#include <QTest>

#include "engine/settings.h"

namespace orvel {

DialogUnderTest::DialogUnderTest(const QString& stateFile) : dialog(services, stateFile.toStdString()) {
    calcSettings = CalcSettings{};  // as at the start of a new process
    dialog.OnInitDialog();
    dialog.show();
    dialog.activateWindow();
    shown = QTest::qWaitForWindowActive(&dialog);
}

void DialogUnderTest::ChooseFromMenu(int commandId) {
    services.menuChoice = commandId;
    QTest::mouseClick(&menuButton(), Qt::LeftButton);
    services.menuChoice = 0;
}

}  // namespace orvel
