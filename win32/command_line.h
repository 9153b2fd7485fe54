#pragma once
#include <string>
#include <vector>

#include "dialog/launch_request.h"

namespace orvel {

// The arguments of a command line after the program's name, split as Windows programs split them.
std::vector<std::u16string> CommandLineArguments(const wchar_t* commandLine);

// Answers --help or --version where the user can read it: on the standard output the program was
// given (a pipe, a file, a terminal), else in the console window it was typed in, else in a
// message box (a start from Explorer or a shortcut has no console).
void AnswerInformation(InformationRequest request);

}  // namespace orvel
