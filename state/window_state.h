#pragma once
#include <cstdint>

#include "orvel/settings.h"

namespace orvel {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// A logical-font description, field for field; the state file keeps face, height, italic, weight.
struct FontDescription {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;  // 0 default, 400 normal, 700 bold
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};  // NUL-terminated, at most 31 characters (UTF-8 here)

    bool operator==(const FontDescription&) const = default;
};

// The window's persisted placement and looks; one record for the life of the process.
struct WindowState {
    Point position;        // where the top-left corner goes at start
    Rect windowRect;       // outer rectangle as last captured; only its size is used to place
    bool onTop = true;
    FontDescription font;  // of both edit boxes
};

// What the state file keeps of a window besides its two reserved fields.
struct StoredState {
    WindowState window;
    CalcSettings settings;
};

// What a first start without a state file uses: on top, Verdana at 13 pixels in both boxes, and
// the calculation settings as CalcSettings starts them (radians, Auto, Decimal). The position is
// the window's to choose (it centres itself on the desktop).
StoredState DefaultState();

}  // namespace orvel
