// The forms laid out in pixels for a language's texts, a box font, a scale and a direction.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/form_layout.h"
#include "form_places.h"

namespace orvel::test {
namespace {

// The widths of the main window's texts at a scale of 1, as an 8-point dialog font draws them.
struct Language {
    const char* name;
    int menu;
    int result;
};
constexpr Language kEnglish{"English", 26, 33};
constexpr Language kRussian{"Russian", 30, 55};

// A box font: the line a box needs and the result box's widest text, at a scale of 1.
struct BoxFont {
    int points;
    int line;
    int resultBox;
};

// A button keeps its frame, the focus rectangle and a pixel's gap clear of its text on each side.
constexpr int kButtonMargin = 8;

struct LayoutCase {
    Language language;
    BoxFont font;
    int scale;
    bool rightToLeft;
};

std::string NameOf(const LayoutCase& c) {
    return std::string(c.language.name) + "_" + std::to_string(c.font.points) + "pt_" + std::to_string(c.scale) + "x_" +
           (c.rightToLeft ? "mirrored" : "leftToRight");
}

LayoutInputs InputsFor(const LayoutCase& c) {
    LayoutInputs inputs;
    inputs.baseUnitX = 6 * c.scale;
    inputs.baseUnitY = 13 * c.scale;
    inputs.boxLineHeight = c.font.line * c.scale;
    inputs.needs = {{ControlRole::MenuButton, c.language.menu * c.scale},
                    {ControlRole::ResultButton, c.language.result * c.scale},
                    {ControlRole::ResultBox, c.font.resultBox * c.scale}};
    inputs.buttonMargin = kButtonMargin;
    inputs.scale = c.scale;
    inputs.rightToLeft = c.rightToLeft;
    return inputs;
}

// Inputs with the dialog font's units alone.
LayoutInputs Units(int x, int y) {
    LayoutInputs inputs;
    inputs.baseUnitX = x;
    inputs.baseUnitY = y;
    return inputs;
}

int Width(const Rect& r) { return r.right - r.left; }
int Height(const Rect& r) { return r.bottom - r.top; }
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class MainWindowLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MainWindowLayoutTest, EveryControlShowsItsTextInsideTheWindowAndNoneOverlaps) {
    const LayoutCase& c = GetParam();
    const Form& form = MainWindowForm();
    const FormLayout layout = LayOut(form, InputsFor(c));
    const FormLayout plain = LayOut(form, Units(6 * c.scale, 13 * c.scale));
    ASSERT_EQ(layout.places.size(), form.controls.size());
    // Never smaller than the form.
    EXPECT_GE(layout.clientWidth, plain.clientWidth);
    EXPECT_GE(layout.clientHeight, plain.clientHeight);
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        const Rect& place = layout.places[i];
        const ControlRole role = form.controls[i].role;
        SCOPED_TRACE(static_cast<int>(role));
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        EXPECT_LE(place.right, layout.clientWidth);
        EXPECT_LE(place.bottom, layout.clientHeight);
        // The boxes alone give up room, to the buttons beside them.
        if (form.controls[i].kind != ControlKind::Edit) {
            EXPECT_GE(Width(place), Width(plain.places[i]));
        }
        EXPECT_GE(Height(place), c.font.line * c.scale);
        for (std::size_t j = i + 1; j < layout.places.size(); ++j) EXPECT_FALSE(Overlap(place, layout.places[j])) << j;
    }
    const int margin = kButtonMargin * c.scale;
    EXPECT_GE(Width(PlaceOf(form, layout, ControlRole::MenuButton)), c.language.menu * c.scale + margin);
    EXPECT_GE(Width(PlaceOf(form, layout, ControlRole::ResultButton)), c.language.result * c.scale + margin);
    EXPECT_GE(Width(PlaceOf(form, layout, ControlRole::ResultBox)), c.font.resultBox * c.scale);
    // The rows keep their order and their right edges line up.
    const Rect expression = PlaceOf(form, layout, ControlRole::ExpressionBox);
    const Rect result = PlaceOf(form, layout, ControlRole::ResultBox);
    EXPECT_LT(expression.bottom, result.top);
    EXPECT_EQ(PlaceOf(form, layout, ControlRole::TopToggle).top, expression.top);
    EXPECT_EQ(PlaceOf(form, layout, ControlRole::ResultButton).top, result.top);
    // The columns line up: "<" above Menu, both boxes from the same edge, Result under the
    // expression box's end.
    const Rect resultButton = PlaceOf(form, layout, ControlRole::ResultButton);
    const Rect toggle = PlaceOf(form, layout, ControlRole::TopToggle);
    const Rect menu = PlaceOf(form, layout, ControlRole::MenuButton);
    EXPECT_EQ(toggle.left, menu.left);
    EXPECT_EQ(toggle.right, menu.right);
    if (c.rightToLeft) {
        EXPECT_EQ(expression.left, resultButton.left);
        EXPECT_EQ(expression.right, result.right);
    } else {
        EXPECT_EQ(expression.right, resultButton.right);
        EXPECT_EQ(expression.left, result.left);
    }
}

