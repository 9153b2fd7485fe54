/*
 * Holds the dark scheme and the contrast arithmetic that judges colours and derives quieter ones.
 * Channels are made linear, weighted into a luminance and compared as a ratio; PartColour tries
 * blends until that ratio suffices.
 */
#include "dialog/scheme_colours.h"

#include <algorithm>
#include <cmath>

namespace orvel {

const SchemeColours kDarkColours = {
    .window = {45, 45, 45},
    .windowText = {230, 230, 230},
    .base = {30, 30, 30},
    .text = {230, 230, 230},
    .placeholderText = {150, 150, 150},
    .button = {60, 60, 60},
    .buttonText = {230, 230, 230},
    .highlight = {38, 79, 120},
    .highlightedText = {255, 255, 255},
    .link = {120, 180, 255},
    .linkVisited = {200, 160, 255},
    .toolTipBase = {60, 60, 60},
    .toolTipText = {230, 230, 230},
    .disabledText = {128, 128, 128},
};

namespace {

// Undoes the sRGB transfer curve, which is a straight line near black and a power above it; the
// luminance weights hold only for linear values.
double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb one, Rgb other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Equal luminances count as not dark.
bool IsDark(Rgb background, Rgb text) { return RelativeLuminance(background) < RelativeLuminance(text); }

Rgb PartColour(Rgb ink, std::initializer_list<Rgb> backgrounds) {
    // Without a background there is nothing to blend from, and begin() below could not be read.
    if (backgrounds.size() == 0) return ink;
    // The spare keeps a mark above the line where a picture's rounding or a neighbouring shade
    // of the background would take it below.
    constexpr double kSpare = 0.3;
    const Rgb from = *backgrounds.begin();
    const auto mix = [&](int step) {
        const auto channel = [&](std::uint8_t a, std::uint8_t b) {
            // Adding 127 rounds to the nearest value: from 30 to 230 at step 100 gives 27777 /
            // 255, so 108.
            return static_cast<std::uint8_t>((a * (255 - step) + b * step + 127) / 255);
        };
        return Rgb{channel(from.red, ink.red), channel(from.green, ink.green), channel(from.blue, ink.blue)};
    };
    const auto reads = [&](Rgb colour) {
        for (Rgb background : backgrounds) {
            if (ContrastRatio(colour, background) < kPartContrast + kSpare) return false;
        }
        return true;
    };
    // Steps run from the background toward the ink, so the first blend that reads is the softest.
    // Step 255 would be the ink itself, which is returned below.
    for (int step = 0; step < 255; ++step) {
        if (const Rgb colour = mix(step); reads(colour)) return colour;
    }
    return ink;
}

}  // namespace orvel
