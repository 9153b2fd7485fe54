#pragma once
#include <QApplication>

#include <optional>
#include <string>

namespace orvel {

class SingleInstance;

// The application: runs the calculator window modally; the process ends when it closes.
class COrvelApp {
public:
    COrvelApp(int& argc, char** argv);

    // Shows the window and returns once it has closed: there is no event loop beyond the window's.
    // Later starts of the program reach the window through instance; expression, when given, is
    // computed once the window shows.
    void Run(SingleInstance& instance, const std::optional<std::u16string>& expression);

private:
    QApplication application_;
};

}  // namespace orvel
