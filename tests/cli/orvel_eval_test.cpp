// The orvel-eval command as a script sees it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvel_version.h"
#include "run_program.h"

namespace orvel {
namespace {

using test::ProgramRun;

// ORVEL_EVAL_PATH has to come from the build. Each call starts a new program, so options given in
// one case cannot reach the next. With the default empty input the program finds its standard
// input already at its end.
ProgramRun Eval(const std::vector<std::string>& arguments, const std::string& input = "") {
    return test::RunProgram(ORVEL_EVAL_PATH, arguments, input);
}

TEST(OrvelEvalTest, PrintsOneLinePerArgument) {
    // The power binds before the product and the sign: 2*(3+4)^2 is 2*49 = 98 and -2^2 is -(2^2) =
    // -4. A comma serves as the decimal point and blanks are skipped, so "1 , 5 + 2" is 1.5+2 =
    // 3.5.
    const ProgramRun run = Eval({"2*(3+4)^2", "1/3", "-2^2", "1 , 5 + 2"});
    EXPECT_EQ(run.standardOutput, "98\n0.333333333333\n-4\n3.5\n");
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitStatus, 0);
}

TEST(OrvelEvalTest, PrintsHintsWithoutTheirBlanksAndWithTheirSelection) {
    // The brackets hold the start and end of the selection, counted from 0 with the end left out:
    // in 2+*3 the signs at 1 and 2 give [1,3]. Equal numbers mark a caret, as [2,2] behind 2+.
    // Missing brackets and improper arguments print no selection.
    const std::pair<const char*, const char*> cases[] = {
        {"2+*3", "error: Together '+*' [1,3]"},
        {"2+", "error: Paste number here [2,2]"},
        {"(1)(2)", "error: Paste operator here [3,3]"},
        {"pie", "error: Unknown constant [0,-1]"},
        {"sinx(2)", "error: Unknown function [0,4]"},
        {"2$3", "error: Unknown symbol '$' [1,2]"},
        {"(2", "error: Missing ')'"},
        {")+(2", "error: Missing '(' and ')'"},
        {"sin(*2)", "error: Encountered an improper argument."},
    };
    for (const auto& [expression, line] : cases) {
        const ProgramRun run = Eval({expression});
        EXPECT_EQ(run.standardOutput, std::string(line) + "\n") << expression;
        EXPECT_EQ(run.exitStatus, 1) << expression;
    }
}

TEST(OrvelEvalTest, GoesOnAfterAFaultAndEndsWithStatusOne) {
    // The last expression is good, so status 1 shows that an earlier fault counts for the whole
    // run.
    const ProgramRun run = Eval({"1", "sin()", "2+", "3"});
    EXPECT_EQ(run.standardOutput, "1\nerror: Encountered an improper argument.\nerror: Paste number here [2,2]\n3\n");
    EXPECT_EQ(run.exitStatus, 1);
}

TEST(OrvelEvalTest, WarnsOnStandardErrorForEachDivisionByZero) {
    // Warnings add up per division, not per expression: two from the first, two from the second,
    // where one sits inside sin, and none from 5/2 make four. Such a division yields 0 and leaves
    // the status at 0.
    const ProgramRun run = Eval({"1/0+1/0", "1/0+sin(1/0)", "5/2"});
    EXPECT_EQ(run.standardOutput, "0\n0\n2.5\n");
    std::string warnings;
    for (int i = 0; i < 4; ++i) warnings += "warning: Division to the zero!\n";
    EXPECT_EQ(run.standardError, warnings);
    EXPECT_EQ(run.exitStatus, 0);
}

TEST(OrvelEvalTest, ReadsStandardInputLineByLineWhenGivenNoExpression) {
    // Six lines, among them an empty one, one of blanks and a last one without a newline. The
    // empty ones are faults that still take an output line, so results stay in step with the
    // input.
    const ProgramRun run = Eval({}, "1+1\r\n2*3\n\n4/0\r\n  \n7");
    EXPECT_EQ(run.standardOutput, "2\n6\nerror: Enter expression [0,-1]\n0\nerror: Enter expression [0,-1]\n7\n");
    EXPECT_EQ(run.standardError, "warning: Division to the zero!\n");
    EXPECT_EQ(run.exitStatus, 1);
}

TEST(OrvelEvalTest, RemovesOnlyOneCarriageReturnPerLine) {
    // Taking one \r off the end of the first line leaves 2\r, whose \r is the character at 1. In
    // the second line the \r stands before +2, so it stays and is rejected too.
    const ProgramRun run = Eval({}, "2\r\r\n1\r+2\n");
    EXPECT_EQ(run.standardOutput, "error: Unknown symbol '\\r' [1,2]\nerror: Unknown symbol '\\r' [1,2]\n");
    EXPECT_EQ(run.exitStatus, 1);
}

TEST(OrvelEvalTest, ReadsManyLines) {
    std::string input;
    std::string expected;
    // The input comes to 148,890 bytes and the expected output to 108,894, both more than the 64
    // KiB a Linux pipe holds by default, so neither fits into its pipe in one piece.
    for (int i = 0; i < 20000; ++i) {
        input += std::to_string(i) + "+1\n";
        expected += std::to_string(i + 1) + "\n";
    }
    const ProgramRun run = Eval({}, input);
    EXPECT_EQ(run.standardOutput, expected);
    EXPECT_EQ(run.exitStatus, 0);
}

TEST(OrvelEvalTest, PrintsNothingForEmptyInput) {
    // No bytes means no lines, hence no output, while a lone newline would be an empty line and
    // print an error.
    const ProgramRun run = Eval({}, "");
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.exitStatus, 0);
}