TEST_P(MainWindowLayoutTest, MirroredIsTheLeftToRightFormSeenInAMirror) {
    LayoutCase c = GetParam();
    const Form& form = MainWindowForm();
    c.rightToLeft = false;
    const FormLayout ltr = LayOut(form, InputsFor(c));
    c.rightToLeft = true;
    const FormLayout rtl = LayOut(form, InputsFor(c));
    EXPECT_EQ(rtl.clientWidth, ltr.clientWidth);
    EXPECT_EQ(rtl.clientHeight, ltr.clientHeight);
    for (std::size_t i = 0; i < ltr.places.size(); ++i) {
        const Rect& l = ltr.places[i];
        EXPECT_EQ(CornersOf({rtl.places[i]}), (Corners{{ltr.clientWidth - l.right, l.top, ltr.clientWidth - l.left, l.bottom}}))
            << i;
    }
    // The pin and Menu on the right, Result on the left.
    const Rect expression = PlaceOf(form, rtl, ControlRole::ExpressionBox);
    const Rect resultBox = PlaceOf(form, rtl, ControlRole::ResultBox);
    EXPECT_GE(PlaceOf(form, rtl, ControlRole::TopToggle).left, expression.right);
    EXPECT_GE(PlaceOf(form, rtl, ControlRole::MenuButton).left, resultBox.right);
    EXPECT_LE(PlaceOf(form, rtl, ControlRole::ResultButton).right, resultBox.left);
}

