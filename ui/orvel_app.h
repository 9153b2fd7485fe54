#pragma once
#include <QApplication>

namespace orvel {

// The application: runs the calculator window modally; the process ends when it closes.
class COrvelApp {
public:
    COrvelApp(int& argc, char** argv);

    // Shows the window and returns once it has closed: there is no event loop beyond the window's.
    void Run();

private:
    QApplication application_;
};

}  // namespace orvel
