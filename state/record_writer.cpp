/*
 * Appends integers low byte first by shifting, whatever the machine's byte order. Text follows a
 * length in one of four widths, the longer ones opened by FF bytes.
 */
#include "state/record_writer.h"

namespace orvel {
namespace {

void AppendUnsigned(std::string& record, int bytes, std::uint64_t value) {
    for (int i = 0; i < bytes; ++i) record += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

void AppendByte(std::string& record, std::uint8_t value) { AppendUnsigned(record, 1, value); }

void AppendInt32(std::string& record, std::int32_t value) {
    AppendUnsigned(record, 4, static_cast<std::uint32_t>(value));
}

void AppendString(std::string& record, std::string_view text) {
    const std::uint64_t n = text.size();
    // A length that would look like a marker moves to the next form: 254 is the single byte FE,
    // 255 becomes FF FF 00, and 65534 takes four bytes, as FF FE FF announces UTF-16 to the
    // reader.
    if (n < 0xFF) {
        AppendUnsigned(record, 1, n);
    } else if (n < 0xFFFE) {
        AppendUnsigned(record, 1, 0xFF);
        AppendUnsigned(record, 2, n);
    } else if (n < 0xFFFFFFFF) {
        AppendUnsigned(record, 3, 0xFFFFFF);
        AppendUnsigned(record, 4, n);
    } else {
        AppendUnsigned(record, 7, 0xFFFFFFFFFFFFFF);
        AppendUnsigned(record, 8, n);
    }
    record += text;
}

}  // namespace orvel
