#include "powers.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace orvel {

namespace {

constexpr double kLargestRepeatedExponent = 2147483647.0;

// x multiplied into 1, n times, one rounding after another. Products that stay exact are taken
// by squaring (every product in between is then exact too, so nothing differs), and the loop
// stops once the product can no longer change.
double RepeatedProduct(double x, double n) {
    if (n == 0) return 1;
    if (x == 1) return 1;
    if (x == -1) return std::fmod(n, 2) == 0 ? 1 : -1;
    double product = x;
    double done = 1;
    while (done * 2 <= n) {
        const double square = product * product;
        if (!std::isnormal(square) || std::fma(product, product, -square) != 0) break;
        product = square;
        done *= 2;
    }
    for (; done < n; ++done) {
        const double next = product * x;
        if (std::isnan(next)) return next;
        if (next == 0 || std::isinf(next)) {
            // Zero and infinity stay so; only their sign still follows x's, once per factor left.
            const double factorsLeft = n - done - 1;
            return std::signbit(x) && std::fmod(factorsLeft, 2) != 0 ? -next : next;
        }
        if (next == product) return next;  // rounding no longer moves it (x is positive here)
        product = next;
    }
    return product;
}

// |c^n - x|, in extended precision so that neighbouring doubles c compare correctly.
long double PowerError(double c, std::int64_t n, double x) {
    return std::fabs(std::pow(static_cast<long double>(c), static_cast<long double>(n)) - x);
}

double PositiveRoot(std::int64_t n, double x) {
    if (n == 1 || x == 0 || std::isinf(x)) return x;
    if (n == 2) return std::sqrt(x);
    // In extended precision the inexact 1/n costs less than an ulp of the double root even for
    // the largest and smallest radicands; the neighbour whose n-th power comes closest to x then
    // settles the last bit, which also makes exact roots come out exact.
    const auto guess = static_cast<double>(std::pow(static_cast<long double>(x), 1.0L / static_cast<long double>(n)));
    double best = guess;
    long double bestError = PowerError(guess, n, x);
    double above = guess;
    double below = guess;
    for (int step = 0; step < 2; ++step) {
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        below = std::nextafter(below, 0.0);
        for (double c : {above, below}) {
            const long double error = PowerError(c, n, x);
            if (error < bestError) {
                bestError = error;
                best = c;
            }
        }
    }
    return best;
}

}  // namespace

double IntegerPower(double x, double m) {
    if (std::isnan(m)) return std::numeric_limits<double>::quiet_NaN();
    if (std::fabs(m) > kLargestRepeatedExponent) return std::pow(x, m);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // A base next to 1 takes one multiplication per unit of the exponent, slow by design when
    // many large powers add up; fuzzing looks for faults, not for that, so it takes the
    // library's power for large exponents.
    if (std::fabs(m) >= 1e4) return std::pow(x, m);
#endif
    if (m < 0) return 1 / RepeatedProduct(x, -m);
    return RepeatedProduct(x, m);
}

double NthRoot(std::int64_t n, double x) {
    if (n == 0 || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
    if (n < 0) return 1 / NthRoot(-n, x);
    if (x < 0) {
        if (n % 2 == 0) return std::numeric_limits<double>::quiet_NaN();
        return -PositiveRoot(n, -x);
    }
    return PositiveRoot(n, x);
}

}  // namespace orvel
