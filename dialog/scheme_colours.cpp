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
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsDark(Rgb background, Rgb text) { return RelativeLuminance(background) < RelativeLuminance(text); }

}  // namespace orvel
