// RunCalculation on arbitrary bytes: the first byte picks the settings, the rest is the text as
// typed (UTF-8, as the window and orvel-eval hand it over).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/calculation_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    orvel::fuzz::RunAndCheckCalculation(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1),
                                        orvel::fuzz::SettingsFromByte(data[0]));
    return 0;
}
