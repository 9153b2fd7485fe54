#pragma once
#include <string>
#include <vector>

#include "orvel_process.h"

namespace orvel::test {

// What is amiss with the places of the running window's controls: columns that do not line up,
// controls that overlap or stand outside the window, a button whose text reaches its focus
// rectangle. Empty when nothing is.
std::vector<std::string> FormFaults(const OrvelProcess& orvel);

}  // namespace orvel::test
