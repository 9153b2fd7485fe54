// The one-pass reduction against the literal rescan-and-replace, on many generated expressions
// under every setting: same values, same warnings, same failures.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker.h"
#include "evaluator.h"
#include "orvel/format.h"
#include "reduction.h"
#include "orvel/settings.h"
#include "tokens.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;
using test::RecordingNotifier;

// Random expressions a user could type: numbers (zeros among them, so that divisions by zero
// happen), the seven operators, nested parentheses with signs after '(', constants and calls.
// Powers and roots get small right operands so that no case takes long.
class ExpressionGenerator {
public:
    // A fixed seed gives the same expressions on each run, so a failing one can be met again. The
    // draws use the raw engine output with %, because the standard fixes the numbers of mt19937_64
    // but not those of its distributions.
    explicit ExpressionGenerator(std::uint64_t seed) : random_(seed) {}

    std::string Expression() {
        std::string text;
        if (Chance(5)) text += Pick({"-", "+"});
        return text + Sum(0);
    }

private:
    // Operand opens no further bracket at this depth and falls back to a plain number, which is
    // what ends the mutual recursion of Sum, Operand and Parenthesized.
    static constexpr int kMaxDepth = 4;

    bool Chance(unsigned oneIn) { return random_() % oneIn == 0; }
    // The list must not be empty, as its size is the divisor. An entry listed twice is drawn twice
    // as often: in Sum, "*" and "/" each have 2 chances in 9, the other operators 1.
    std::string Pick(std::initializer_list<const char*> choices) {
        return *(choices.begin() + static_cast<std::ptrdiff_t>(random_() % choices.size()));
    }

    std::string Sum(int depth) {
        std::string text = Operand(depth);
        // Up to six operators at depths 0 and 1, and at most two below, so that nesting does not
        // make the expression explode in size.
        const unsigned operators = static_cast<unsigned>(random_() % (depth < 2 ? 7 : 3));
        for (unsigned i = 0; i < operators; ++i) {
            const std::string op = Pick({"+", "-", "*", "/", "%", "^", "#", "/", "*"});
            text += op;
            // Negative right operands come in brackets, since this generator puts a sign only at
            // the start of the text or after a '('.
            if (op == "^") {
                text += Pick({"0", "1", "2", "3", "5", "0.5", "2.9", "(-1)", "(-2)", "(0-3)", "abs(2)"});
            } else if (op == "#") {
                text += Pick({"1", "2", "3", "5", "0", "2.5", "(-2)", "(-3)"});
            } else {
                text += Operand(depth);
            }
        }
        return text;
    }

    std::string Operand(int depth) {
        // Of ten equally likely draws, four give a number, one a constant, one a form of zero or a
        // tiny value, two a bracket and two a function call. Changing the number or order of draws
        // anywhere changes all expressions that follow.
        switch (random_() % 10) {
            case 0: case 1: case 2: case 3: return Number();
            case 4: return Pick({"pi", "e", "fi", "fi1", "sqrt2", "ln10", "pi2", "pib"});
            case 5: return Pick({"0", "0.0", "(2-2)", "0,0", "(0.0000000000000001*3)"});
            case 6: case 7:
                if (depth < kMaxDepth) return Parenthesized("", depth);
                return Number();
            default:
                if (depth < kMaxDepth) {
                    return Parenthesized(Pick({"sin", "sinh", "asin", "cos", "cosh", "acos", "tan", "tanh", "atan",
                                               "ceil", "floor", "exp", "abs", "log", "log10"}),
                                         depth);
                }
                return Number();
        }
    }

    // A bracketed sum one level deeper, perhaps with a sign after the '(', after a function name.
    std::string Parenthesized(std::string text, int depth) {
        // Each random part is added in its own statement. Within one chain of + the order of the
        // calls is not fixed by the language, and the same seed could then give different texts on
        // different compilers.
        text += '(';
        text += Sign();
        text += Sum(depth + 1);
        text += ')';
        return text;
    }

    std::string Sign() { return Chance(4) ? Pick({"-", "+"}) : ""; }

    std::string Number() {
        if (Chance(2)) {
            return Pick({"1", "2", "3", "7", "10", "100", "0.5", "2.5", "0.1", "0.001", "12.75", "1,5", "999",
                         "0.0000001", "123456.789", "0.333333333333333"});
        }
        std::string text = std::to_string(random_() % 1000);
        if (Chance(2)) {
            text += '.';
            // The fraction is appended without leading zeros, so a draw of 5 gives ".5" and not
            // ".00005". Small values therefore come from the fixed list above.
            text += std::to_string(random_() % 100000);
        }
        return text;
    }

    std::mt19937_64 random_;
};

