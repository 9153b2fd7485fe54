#pragma once
#include <QApplication>

namespace orvel {

// The application: runs the calculator window modally; the process ends when it closes.
class COrvelApp {
public:
    COrvelApp(int& argc, char** argv);

    // Always false once the window has closed: there is no message loop beyond the window's.
    bool InitInstance();

private:
    QApplication application_;
};

}  // namespace orvel
