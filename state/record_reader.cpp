#include "state/record_reader.h"

#include <new>

#include "text/utf16_text.h"

namespace orvel {
namespace {

// A 64-bit length is taken only below this.
constexpr std::uint64_t kLongestLength = 2147483648u;

}  // namespace

bool RecordReader::ReadUnsigned(int bytes, std::uint64_t& out) {
    if (rest_.size() < static_cast<std::size_t>(bytes)) return false;
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(rest_[i]);
    rest_.remove_prefix(bytes);
    out = value;
    return true;
}

bool RecordReader::ReadByte(std::uint8_t& out) {
    std::uint64_t value;
    if (!ReadUnsigned(1, value)) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

bool RecordReader::ReadInt32(std::int32_t& out) {
    std::uint64_t value;
    if (!ReadUnsigned(4, value)) return false;
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
}

// FF FE FF announces UTF-16 and is followed by a length of the ordinary form; announcing it twice
// is not a form any writer makes and fails the read.
bool RecordReader::ReadLength(std::uint64_t& length, bool& utf16) {
    if (!ReadUnsigned(1, length)) return false;
    if (length != 0xFF) return true;
    if (!ReadUnsigned(2, length)) return false;
    if (length == 0xFFFE) {
        if (utf16) return false;
        utf16 = true;
        return ReadLength(length, utf16);
    }
    if (length != 0xFFFF) return true;
    if (!ReadUnsigned(4, length)) return false;
    if (length != 0xFFFFFFFF) return true;
    return ReadUnsigned(8, length) && length < kLongestLength;
}

// The length is checked against the bytes that are left before anything is allocated, so no file
// can ask for more memory than its own size; a text that memory cannot hold fails the read too.
bool RecordReader::ReadString(std::string& out) {
    std::uint64_t length;
    bool utf16 = false;
    if (!ReadLength(length, utf16)) return false;
    const std::uint64_t bytes = utf16 ? 2 * length : length;
    if (bytes > rest_.size()) return false;
    const std::string_view text = rest_.substr(0, bytes);
    rest_.remove_prefix(bytes);
    try {
        out = utf16 ? Utf16LeToUtf8(text) : std::string(text);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace orvel
