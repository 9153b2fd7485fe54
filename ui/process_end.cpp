#include "ui/process_end.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// Defined only where LeakSanitizer runs.
extern "C" __attribute__((weak)) void __lsan_do_leak_check();

namespace orvel {

void EndProcessOnceClosed() {
    // Qt's own ending tears down the window, the connections to the X server and the session bus
    // and their threads, each step a round trip to another process: on a busy desktop that held
    // the process a second and more after its window had gone, and left nothing the server and
    // the bus do not free themselves when it ends.
    if (QGuiApplication::clipboard()->ownsClipboard()) return;
    // Under LeakSanitizer what Qt's ending frees would read as leaks, and its check of everything
    // else needs that ending: such a build ends the usual way.
    if (__lsan_do_leak_check) return;
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace orvel
