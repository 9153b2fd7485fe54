// Cost of whole calculation requests: typical expressions, and long ones to show that the time
// per term stays flat as expressions grow.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "orvel/request.h"
#include "orvel/settings.h"

namespace {

class CountingNotifier : public orvel::EngineNotifier {
public:
    void ShowWarning(const std::string&, const std::string&) override { ++count; }
    long count = 0;
};

void Run(benchmark::State& state, const std::string& expression) {
    const orvel::CalcSettings settings;
    CountingNotifier notifier;
    for (auto _ : state) {
        orvel::CalculationOutcome outcome = orvel::RunCalculation(expression, settings, notifier);
        benchmark::DoNotOptimize(outcome);
    }
}

void BM_Typical(benchmark::State& state, const char* expression) { Run(state, expression); }
BENCHMARK_CAPTURE(BM_Typical, power, "2*(3+4)^2");
BENCHMARK_CAPTURE(BM_Typical, functions, "sin(30)+log10(2)*pi");
BENCHMARK_CAPTURE(BM_Typical, percent, "((1,5+2)*3-4/5)%200");

// 1+2+3+...: one operator and one operand per term.
void BM_SumOfTerms(benchmark::State& state) {
    std::string expression = "1";
    for (long i = 2; i <= state.range(0); ++i) {
        expression += '+';
        expression += std::to_string(i % 1000);
        expression += ".5";
    }
    Run(state, expression);
    state.SetComplexityN(state.range(0));
    state.counters["per_term"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_SumOfTerms)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();

// ((((1+1)*2+1)*2 ... )): parentheses nested as deep as the argument.
void BM_NestedParentheses(benchmark::State& state) {
    const long depth = state.range(0);
    std::string expression(static_cast<std::size_t>(depth), '(');
    expression += "1";
    for (long i = 0; i < depth; ++i) expression += i % 2 ? "*2)" : "+1)";
    Run(state, expression);
    state.SetComplexityN(depth);
    state.counters["per_level"] = benchmark::Counter(static_cast<double>(depth),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_NestedParentheses)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    // The same memory settings as orvel-eval, so repeated runs of long expressions are not
    // measured as page faults.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
