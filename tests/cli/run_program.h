#pragma once
#include <string>
#include <vector>

namespace orvel::test {

struct ProgramRun {
    std::string standardOutput;
    std::string standardError;
    int exitStatus = -1;  // -1 when the program did not exit normally
};

// Runs a program with the given arguments, feeding it input on standard input, and collects
// what it writes until it ends.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& input);

}  // namespace orvel::test
