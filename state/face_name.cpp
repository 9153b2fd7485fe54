/*
 * Reads and writes the fixed-size face name array, coping with a missing terminator on reading and
 * an overlong name on writing.
 */
#include "state/face_name.h"

#include <algorithm>

namespace orvel {
namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view FaceName(const FontDescription& font) {
    const char* end = std::find(std::begin(font.faceName), std::end(font.faceName), '\0');
    return {font.faceName, static_cast<std::size_t>(end - font.faceName)};
}

void SetFaceName(FontDescription& font, std::string_view face) {
    std::size_t length = face.size();
    if (length >= sizeof font.faceName) {
        // If a two-byte character fills bytes 30 and 31, the cut at 31 backs up to 30.
        length = sizeof font.faceName - 1;
        while (length > 0 && IsUtf8Continuation(face[length])) --length;
    }
    std::fill(std::copy_n(face.data(), length, font.faceName), std::end(font.faceName), '\0');
}

}  // namespace orvel
