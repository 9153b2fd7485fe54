#pragma once

namespace orvel::test {

// The exit status of stopped_save when it stopped at the step it was given.
inline constexpr int kStoppedStatus = 75;

}  // namespace orvel::test
