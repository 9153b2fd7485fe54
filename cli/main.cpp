// orvel-eval: the calculator's engine on the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "console.h"
#include "orvel/result_display.h"
#include "orvel/typed_text.h"
#include "line_editor.h"
#include "line_splitter.h"
#include "options.h"
#include "orvel_version.h"
#include "outcome_line.h"

namespace {

// Evaluates expressions from the command line if there are some, else from the line editor on a
// terminal, else from standard input in chunks cut into lines. Whatever the source, one Evaluator
// takes each expression in order, collects the result lines and remembers whether one failed.
// Warnings go straight to standard error, so they can appear ahead of results still held back.
class StderrNotifier : public orvel::EngineNotifier {
public:
    void ShowWarning(const std::string& text, const std::string&) override {
        std::fprintf(stderr, "warning: %s\n", text.c_str());
    }
};

class Evaluator {
public:
    Evaluator(const orvel::EvalOptions& options, bool interactive) : options_(options), interactive_(interactive) {}

    void operator()(std::string_view expression) {
        orvel::CalculationOutcome outcome = orvel::RunTypedCalculation(orvel::SplitUtf8(expression), options_.settings, notifier_);
        if (outcome.status == orvel::CalculationOutcome::Evaluated) {
            outcome.resultText = orvel::DisplayedResult(outcome, options_.settings, options_.display);
        }
        // Once false it stays false: a later success does not hide an earlier failure from the
        // exit status.
        allEvaluated_ = allEvaluated_ && outcome.status == orvel::CalculationOutcome::Evaluated;
        output_ += orvel::OutcomeLine(outcome);
        output_ += '\n';
        // A person sees each result at once; otherwise lines gather until they pass 65536 bytes,
        // which saves a write per line.
        if (interactive_ || output_.size() > (1u << 16)) Flush();
    }

    void Flush() {
        std::fwrite(output_.data(), 1, output_.size(), stdout);
        std::fflush(stdout);
        output_.clear();
    }

    bool allEvaluated() const { return allEvaluated_; }

private:
    // Held by reference, so the options must outlive the evaluator.
    const orvel::EvalOptions& options_;
    StderrNotifier notifier_;
    std::string output_;
    bool interactive_;
    bool allEvaluated_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    orvel::SetUpConsole();
    orvel::EvalOptions options;
    std::string error;
    if (!orvel::ParseEvalOptions(orvel::CommandLineArguments(argc, argv), options, error)) {
        std::fprintf(stderr, "orvel-eval: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(orvel::kEvalUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::puts("orvel-eval " ORVEL_VERSION);
        return 0;
    }
    Evaluator evaluate(options, orvel::IsInteractive());
    if (!options.expressions.empty()) {
        for (const std::string& expression : options.expressions) evaluate(expression);
    } else if (!orvel::EditTerminalLines([&evaluate](std::string_view line) { evaluate(line); })) {
        orvel::LineSplitter lines;
        std::vector<char> buffer(1 << 16);
        std::ptrdiff_t got;
        while ((got = orvel::ReadStandardInput(buffer.data(), buffer.size())) != 0) {
            if (got < 0) {
                std::perror("orvel-eval: standard input");
                return 2;
            }
            // A chunk may end inside a line; the splitter keeps that piece for the next Feed or
            // for Finish.
            lines.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)), evaluate);
        }
        lines.Finish(evaluate);
    }
    // Writes what is left below the size limit, as the Evaluator has no destructor that would.
    evaluate.Flush();
    return evaluate.allEvaluated() ? 0 : 1;
}
