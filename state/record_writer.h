#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// Append the state file's fields to a record being built.
void AppendByte(std::string& record, std::uint8_t value);
void AppendInt32(std::string& record, std::int32_t value);
// The shortest length-prefixed 8-bit form of text.
void AppendString(std::string& record, std::string_view text);

}  // namespace orvel
