#pragma once

namespace orvel {

// Answers --help and --version on standard output before any window or display is opened, so
// that both work from a terminal without a desktop. True when it answered and the program ends.
bool AnswerInformationOption(int argc, char** argv);

}  // namespace orvel
