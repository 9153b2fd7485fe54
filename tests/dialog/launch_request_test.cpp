// What a start of Orvel asks for: the expression on its command line, --help and --version. The
// same rule on Linux and Windows; only the answer to --help differs.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/launch_request.h"
#include "text/unicode_text.h"

namespace orvel {
namespace {

TEST(LaunchRequestTest, TakesTheExpressionFromWhatIsNoOption) {
    const struct {
        std::vector<std::u16string> arguments;  // after the program's name
        std::optional<std::u16string> expression;
        InformationRequest information;
    } cases[] = {
        {{}, std::nullopt, InformationRequest::None},
        {{u"6*7"}, u"6*7", InformationRequest::None},
        // A shell splits an unquoted expression.
        {{u"2", u"+", u"3"}, u"2 + 3", InformationRequest::None},
        {{u"-style", u"fusion", u"--platform", u"xcb", u"-reverse", u"1+1"}, u"1+1", InformationRequest::None},
        {{u"-display", u":1"}, std::nullopt, InformationRequest::None},
        {{u"-style=fusion", u"--qmljsdebugger=port:1", u"-nograb", u"pi"}, u"pi", InformationRequest::None},
        {{u"--", u"-5+3"}, u"-5+3", InformationRequest::None},
        // What is no option is the expression, also where it starts with a minus.
        {{u"-5+3"}, u"-5+3", InformationRequest::None},
        {{u"-pi", u"*", u"2"}, u"-pi * 2", InformationRequest::None},
        {{u"-(1+2)", u"-reverse"}, u"-(1+2)", InformationRequest::None},
        {{u"--5"}, u"--5", InformationRequest::None},
        {{u"-platform=xcb"}, u"-platform=xcb", InformationRequest::None},
        {{u"-Style", u"2"}, u"-Style 2", InformationRequest::None},
        {{u"--", u"--", u"-1"}, u"-- -1", InformationRequest::None},
        {{u"--"}, std::nullopt, InformationRequest::None},
        {{u"-"}, u"-", InformationRequest::None},
        {{u""}, u"", InformationRequest::None},
        {{u"2\u00b73", u"\U0001F600"}, u"2\u00b73 \U0001F600", InformationRequest::None},
        {{u"--help"}, std::nullopt, InformationRequest::Help},
        {{u"-platform", u"xcb", u"--version", u"2+2"}, u"2+2", InformationRequest::Version},
        {{u"--version", u"--help"}, std::nullopt, InformationRequest::Version},
        // After "--" they are the expression.
        {{u"--", u"--help"}, u"--help", InformationRequest::None},
        {{u"--", u"-style", u"1"}, u"-style 1", InformationRequest::None},
        // The value of an option is no option of its own.
        {{u"-title", u"--help"}, std::nullopt, InformationRequest::None},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::u16string& argument : c.arguments) {
            shown += '[';
            shown += Utf8FromUtf16(argument);
            shown += ']';
        }
        SCOPED_TRACE(shown);
        const LaunchRequest request = ReadLaunchArguments(c.arguments);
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
