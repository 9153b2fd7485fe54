// The examples of the help page that ships with the program, run through orvel-eval: a page that
// drifts from the program fails here.
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.h"

namespace orvel {
namespace {

std::string ReadPage() {
    std::ifstream in(ORVEL_HELP_PAGE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string DecodeEntities(std::string text) {
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::char_traits<char>::length(entity), character);
        }
    }
    return text;
}

struct Example {
    std::vector<std::string> arguments;  // the example's options, then its expression
    std::string result;
};

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// Each marked expression, with its options, and the next marked result after it.
std::vector<Example> MarkedExamples(const std::string& page) {
    static const std::regex marked(
        R"re(<code class="example"(?: data-options="([^"]*)")?>([^<]*)</code>(?:(?!<code class="example")[\s\S])*?<samp class="result">([^<]*)</samp>)re");
    std::vector<Example> examples;
    for (auto match = std::sregex_iterator(page.begin(), page.end(), marked); match != std::sregex_iterator();
         ++match) {
        std::vector<std::string> arguments = SplitAtBlanks((*match)[1]);
        arguments.push_back(DecodeEntities((*match)[2]));
        examples.push_back({std::move(arguments), DecodeEntities((*match)[3])});
    }
    return examples;
}

TEST(HelpPageExamplesTest, EveryMarkedExampleShowsWhatTheProgramComputes) {
    const std::string page = ReadPage();
    ASSERT_FALSE(page.empty()) << ORVEL_HELP_PAGE;
    const std::vector<Example> examples = MarkedExamples(page);
    ASSERT_FALSE(examples.empty());
    for (const Example& example : examples) {
        const test::ProgramRun run = test::RunProgram(ORVEL_EVAL_PATH, example.arguments, "");
        EXPECT_EQ(run.standardOutput, example.result + "\n") << example.arguments.back();
    }
}

TEST(HelpPageExamplesTest, NoExpressionWithAValueIsLeftUnmarked) {
    // An expression in a plain code element followed by "= 4" or "is -4" escapes the check above.
    static const std::regex unmarked(R"re(<code>[^<]*</code>\s*(=|is)\s*(<samp>)?-?[0-9])re");
    std::smatch match;
    const std::string page = ReadPage();
    EXPECT_FALSE(std::regex_search(page, match, unmarked)) << match.str();
}

}  // namespace
}  // namespace orvel
