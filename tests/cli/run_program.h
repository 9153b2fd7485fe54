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

// Whether text can reach a program as an argument unchanged: Windows command lines are UTF-16, which
// has no room for bytes that are not UTF-8.
bool CanPassAsArgument(const std::string& text);

}  // namespace orvel::test
