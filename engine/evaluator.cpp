#include "evaluator.h"

#include <algorithm>
#include <vector>

#include "char_class.h"
#include "constants.h"
#include "functions.h"
#include "orvel/format.h"
#include "normalize.h"
#include "number_text.h"
#include "reduction.h"

namespace orvel {

std::ptrdiff_t FindClosingParen(std::string_view text, std::ptrdiff_t open) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    auto findFrom = [&](char c, std::ptrdiff_t from) -> std::ptrdiff_t {
        if (from < 0 || from >= size) return -1;
        const auto found = text.find(c, static_cast<std::size_t>(from));
        return found == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(found);
    };
    std::ptrdiff_t a = open + 1;
    std::ptrdiff_t b = open + 1;
    for (;;) {
        const std::ptrdiff_t pa = findFrom('(', a);
        const std::ptrdiff_t pb = findFrom(')', b);
        a = pa + 1;
        b = pb + 1;
        if (a >= b || pa == -1) return pb;
    }
}

std::string PrepareWorkingText(std::string_view text) {
    std::string work(text);
    NormalizeExpression(work);
    if (!work.empty() && work[0] == '+') {
        work.erase(0, 1);
    } else if (!work.empty() && work[0] == '-') {
        work.insert(work.begin(), '0');
    }
    std::size_t signsAfterParen = 0;
    for (std::size_t i = 1; i < work.size(); ++i) {
        signsAfterParen += work[i - 1] == '(' && (work[i] == '-' || work[i] == '+');
    }
    if (signsAfterParen == 0) return work;
    std::string completed;
    completed.reserve(work.size() + signsAfterParen);
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (i > 0 && work[i - 1] == '(' && (work[i] == '-' || work[i] == '+')) completed += '0';
        completed += work[i];
    }
    return completed;
}

TokenList CutIntoTokens(EngineNotifier& notifier, const CalcSettings& settings, std::string_view work, int nesting) {
    TokenList tokens;
    const std::size_t length = work.size();
    std::int32_t depth = 0;
    std::size_t i = 0;
    while (i < length) {
        const char ch = work[i];
        if (IsNumberChar(ch)) {
            std::size_t end = i;
            while (end < length && IsNumberChar(work[end])) ++end;
            tokens.emplace_back(work.substr(i, end - i), depth);
            i = end;
        } else if (IsLetter(ch)) {
            std::size_t end = i;
            while (end < length && (IsNameChar(work[end]) || work[end] == '.')) ++end;
            if (end < length && work[end] == '(') {
                const std::ptrdiff_t close = FindClosingParen(work, static_cast<std::ptrdiff_t>(end));
                if (close < 0) throw InvalidArgument();  // an unclosed call has no argument
                // The call runs from the name to that ')', which is also where EvaluateFunction
                // finds the argument's end.
                const auto closeAt = static_cast<std::size_t>(close);
                tokens.emplace_back(EvaluateFunction(notifier, settings, work.substr(i, closeAt + 1 - i), nesting), depth);
                i = closeAt + 1;
            } else {
                tokens.emplace_back(LookupConstant(work.substr(i, end - i)), depth);
                i = end;
            }
        } else {
            ++i;
            if (ch == '(') {
                ++depth;
            } else if (ch == ')') {
                --depth;
            } else {
                tokens.emplace_back(work.substr(i - 1, 1), depth);
            }
        }
    }
    return tokens;
}

namespace {

// How deeply calls nest in a working text: a '(' right after a name opens a call, and the call
// ends at the ')' that closes it, the one FindClosingParen finds.
int DeepestCallNesting(std::string_view work) {
    std::vector<bool> parenIsCall;
    int calls = 0;
    int deepest = 0;
    bool inName = false;
    for (std::size_t i = 0; i < work.size(); ++i) {
        const char c = work[i];
        if (c == '(') {
            parenIsCall.push_back(inName);
            calls += inName;
            deepest = std::max(deepest, calls);
        } else if (c == ')' && !parenIsCall.empty()) {
            calls -= parenIsCall.back();
            parenIsCall.pop_back();
        }
        // A name starts with a letter and runs on over letters, digits and points.
        if (IsLetter(c)) {
            inName = true;
        } else if (!IsNumberChar(c)) {
            inName = false;
        }
    }
    return deepest;
}

}  // namespace

namespace {

double ReducePrepared(EngineNotifier& notifier, const CalcSettings& settings, std::string_view work, int nesting) {
    if (nesting > kMaxCallNesting) throw InvalidArgument();
    return ReduceTokens(CutIntoTokens(notifier, settings, work, nesting), notifier);
}

// A call's argument is an operand between stages like any other; rounding digits and number
// format shape only the text the top level shows, never a value that is computed on.
std::string ValueText(double value, const CalcSettings& settings, bool topLevel) {
    return topLevel ? ShownNumber(value, settings) : FormatFixed(value, 15);
}

}  // namespace

std::string EvaluatePrepared(EngineNotifier& notifier, const CalcSettings& settings, std::string_view work,
                             bool topLevel, int nesting) {
    return ValueText(ReducePrepared(notifier, settings, work, nesting), settings, topLevel);
}

double EvaluateValue(EngineNotifier& notifier, const CalcSettings& settings, std::string_view text) {
    const std::string work = PrepareWorkingText(text);
    // Calls nested too deeply would fail on the way down anyway; finding out first spares the
    // descent, whose cost grows with depth times length.
    if (DeepestCallNesting(work) > kMaxCallNesting) throw InvalidArgument();
    return ReducePrepared(notifier, settings, work, 0);
}

std::string EvaluateExpression(EngineNotifier& notifier, const CalcSettings& settings, std::string_view text,
                               bool topLevel) {
    return ValueText(EvaluateValue(notifier, settings, text), settings, topLevel);
}

}  // namespace orvel
