#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace orvel {

// Prepares the process and its standard streams once at start: bytes pass through them unchanged,
// and what is written shows as UTF-8.
void SetUpConsole();

// The command line's arguments after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Whether a person types the input or reads the output as it comes.
bool IsInteractive();

// Reads up to size bytes of standard input as they are: the count, 0 at its end, -1 on an error.
std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t size);

}  // namespace orvel