std::vector<LayoutCase> AllCases() {
    std::vector<LayoutCase> cases;
    for (const Language& language : {kEnglish, kRussian}) {
        for (const BoxFont& font : {BoxFont{8, 19, 200}, BoxFont{12, 26, 300}, BoxFont{28, 53, 700}, BoxFont{48, 86, 1200}}) {
            for (int scale : {1, 2}) {
                for (bool rightToLeft : {false, true}) cases.push_back({language, font, scale, rightToLeft});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowLayoutTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return NameOf(info.param); });

TEST(FormLayoutTest, TheFormAsItStandsAtTheDialogUnitsOfAnEightPointFont) {
    // Dialog units map as the dialog manager maps them, each rounded to the nearest pixel.
    const FormLayout layout = LayOut(MainWindowForm(), Units(6, 13));
    EXPECT_EQ(CornersOf(layout.places), (Corners{{48, 5, 366, 31},
                                                 {48, 36, 305, 62},
                                                 {312, 36, 366, 62},
                                                 {11, 5, 41, 31},
                                                 {11, 36, 41, 62}}));
    EXPECT_EQ(layout.clientWidth, 377);
    EXPECT_EQ(layout.clientHeight, 67);
}

TEST(FormLayoutTest, EnglishButtonsGetRoomForTheFocusRectangle) {
    // At 96 dots per inch "Menu" needs 26 pixels, all but the 30 the form gives it: with the
    // margins it takes 34, from the result box, and the window keeps its width.
    const Form& form = MainWindowForm();
    LayoutInputs inputs = Units(6, 13);
    inputs.needs = {{ControlRole::MenuButton, 26}, {ControlRole::ResultButton, 33}};
    inputs.buttonMargin = 8;
    const FormLayout layout = LayOut(form, inputs);
    const FormLayout plain = LayOut(form, Units(6, 13));
    EXPECT_EQ(CornersOf({PlaceOf(form, layout, ControlRole::MenuButton)}), (Corners{{11, 36, 45, 62}}));
    EXPECT_EQ(CornersOf({PlaceOf(form, layout, ControlRole::TopToggle)}), (Corners{{11, 5, 45, 31}}));
    EXPECT_EQ(PlaceOf(form, layout, ControlRole::ResultBox).left, 52);
    EXPECT_EQ(PlaceOf(form, layout, ControlRole::ExpressionBox).left, 52);
    EXPECT_EQ(CornersOf({PlaceOf(form, layout, ControlRole::ResultButton)}),
              CornersOf({PlaceOf(form, plain, ControlRole::ResultButton)}));
    EXPECT_EQ(layout.clientWidth, plain.clientWidth);
}

TEST(FormLayoutTest, AboutBoxLabelsPushTheLinksRightAndOkGrowsToItsLeft) {
    const Form& form = AboutBoxForm();
    const FormLayout plain = LayOut(form, Units(6, 13));
    LayoutInputs inputs = Units(6, 13);
    inputs.needs = {{ControlRole::HomeLabel, 110}, {ControlRole::OkButton, 100}};
    inputs.buttonMargin = 8;
    const FormLayout layout = LayOut(form, inputs);
    const Rect label = PlaceOf(form, layout, ControlRole::HomeLabel);
    // The text's 110 and an average character (6) of room before the link.
    EXPECT_EQ(label.right - label.left, 116);
    // The home label was 60 wide; both links move right by the 56 it grew, the window with them.
    for (ControlRole link : {ControlRole::HomeLink, ControlRole::ContactLink}) {
        EXPECT_EQ(PlaceOf(form, layout, link).left, PlaceOf(form, plain, link).left + 56);
        EXPECT_GE(PlaceOf(form, layout, link).left, label.left + 110 + 6);
    }
    EXPECT_EQ(layout.clientWidth, plain.clientWidth + 56);
    const Rect ok = PlaceOf(form, layout, ControlRole::OkButton);
    EXPECT_EQ(ok.right - ok.left, 108);
    EXPECT_EQ(ok.right, PlaceOf(form, plain, ControlRole::OkButton).right + 56);
}

// A label that a longer language widens keeps a gap before its link, however long it is.
TEST(FormLayoutTest, AWidenedLabelNeverTouchesItsLink) {
    const Form& form = AboutBoxForm();
    for (const int width : {80, 92, 93, 200}) {
        LayoutInputs inputs = Units(6, 13);
        inputs.needs = {{ControlRole::ContactLabel, width}};
        const FormLayout layout = LayOut(form, inputs);
        const Rect label = PlaceOf(form, layout, ControlRole::ContactLabel);
        EXPECT_GE(PlaceOf(form, layout, ControlRole::ContactLink).left, label.left + width + 6) << width;
    }
}

TEST(FormLayoutTest, RowsGrowWithoutABoxFontOnlyWhenAsked) {
    // The About box has no boxes: it keeps its rows.
    const FormLayout about = LayOut(AboutBoxForm(), Units(6, 13));
    EXPECT_EQ(about.clientHeight, 153);
    EXPECT_EQ(CornersOf({PlaceOf(AboutBoxForm(), about, ControlRole::ContactLabel)}), (Corners{{54, 62, 146, 75}}));
}

}  // namespace
}  // namespace orvel::test
