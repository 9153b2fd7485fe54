// The command line of orvel-eval.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/options.h"

namespace orvel {
namespace {

// One command line and what parsing it must give. The members are filled by position in the table
// below, so their order matters to each row.
struct ParsedCase {
    std::vector<std::string> args;
    bool degrees;
    std::int32_t numberFormat;
    // -1 stands for automatic rounding, which is also what a command line without --round gives.
    std::int32_t roundingDigits;
    std::vector<std::string> expressions;
    bool help;
};

TEST(ParseEvalOptionsTest, ReadsSettingsExpressionsAndHelp) {
    // A value may follow its option as the next argument or after an equals sign, and the last of
    // a repeated option wins: degrees and then radians leaves degrees false. "-2^2" starts with a
    // dash and must still be taken as an expression.
    const ParsedCase cases[] = {
        {{}, false, Decimal, -1, {}, false},
        {{"1+1", "2"}, false, Decimal, -1, {"1+1", "2"}, false},
        {{"-2^2"}, false, Decimal, -1, {"-2^2"}, false},
        {{"--angles", "degrees"}, true, Decimal, -1, {}, false},
        {{"--angles=degrees", "--angles=radians"}, false, Decimal, -1, {}, false},
        {{"--round", "auto"}, false, Decimal, -1, {}, false},
        {{"--round=0"}, false, Decimal, 0, {}, false},
        {{"--round", "9", "1/3"}, false, Decimal, 9, {"1/3"}, false},
        {{"--format", "octal"}, false, Octal, -1, {}, false},
        {{"--format=hex"}, false, Hex, -1, {}, false},
        {{"--format", "exponent"}, false, Exponent, -1, {}, false},
        {{"--format=hex", "--format=decimal"}, false, Decimal, -1, {}, false},
        {{"--help"}, false, Decimal, -1, {}, true},
        {{"--angles=degrees", "--round=3", "--format=hex", "sin(30)"}, true, Hex, 3, {"sin(30)"}, false},
    };
    for (const auto& [args, degrees, numberFormat, roundingDigits, expressions, help] : cases) {
        // Fresh for each row, so an option that the row leaves out shows its default and nothing
        // carries over from the row before.
        EvalOptions options;
        std::string error;
        // ASSERT ends the test at a command line that is refused, as its settings would mean
        // nothing; the EXPECT lines after it report each wrong field.
        ASSERT_TRUE(ParseEvalOptions(args, options, error)) << ::testing::PrintToString(args) << ": " << error;
        EXPECT_EQ(options.settings.degrees, degrees) << ::testing::PrintToString(args);
        EXPECT_EQ(options.settings.numberFormat, numberFormat) << ::testing::PrintToString(args);
        EXPECT_EQ(options.settings.roundingDigits, roundingDigits) << ::testing::PrintToString(args);
        EXPECT_EQ(options.expressions, expressions) << ::testing::PrintToString(args);
        EXPECT_EQ(options.help, help) << ::testing::PrintToString(args);
    }
}

TEST(ParseEvalOptionsTest, ReadsTheDisplayOptions) {
    // Engineering is no number format of its own: it is Exponent with a display flag. A later
    // --format must therefore clear the flag too, as the rows that go on to exponent and hex
    // check. After "--" the text --group is no longer an option, so grouping stays off.
    const struct {
        std::vector<std::string> args;
        std::int32_t numberFormat;
        bool engineering;
        bool groupDigits;
    } cases[] = {
        {{}, Decimal, false, false},
        {{"--format=engineering"}, Exponent, true, false},
        {{"--format", "engineering", "--format", "exponent"}, Exponent, false, false},
        {{"--format=engineering", "--format=hex"}, Hex, false, false},
        {{"--group", "1"}, Decimal, false, true},
        {{"--", "--group"}, Decimal, false, false},
    };
    for (const auto& [args, numberFormat, engineering, groupDigits] : cases) {
        EvalOptions options;
        std::string error;
        ASSERT_TRUE(ParseEvalOptions(args, options, error)) << ::testing::PrintToString(args) << ": " << error;
        EXPECT_EQ(options.settings.numberFormat, numberFormat) << ::testing::PrintToString(args);
        EXPECT_EQ(options.display.engineering, engineering) << ::testing::PrintToString(args);
        EXPECT_EQ(options.display.groupDigits, groupDigits) << ::testing::PrintToString(args);
    }
}

TEST(ParseEvalOptionsTest, ReadsTheVersionRequestAnywhere) {
    // The first element spells out its type because the list's element type is deduced from it;
    // bare braces alone would leave nothing to deduce from.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"1+1", "--version"}}) {
        EvalOptions options;
        std::string error;
        ASSERT_TRUE(ParseEvalOptions(args, options, error)) << error;
        EXPECT_TRUE(options.version) << ::testing::PrintToString(args);
        EXPECT_FALSE(options.help) << ::testing::PrintToString(args);
    }
    EvalOptions options;
    std::string error;
    // The "--" ends the options, so the same text is now an expression and asks for no version.
    ASSERT_TRUE(ParseEvalOptions({"--", "--version"}, options, error)) << error;
    EXPECT_FALSE(options.version);
    EXPECT_EQ(options.expressions, std::vector<std::string>{"--version"});
}

struct BadUsageCase {
    std::vector<std::string> args;
    // For a bad value this is the value itself; for an unknown option, or one whose value is
    // missing or empty, it is the option's name.
    std::string culprit;  // what the message names
};

TEST(ParseEvalOptionsTest, NamesWhatIsWrongInOneLine) {
    // Unknown options, missing values and values outside the accepted set. 10 is refused where the
    // table above accepts 9, and "deg" shows that a shortened "degrees" is not enough.
    const BadUsageCase cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"1", "--verbose=2"}, "--verbose"},
        {{"--round"}, "--round"},
        {{"--angles"}, "--angles"},
        {{"--round", "10"}, "10"},
        {{"--round=-1"}, "-1"},
        {{"--round=x"}, "x"},
        {{"--angles=deg"}, "deg"},
        {{"--format", "binary"}, "binary"},
        {{"--format="}, "--format"},
    };
    for (const auto& [args, culprit] : cases) {
        EvalOptions options;
        std::string error;
        EXPECT_FALSE(ParseEvalOptions(args, options, error)) << ::testing::PrintToString(args);
        // The wording is left free: the message has only to contain the culprit and, by the next
        // check, to hold no newline.
        EXPECT_NE(error.find(culprit), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace orvel
