#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// Reads the state file's fields from its bytes in memory. Each Read... stores into out only when
// the whole field is there and answers false otherwise; the position then is unspecified.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest_(bytes) {}

    bool ReadByte(std::uint8_t& out);
    bool ReadInt32(std::int32_t& out);
    // Any of the length-prefixed forms; UTF-16 text comes out as UTF-8.
    bool ReadString(std::string& out);

private:
    bool ReadUnsigned(int bytes, std::uint64_t& out);
    bool ReadLength(std::uint64_t& length, bool& utf16);

    std::string_view rest_;
};

}  // namespace orvel
