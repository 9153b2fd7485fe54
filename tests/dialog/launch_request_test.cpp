// What a start of Orvel asks for: the expression on its command line, --help and --version. The
// same rule on Linux and Windows, where only the Qt window passes over Qt's options.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/launch_request.h"
#include "engine/unicode_text.h"

namespace orvel {
namespace {

TEST(LaunchRequestTest, TakesTheExpressionFromWhatIsNoOption) {
    constexpr ToolkitOptions kQt = ToolkitOptions::Qt;
    constexpr ToolkitOptions kNone = ToolkitOptions::None;
    const struct {
        ToolkitOptions toolkit;
        std::vector<std::u16string> arguments;  // after the program's name
        std::optional<std::u16string> expression;
        InformationRequest information;
    } cases[] = {
        {kQt, {}, std::nullopt, InformationRequest::None},
        {kQt, {u"6*7"}, u"6*7", InformationRequest::None},
        // A shell splits an unquoted expression.
        {kQt, {u"2", u"+", u"3"}, u"2 + 3", InformationRequest::None},
        {kQt, {u"-style", u"fusion", u"--platform", u"xcb", u"-reverse", u"1+1"}, u"1+1", InformationRequest::None},
        {kQt, {u"-display", u":1"}, std::nullopt, InformationRequest::None},
        {kQt, {u"-style=fusion", u"--qmljsdebugger=port:1", u"-nograb", u"pi"}, u"pi", InformationRequest::None},
        {kQt, {u"--", u"-5+3"}, u"-5+3", InformationRequest::None},
        // What is no option is the expression, also where it starts with a minus.
        {kQt, {u"-5+3"}, u"-5+3", InformationRequest::None},
        {kNone, {u"-5+3"}, u"-5+3", InformationRequest::None},
        {kQt, {u"-pi", u"*", u"2"}, u"-pi * 2", InformationRequest::None},
        {kQt, {u"-(1+2)", u"-reverse"}, u"-(1+2)", InformationRequest::None},
        {kQt, {u"--5"}, u"--5", InformationRequest::None},
        {kQt, {u"-platform=xcb"}, u"-platform=xcb", InformationRequest::None},
        {kQt, {u"-Style", u"2"}, u"-Style 2", InformationRequest::None},
        // Qt's options mean nothing to the Win32 window.
        {kNone, {u"-style", u"fusion", u"1+1"}, u"-style fusion 1+1", InformationRequest::None},
        {kNone, {u"-reverse"}, u"-reverse", InformationRequest::None},
        {kQt, {u"--", u"--", u"-1"}, u"-- -1", InformationRequest::None},
        {kQt, {u"--"}, std::nullopt, InformationRequest::None},
        {kQt, {u"-"}, u"-", InformationRequest::None},
        {kQt, {u""}, u"", InformationRequest::None},
        {kQt, {u"2\u00b73", u"\U0001F600"}, u"2\u00b73 \U0001F600", InformationRequest::None},
        {kQt, {u"--help"}, std::nullopt, InformationRequest::Help},
        {kNone, {u"--help"}, std::nullopt, InformationRequest::Help},
        {kQt, {u"-platform", u"xcb", u"--version", u"2+2"}, u"2+2", InformationRequest::Version},
        {kNone, {u"-platform", u"xcb", u"--version", u"2+2"}, u"-platform xcb 2+2", InformationRequest::Version},
        {kQt, {u"--version", u"--help"}, std::nullopt, InformationRequest::Version},
        // After "--" they are the expression.
        {kQt, {u"--", u"--help"}, u"--help", InformationRequest::None},
        {kQt, {u"--", u"-style", u"1"}, u"-style 1", InformationRequest::None},
        // The value of an option is no option of its own.
        {kQt, {u"-title", u"--help"}, std::nullopt, InformationRequest::None},
    };
    for (const auto& c : cases) {
        std::string shown = c.toolkit == kQt ? "Qt " : "none ";
        for (const std::u16string& argument : c.arguments) {
            shown += '[';
            shown += Utf8FromUtf16(argument);
            shown += ']';
        }
        SCOPED_TRACE(shown);
        const LaunchRequest request = ReadLaunchArguments(c.arguments, c.toolkit);
        EXPECT_EQ(request.expression, c.expression);
        EXPECT_EQ(request.information, c.information);
        EXPECT_TRUE(request.startupId.empty());
        EXPECT_TRUE(request.activationToken.empty());
    }
}

TEST(LaunchRequestTest, AnswersHelpAndVersionInLines) {
    for (const ToolkitOptions toolkit : {ToolkitOptions::Qt, ToolkitOptions::None}) {
        const std::string help = InformationText(InformationRequest::Help, toolkit);
        EXPECT_TRUE(help.starts_with("usage: orvel ")) << help;
        EXPECT_NE(help.find("--version\n"), std::string::npos) << help;
        EXPECT_TRUE(help.ends_with("\n")) << help;
        // A console window of 80 columns shows each line whole.
        for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
            EXPECT_LT(end - start, 80u) << help.substr(start, end - start);
        }
        // Qt's options are named only where Qt reads them.
        EXPECT_EQ(help.find("-platform") != std::string::npos, toolkit == ToolkitOptions::Qt) << help;
        const std::string version = InformationText(InformationRequest::Version, toolkit);
        EXPECT_TRUE(version.starts_with("orvel ")) << version;
        EXPECT_TRUE(version.ends_with("\n")) << version;
        EXPECT_EQ(InformationText(InformationRequest::None, toolkit), "");
    }
}

}  // namespace
}  // namespace orvel
