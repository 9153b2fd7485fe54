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

    // Shows the window until it has closed, and then ends the process (ui/process_end.h): there is
    // no event loop beyond the window's. Returns only where Qt still has to end as usual. Later
    // starts of the program reach the window through instance; expression, when given, is computed
    // once the window shows.
    void Run(SingleInstance& instance, const std::optional<std::u16string>& expression);

private:
    QApplication application_;
};

}  // namespace orvel
