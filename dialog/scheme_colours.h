#pragma once
#include <cstdint>
#include <initializer_list>

namespace orvel {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours of a scheme by what they paint, the same for every front end.
struct SchemeColours {
    Rgb window;           // the dialogs' background
    Rgb windowText;       // labels on it
    Rgb base;             // the boxes' background
    Rgb text;             // text in the boxes
    Rgb placeholderText;  // a box's hint text
    Rgb button;
    Rgb buttonText;
    Rgb highlight;        // selected text's background
    Rgb highlightedText;
    Rgb link;             // links, on the window's or a box's background
    Rgb linkVisited;
    Rgb toolTipBase;
    Rgb toolTipText;
    Rgb disabledText;     // greyed out: readable, but below the contrast of enabled text
};

// The window's dark colours: every text at least 4.5:1 against what it is drawn on.
extern const SchemeColours kDarkColours;

// The relative luminance of sRGB colours, 0 (black) to 1 (white), and the contrast ratio of two,
// 1 to 21, as the accessibility guidelines (WCAG 2) define them.
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb one, Rgb other);

// Whether text is drawn lighter than its background: the colours are dark ones.
bool IsDark(Rgb background, Rgb text);

// The least contrast of a control's lines and marks (frames of boxes and buttons, check boxes,
// separators) against what they sit on, as the guidelines ask of parts that are not text.
inline constexpr double kPartContrast = 3.0;

// The colour of a control's lines and marks: ink (the text colour) softened toward the first
// background as far as it still reads at kPartContrast, with a little to spare, against every
// background given, so that marks stay quieter than text yet are seen in any scheme. Ink that
// cannot reach it on some background is returned as it is.
Rgb PartColour(Rgb ink, std::initializer_list<Rgb> backgrounds);

}  // namespace orvel
