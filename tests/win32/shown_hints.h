#pragma once
#include <string>
#include <vector>

#include "orvel_process.h"

namespace orvel::test {

// Computes expressions whose hints together are every hint the result box shows for a typed
// expression; the hints the box did not show whole (empty when it showed them all).
std::vector<std::wstring> HintsCut(OrvelProcess& orvel);

}  // namespace orvel::test