struct OptionsCase {
    std::vector<std::string> arguments;
    std::string output;
};

TEST(OrvelEvalTest, TakesTheSettingsFromItsOptions) {
    // When an option comes twice, the last one counts. Rounding takes the half in 2.5 up to 3, and
    // in engineering form it works on the scaled number: -12345 is -12.345e+003, then -12.35e+003.
    // Hex shows a whole number, so exp(3), about 20.09, gives 0x14 = 20. Grouping leaves the
    // fraction, 999 and hex output alone.
    const OptionsCase cases[] = {
        {{"sin(30)"}, "-0.988031624093\n"},
        {{"--angles", "degrees", "sin(30)"}, "0.5\n"},
        {{"--angles=degrees", "sin(30)"}, "0.5\n"},
        {{"--angles=degrees", "--angles", "radians", "sin(30)"}, "-0.988031624093\n"},
        {{"--round", "2", "10/3"}, "3.33\n"},
        {{"--round=0", "2.5"}, "3\n"},
        {{"--round=9", "--round=auto", "10/3"}, "3.333333333333\n"},
        {{"--format", "hex", "255"}, "0xff\n"},
        {{"--format=octal", "8"}, "010\n"},
        {{"--format=exponent", "1500"}, "1.500000e+003\n"},
        {{"--format=hex", "--format", "decimal", "255"}, "255\n"},
        {{"--format=hex", "exp(3)", "log(0)"}, "0x14\n0x80000000\n"},
        {{"--round=2", "--angles=degrees", "--format=exponent", "asin(1)/3"}, "3.000000e+001\n"},
        {{"--format=engineering", "12345", "0.000123"}, "12.345000e+003\n123.000000e-006\n"},
        {{"--format", "engineering", "--round", "2", "-12345"}, "-12.35e+003\n"},
        {{"--format=engineering", "--format=exponent", "12345"}, "1.234500e+004\n"},
        {{"--group", "1234567891.25", "-1000", "999"}, "1\u202f234\u202f567\u202f891.25\n-1\u202f000\n999\n"},
        {{"--group", "--format=hex", "1234567"}, "0x12d687\n"},
    };
    for (const auto& [arguments, output] : cases) {
        const ProgramRun run = Eval(arguments);
        EXPECT_EQ(run.standardOutput, output) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.exitStatus, 0) << ::testing::PrintToString(arguments);
    }
}

