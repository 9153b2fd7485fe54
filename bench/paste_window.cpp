// Pastes a sum of CHARACTERS characters ("11+1+1...", one more '1' when odd) into the real Qt
// window through the clipboard and Ctrl+V, then computes it with Enter, and closes the window;
// each step until the window has painted what it leads to. Prints one line: characters, paste ms
// and its processor ms, compute ms and its processor ms, close ms, and what the result box says
// (after the paste when that refused the text, else after Enter). bench/paste.sh runs it under /usr/bin/time -v
// for the memory.
// Usage: orvel_paste_bench CHARACTERS STATE_FILE
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "state/state_file.h"
#include "ui/orvel_dlg.h"
#include "ui/qt_platform_services.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of this thread, which a busy machine hardly changes.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Sends a key to the box as the keyboard does, and waits until the window has painted what
// changed (the updates it asked for are posted events).
void Press(QLineEdit& box, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&box, &release);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvel_paste_bench CHARACTERS STATE_FILE\n");
        return 2;
    }
    const long characters = std::strtol(argv[1], nullptr, 10);
    QApplication application(argc, argv);
    orvel::QtPlatformServices services;
    orvel::COrvelDlg dialog(services, orvel::StateFile(argv[2]));
    dialog.Start();
    dialog.show();
    dialog.activateWindow();
    auto& expressionBox = *dialog.findChild<QLineEdit*>(QStringLiteral("expressionBox"));
    auto& resultBox = *dialog.findChild<QLineEdit*>(QStringLiteral("resultBox"));
    expressionBox.setFocus();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    QString sum = QStringLiteral("11");
    sum.reserve(characters);
    while (sum.size() + 1 < characters) sum += QStringLiteral("+1");
    if (sum.size() < characters) sum += QLatin1Char('1');
    QApplication::clipboard()->setText(sum);

    const Clock::time_point pasteStart = Clock::now();
    const double pasteProcessorStart = ProcessorMilliseconds();
    Press(expressionBox, Qt::Key_V, Qt::ControlModifier);
    const double paste = MillisecondsSince(pasteStart);
    const double pasteProcessor = ProcessorMilliseconds() - pasteProcessorStart;
    // A refused paste says so in the result box.
    const QString refused = resultBox.text();
    const Clock::time_point computeStart = Clock::now();
    const double computeProcessorStart = ProcessorMilliseconds();
    Press(expressionBox, Qt::Key_Return, Qt::NoModifier);
    const double compute = MillisecondsSince(computeStart);
    const double computeProcessor = ProcessorMilliseconds() - computeProcessorStart;
    const QString shown = refused.isEmpty() ? resultBox.text() : refused;
    const Clock::time_point closeStart = Clock::now();
    dialog.close();
    QApplication::processEvents();
    const double close = MillisecondsSince(closeStart);
    std::printf("%ld %.0f %.0f %.0f %.0f %.0f %s\n", characters, paste, pasteProcessor, compute, computeProcessor, close,
                shown.toStdString().c_str());
    return 0;
}