// All that the two ways of reducing are compared on. The warning count is kept for failed
// reductions too, so that a failure must also happen at the same point.
struct Reduction {
    std::optional<double> value;  // none: the sequence could not be reduced
    std::size_t warnings = 0;
};

template <typename Reduce>
Reduction Run(const TokenList& tokens, Reduce reduce) {
    RecordingNotifier notifier;
    Reduction reduction;
    // Only InvalidArgument counts as a failed reduction and leaves the value empty; another
    // exception escapes and fails the test. The warnings are read after the try block, so those
    // given before the failure are counted.
    try {
        reduction.value = reduce(tokens, notifier);
    } catch (const InvalidArgument&) {
    }
    reduction.warnings = notifier.warnings.size();
    return reduction;
}

Reduction OnePass(const TokenList& tokens) {
    return Run(tokens, [](const TokenList& t, EngineNotifier& n) { return ReduceInOnePass(t, n); });
}
Reduction Literally(const TokenList& tokens) {
    return Run(tokens, [](const TokenList& t, EngineNotifier& n) { return ReduceLiterally(t, n); });
}
Reduction Chosen(const TokenList& tokens) {
    return Run(tokens, [](const TokenList& t, EngineNotifier& n) { return ReduceTokens(t, n); });
}

bool SameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

::testing::AssertionResult SameReduction(const Reduction& actual, const Reduction& reference) {
    // Both must have succeeded or both failed before the values are compared; after this check,
    // testing one of them for a value is enough to read both.
    if (actual.value.has_value() != reference.value.has_value()) {
        return ::testing::AssertionFailure() << (actual.value ? "reduced where the reference failed"
                                                              : "failed where the reference reduced");
    }
    if (actual.value && !SameValue(*actual.value, *reference.value)) {
        return ::testing::AssertionFailure() << "value " << *actual.value << ", reference " << *reference.value;
    }
    if (actual.warnings != reference.warnings) {
        return ::testing::AssertionFailure() << actual.warnings << " warnings, reference " << reference.warnings;
    }
    return ::testing::AssertionSuccess();
}

std::string Describe(const TokenList& tokens) {
    std::string text;
    for (const Token& token : tokens) {
        text += '[';
        // An op of 0 marks a number. Numbers are written with six decimals, so 2 at depth 0
        // appears as [2.000000@0], and a tiny value looks like 0 in a failure message.
        text += token.op != 0 ? std::string(1, token.op) : std::to_string(token.value);
        text += '@';
        text += std::to_string(token.depth);
        text += ']';
    }
    return text;
}

class ReductionDifferentialTest : public EngineTest {};

TEST_F(ReductionDifferentialTest, OnePassMatchesTheLiteralReductionOnGeneratedExpressions) {
    ExpressionGenerator generator(0x0e5c0ffee);
    // A separate engine picks the tokens to drop, so the damage done below does not shift the
    // sequence of generated expressions.
    std::mt19937 mutations(7);
    int warned = 0;
    int notFinite = 0;
    // Each expression runs under 2 angle settings and 11 digit settings, which makes 400 * 22 =
    // 8800 comparisons in all.
    for (int round = 0; round < 400; ++round) {
        const std::string text = generator.Expression();
        ExpressionHint hint;
        ASSERT_TRUE(CheckExpression(text, hint)) << text << ": " << HintText(hint);
        const std::string work = PrepareWorkingText(text);
        for (const bool degrees : {false, true}) {
            for (std::int32_t digits = -1; digits <= 9; ++digits) {
                settings = {degrees, Decimal, digits};
                // Cutting the text can give warnings of its own. They are kept apart from those of
                // the reduction, because only the sum of both must match the whole evaluation
                // further down.
                RecordingNotifier cutNotifier;
                const TokenList tokens = CutIntoTokens(cutNotifier, settings, work, 0);
                // The one-pass way is compared only on well-formed lists, so this has to hold
                // before OnePass is called.
                ASSERT_TRUE(IsWellFormed(tokens)) << text;

                const Reduction reference = Literally(tokens);
                ASSERT_TRUE(reference.value.has_value()) << text;
                ASSERT_TRUE(SameReduction(OnePass(tokens), reference))
                    << text << " with degrees " << degrees << ", digits " << digits << ": " << Describe(tokens);
                ASSERT_TRUE(SameReduction(Chosen(tokens), reference)) << text;
                warned += reference.warnings > 0;
                notFinite += !std::isfinite(*reference.value);

                // The whole evaluation shows the reference value. The number format plays no part in
                // the tokens, so each combination takes the next format in turn: every expression
                // meets all four, and every combination of settings is met by many expressions.
                settings.numberFormat = (round + digits + 1 + (degrees ? 2 : 0)) % 4;
                // For example, round 0 with 3 digits and degrees on gives (0 + 3 + 1 + 2) % 4 =
                // format 2. The + 1 offsets the lowest digits setting, -1, so the remainder is not
                // negative. The setting is changed only after the tokens are cut and must be in
                // place before the evaluation here.
                RecordingNotifier notifier;
                ASSERT_EQ(EvaluateExpression(notifier, settings, text, true),
                          ApplyNumberFormat(*reference.value, settings.numberFormat,
                                            FormatResult(*reference.value, digits)))
                    << text << " in format " << settings.numberFormat << " with degrees " << degrees
                    << ", digits " << digits;
                ASSERT_EQ(notifier.warnings.size(), cutNotifier.warnings.size() + reference.warnings) << text;

                // A token dropped makes most lists malformed; the chosen way must still act literally.
                TokenList damaged = tokens;
                // The list has at least one token, since an empty one is not well-formed, so the
                // remainder is defined. Dropping the only token leaves an empty list, on which
                // both ways must fail alike. OnePass is left out, as the list may no longer be
                // well-formed.
                damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(mutations() % damaged.size()));
                ASSERT_TRUE(SameReduction(Chosen(damaged), Literally(damaged))) << Describe(damaged);
            }
        }
    }
    // The generator is only worth something if it reaches these cases often.
    EXPECT_GT(warned, 1000);
    EXPECT_GT(notFinite, 100);
}

