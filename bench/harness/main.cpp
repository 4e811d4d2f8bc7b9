#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "bench/harness/target.h"

namespace orvenfold {

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

namespace {

/// Prints each benchmark's median and remembers its quickest repetition, the one that the machine disturbed least.
class Results : public benchmark::ConsoleReporter {
public:
    Results() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            if (single && run.iterations > 0) Keep(run);
            if (run.aggregate_name == "median" || (single && run.repetitions == 1)) ConsoleReporter::ReportRuns({run});
        }
    }

    /// Nothing when a benchmark that the target needs has not run.
    std::optional<double> Figure(const Target& target) const {
        const auto of = best_.find(target.of);
        if (of == best_.end()) return {};
        if (!target.counter.empty()) {
            const auto counter = of->second.counters.find(target.counter);
            if (counter == of->second.counters.end()) return {};
            return counter->second.value * target.times;
        }
        const auto over = best_.find(target.over);
        if (over == best_.end()) return {};
        return Seconds(of->second) / Seconds(over->second) * target.times;
    }

private:
    /// Processor time, unless the benchmark asks for real or manual time.
    static double Seconds(const Run& run) {
        return (run.run_name.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time) / run.iterations;
    }

    void Keep(const Run& run) {
        const auto& name = run.run_name;
        Run& best =
            best_.try_emplace(name.function_name + (name.args.empty() ? "" : "/") + name.args, run).first->second;
        if (Seconds(run) < Seconds(best)) best = run;
    }

    std::map<std::string, Run> best_;
};

/// Prints every figure beside its target, and tells whether all were met.
bool Judge(const Results& results, bool allRan) {
    bool allMet = true;
    fmt::print("\n{:>10}  {:<16}\n", "measured", "target");
    for (const Target& target : Targets()) {
        const auto figure = results.Figure(target);
        if (!figure && !allRan) continue;
        const bool met =
            figure && *figure <= target.atMost.value_or(*figure) && *figure >= target.atLeast.value_or(*figure);
        const auto bound = target.atMost ? fmt::format("at most {:g}", *target.atMost)
                                         : fmt::format("at least {:g}", target.atLeast.value_or(0));
        fmt::print("{:>10}  {:<16} {:<7} {}\n", figure ? fmt::format("{:.3f}", *figure) : "not run", bound,
                   met ? "met" : "MISSED", target.what);
        allMet &= met;
    }
    return allMet;
}

}  // namespace
}  // namespace orvenfold

int main(int argc, char** argv) {
    // Short repetitions in a shuffled order share the machine's noise between the two sides of a ratio.
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

    orvenfold::Results results;
    const bool allRan = benchmark::GetBenchmarkFilter().empty();
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    return orvenfold::Judge(results, allRan) ? 0 : 1;
}
