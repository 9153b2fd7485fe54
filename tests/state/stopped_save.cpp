// Saves NewStateFile() to the file given and stops dead after the step given, as a crash or a
// kill at that moment would: nothing is closed, flushed or removed on the way out.
// Usage: stopped_save PATH STEP   (STEP: the number of a SaveStep)
#include <cstdlib>
#include <string>

#include "state/file_bytes.h"
#include "state_test_support.h"
#include "stopped_save.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int stopAfter = std::atoi(argv[2]);
    orvel::ReplaceFileBytes(argv[1], orvel::test::NewStateFile(), orvel::NewFileAccess::Shared, [stopAfter](orvel::SaveStep step) {
        if (static_cast<int>(step) == stopAfter) std::_Exit(orvel::test::kStoppedStatus);
    });
    return 0;
}