struct MalformedCase {
    TokenList tokens;
    std::size_t warningsBeforeFailure;
};

// The warning count tells how far the literal way came before it failed. In 1 / 0 / 0 4 both
// divisions are done, giving 2 warnings, before the stray 4 stops it. With a leading * the failure
// comes first, so the later 1 / 0 gives none. Deeper tokens go first, so 8 / 0 at depth 1 still
// warns ahead of the failure at depth 0.
TEST_F(ReductionDifferentialTest, MalformedSequencesFailLikeTheLiteralReduction) {
    const MalformedCase cases[] = {
        {{}, 0},
        {{{"*", 0}, {"2", 0}}, 0},
        {{{"2", 0}, {"+", 0}}, 0},
        {{{"2", 0}, {"3", 0}}, 0},
        {{{"1", 0}, {"x", 0}, {"2", 0}}, 0},
        {{{"1", 0}, {"+", 0}, {"2", 0}, {"3", 0}, {"4", 0}}, 0},
        {{{"2", 0}, {"*", 0}, {"3", 0}, {"+", 0}}, 0},
        {{{"1", 0}, {"/", 0}, {"0", 0}, {"5", 0}}, 1},
        {{{"1", 0}, {"/", 0}, {"0", 0}, {"+", 0}}, 1},
        {{{"1", 0}, {"/", 0}, {"0", 0}, {"3", 0}, {"4", 0}}, 1},
        {{{"1", 0}, {"/", 0}, {"0", 0}, {"/", 0}, {"0", 0}, {"4", 0}}, 2},
        {{{"8", 1}, {"/", 1}, {"0", 1}, {"4", 0}}, 1},
        {{{"2", 0}, {"+", 0}, {"1", 1}, {"/", 1}, {"0", 1}, {"*", 0}}, 1},
        {{{"*", 0}, {"1", 0}, {"/", 0}, {"0", 0}}, 0},
    };
    for (const auto& [tokens, warnings] : cases) {
        // A row that counted as well-formed would no longer test the handling of malformed lists,
        // so the table itself is checked first.
        ASSERT_FALSE(IsWellFormed(tokens)) << Describe(tokens);
        const Reduction reference = Literally(tokens);
        EXPECT_FALSE(reference.value.has_value()) << Describe(tokens);
        EXPECT_EQ(reference.warnings, warnings) << Describe(tokens);
        EXPECT_TRUE(SameReduction(Chosen(tokens), reference)) << Describe(tokens);
    }
}

// An operator in an operand's place reads as 0, the same in both ways.
TEST_F(ReductionDifferentialTest, OperatorsInOperandPlacesReadAsZeroInBothWays) {
    const TokenList tokens = {{"1", 0}, {"+", 0}, {"*", 0}, {"+", 0}, {"2", 0}};
    // The shape check accepts this list although its third token is an operator, so the one-pass
    // way has to cope with it as well.
    ASSERT_TRUE(IsWellFormed(tokens));
    const Reduction reference = Literally(tokens);
    ASSERT_TRUE(reference.value.has_value());
    // The sum is 1 + 0 + 2, with the * standing for the 0. The value is checked by itself because
    // the two comparisons below would also hold if both ways agreed on a wrong one.
    EXPECT_EQ(*reference.value, 3);
    EXPECT_TRUE(SameReduction(OnePass(tokens), reference));
    EXPECT_TRUE(SameReduction(Chosen(tokens), reference));
}

}  // namespace
}  // namespace orvel
