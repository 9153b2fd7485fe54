#include "ui/orvel_app.h"

#include <QSessionManager>

#include "dialog/product.h"
#include "state/state_file.h"
#include "ui/colour_scheme_follower.h"
#include "ui/icons.h"
#include "ui/orvel_dlg.h"
#include "ui/process_end.h"
#include "ui/qt_platform_services.h"
#include "ui/single_instance.h"
#include "ui/summoned_window.h"
#include "ui/termination_signals.h"
#include "ui/user_language.h"

namespace orvel {

COrvelApp::COrvelApp(int& argc, char** argv) : application_(argc, argv) {}

void COrvelApp::Run(SingleInstance& instance, const std::optional<std::u16string>& expression) {
    QApplication::setApplicationName(QString::fromLatin1(kProductName));
    QApplication::setDesktopFileName(QStringLiteral("orvel"));
    QApplication::setWindowIcon(WindowIcon());

    // Before the window: its form takes its texts as it is built.
    const UserLanguage language;

    // Asked before the window is made, so that the desktop's answer is the more likely to come
    // before the first paint; the window does not wait for it.
    ColourSchemeFollower colours(QDBusConnection::sessionBus());
    colours.Start();

    QtPlatformServices services;
    COrvelDlg dialog(services, StateFile(StateLoadPath(), StateFilePath()));
    dialog.logic().SetTranslation(language.translation());

    // Closing saves the state; leaving every loop also ends a message box or menu that is open.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &dialog, [&dialog] {
        dialog.close();
        QCoreApplication::exit(0);
    });
#if QT_CONFIG(sessionmanager)
    // The session manager may still cancel the logout: save as closing does, but stay open.
    QObject::connect(&application_, &QGuiApplication::commitDataRequest, &dialog, [&dialog] { dialog.logic().OnClose(); });
#endif

    SummonedWindow summoned(dialog);
    instance.Serve(summoned);
    if (expression) {
        LaunchRequest start;
        start.expression = expression;
        QMetaObject::invokeMethod(&summoned, [&summoned, start] { summoned.Summon(start); }, Qt::QueuedConnection);
    }

    dialog.Start();
    dialog.exec();
    EndProcessOnceClosed();
}

}  // namespace orvel