TEST(OrvelEvalTest, AppliesOptionsToStandardInput) {
    // Options alone do not count as an expression, so standard input is still read.
    const ProgramRun run = Eval({"--round=1", "--format=decimal"}, "10/3\n2/3\n");
    EXPECT_EQ(run.standardOutput, "3.3\n0.7\n");
}

TEST(OrvelEvalTest, RejectsBadUsageWithOneLineAndStatusTwo) {
    // Rounding accepts 9 but not 10 or -1, and option values are matched by case. The case with 1
    // before --angles prints no result for the 1, so the arguments are checked before the first
    // result is printed.
    const std::vector<std::string> cases[] = {
        {"--bogus"},
        {"--bogus", "1+1"},
        {"--round"},
        {"1", "--angles"},
        {"--round", "10"},
        {"--round=-1"},
        {"--round="},
        {"--round=x"},
        {"--angles=gradians"},
        {"--angles", "Degrees"},
        {"--format", "binary"},
        {"--format=HEX"},
    };
    for (const auto& arguments : cases) {
        const ProgramRun run = Eval(arguments);
        EXPECT_EQ(run.exitStatus, 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.standardOutput, "") << ::testing::PrintToString(arguments);
        // Has to stop the test here: for an empty string find gives npos and size() - 1 wraps
        // round to the same value, so the next check would pass.
        ASSERT_FALSE(run.standardError.empty()) << ::testing::PrintToString(arguments);
        // The first newline being the last character means exactly one line.
        EXPECT_EQ(run.standardError.find('\n'), run.standardError.size() - 1) << run.standardError;
    }
}

TEST(OrvelEvalTest, PrintsUsageForHelp) {
    const ProgramRun run = Eval({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.standardOutput.starts_with("usage: orvel-eval")) << run.standardOutput;
    for (const char* word : {"--angles", "--round", "--format", "--version", "EXPRESSION"}) {
        EXPECT_NE(run.standardOutput.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(run.standardError, "");
}

TEST(OrvelEvalTest, PrintsItsVersion) {
    const ProgramRun run = Eval({"--version"});
    EXPECT_EQ(run.exitStatus, 0);
    // ORVEL_VERSION has to be a string literal, as it is joined with its neighbours at compile
    // time.
    EXPECT_EQ(run.standardOutput, "orvel-eval " ORVEL_VERSION "\n");
    EXPECT_EQ(run.standardError, "");
}

TEST(OrvelEvalTest, CountsPositionsInUtf8Characters) {
    // Positions count characters, not bytes: in the case that ends in [4,4] after \xff, the four
    // characters take seven bytes. A cut sequence is taken byte by byte, so 1+\xe2\x82 stops at
    // \xe2. The first literal is split because the 3 would otherwise be read as part of the hex
    // escape.
    const std::pair<const char*, const char*> cases[] = {
        {"2\xe2\x82\xac" "3", "error: Unknown symbol '\xe2\x82\xac' [1,2]"},
        {"\xe2\x82\xac+1", "error: Unknown symbol '\xe2\x82\xac' [0,1]"},
        {"\xe2\x82\xac+", "error: Paste number here [2,2]"},
        {"\xf0\x9f\x98\x80+", "error: Paste number here [2,2]"},  // two UTF-16 units, one character
        // A byte that is not UTF-8 is a character of its own, written as an escape.
        {"\xff+1", "error: Unknown symbol '\\xff' [0,1]"},
        {"1+\xe2\x82", "error: Unknown symbol '\\xe2' [2,3]"},
        {"\xc3\xa9\xff\xe2\x82\xac+", "error: Paste number here [4,4]"},
        {"\xe2\x82\xac(1)(2)", "error: Paste operator here [4,4]"},
    };
    for (const auto& [expression, line] : cases) {
        // An expression the platform cannot pass as an argument is tried on standard input alone,
        // which carries raw bytes.
        if (test::CanPassAsArgument(expression)) {
            EXPECT_EQ(Eval({expression}).standardOutput, std::string(line) + "\n") << expression;
        }
        EXPECT_EQ(Eval({}, std::string(expression) + "\n").standardOutput, std::string(line) + "\n") << expression;
    }
}

}  // namespace
}  // namespace orvel
