/*
 * Evaluates one call such as sin(30): cuts the call text into name and argument, has the evaluator
 * reduce the argument, applies the matching table entry and returns the result as text. It is
 * mutually recursive with the evaluator: a call inside the argument comes back to EvaluateFunction
 * one nesting level deeper, until ReducePrepared throws beyond kMaxCallNesting.
 */
#include "functions.h"

#include <array>
#include <cmath>

#include "evaluator.h"
#include "number_text.h"

namespace orvel {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

enum class Angle { None, Argument, Result };  // what degrees mode converts

struct Function {
    std::string_view name;
    double (*apply)(double);
    Angle angle;
};

// sinh, cosh and tanh convert their argument as an angle in degrees mode, like sin: deliberate,
// and the help page says so.
const std::array<Function, 15> kFunctions{{
    {"sin", [](double x) { return std::sin(x); }, Angle::Argument},
    {"sinh", [](double x) { return std::sinh(x); }, Angle::Argument},
    {"asin", [](double x) { return std::asin(x); }, Angle::Result},
    {"cos", [](double x) { return std::cos(x); }, Angle::Argument},
    {"cosh", [](double x) { return std::cosh(x); }, Angle::Argument},
    {"acos", [](double x) { return std::acos(x); }, Angle::Result},
    {"tan", [](double x) { return std::tan(x); }, Angle::Argument},
    {"tanh", [](double x) { return std::tanh(x); }, Angle::Argument},
    {"atan", [](double x) { return std::atan(x); }, Angle::Result},
    {"ceil", [](double x) { return std::ceil(x); }, Angle::None},
    {"floor", [](double x) { return std::floor(x); }, Angle::None},
    {"exp", [](double x) { return std::exp(x); }, Angle::None},
    {"abs", [](double x) { return std::fabs(x); }, Angle::None},
    {"log", [](double x) { return std::log(x); }, Angle::None},
    {"log10", [](double x) { return std::log10(x); }, Angle::None},
}};

// The pointer refers to the static table, so it never dangles; nullptr means the name is unknown.
const Function* FindFunction(std::string_view name) {
    for (const Function& function : kFunctions) {
        if (function.name == name) return &function;
    }
    return nullptr;
}

std::string ApplyFunction(const CalcSettings& settings, std::string_view name, double x) {
    const Function* function = FindFunction(name);
    if (function == nullptr) return std::string(kBadMarker);
    // The standard functions work in radians. In degrees mode sin(30) passes about 0.5236 to
    // std::sin, while asin(1) gets about 1.5708 back and turns it into 90 below.
    if (settings.degrees && function->angle == Angle::Argument) x *= kDegreesToRadians;
    double y = function->apply(x);
    if (settings.degrees && function->angle == Angle::Result) y *= kRadiansToDegrees;
    return FormatFixed(y, 15);
}

}  // namespace

bool IsFunctionName(std::string_view name) { return FindFunction(name) != nullptr; }

std::string EvaluateFunction(EngineNotifier& notifier, const CalcSettings& settings, std::string_view callText,
                             int nesting) {
    const std::size_t open = callText.find('(');
    if (open == std::string_view::npos) return std::string(kBadMarker);
    const std::ptrdiff_t close = FindClosingParen(callText, static_cast<std::ptrdiff_t>(open));
    // Without a closing parenthesis the length computed below would be meaningless, so the request
    // fails here.
    if (close < 0) throw InvalidArgument();
    // For sin(30), open is 3 and close is 6, so the argument is the 2 characters from position 4.
    const std::string_view argument = callText.substr(open + 1, static_cast<std::size_t>(close) - open - 1);
    // The argument goes first, also for an unknown name, and through the display rounding; cut
    // from a prepared text, it needs no preparation of its own.
    const double x = ReadNumber(EvaluatePrepared(notifier, settings, argument, false, nesting + 1));
    // An unknown name yields the bad marker only here, so a fault in its argument throws first.
    return ApplyFunction(settings, callText.substr(0, open), x);
}

}  // namespace orvel
