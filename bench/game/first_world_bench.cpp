#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "bench/harness/target.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

struct Cost {
    double seconds, megabytes;
};

/// Runs the program that lies beside this one in the first world, loading included, on a scratch data folder.
Cost RunFirstWorld(std::vector<std::string> arguments) {
    const fs::path data = fs::temp_directory_path() / Format("orvenfold-bench-{}", getpid());
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("orvenfold");
    arguments.insert(arguments.begin(), {program, "--scene", "worlds/lantern_vale", "--data", data});
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = vfork();
    if (child == 0) _exit(execv(words[0], words.data()));
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fs::remove_all(data);
    if (status != 0) throw std::runtime_error("the first world did not run");
    return {took.count(), usage.ru_maxrss / 1024.0};
}

void FirstWorldUnseen(benchmark::State& state) {
    constexpr double gameSeconds = 60;
    for (auto _ : state) {
        const Cost cost = RunFirstWorld({"--headless", "--frames", Format("{}", gameSeconds * 60)});
        state.counters["timesRealTime"] = gameSeconds / cost.seconds;
        state.counters["megabytes"] = cost.megabytes;
    }
}
BENCHMARK(FirstWorldUnseen)->Iterations(1)->Repetitions(1);
TARGET(.what = "the first world without drawing, times real time", .of = "FirstWorldUnseen", .counter = "timesRealTime",
       .atLeast = 20);
TARGET(.what = "its megabytes", .of = "FirstWorldUnseen", .counter = "megabytes", .atMost = 150);

void FirstWorldDrawn(benchmark::State& state) {
    constexpr int frames = 300;
    for (auto _ : state) {
        const Cost cost = RunFirstWorld({"--size", "960x540", "--frames", Format("{}", frames)});
        state.SetIterationTime(cost.seconds);
        state.counters["framesPerSecond"] = frames / cost.seconds;
    }
}
// The drawing shares the machine's cores with whatever else runs, and a burst of other work slows one run by a third:
// the quickest of three rounds is the one that the machine disturbed least.
BENCHMARK(FirstWorldDrawn)->Iterations(1)->Repetitions(3)->UseManualTime();
TARGET(.what = "the first world drawn at 960x540, frames a second", .of = "FirstWorldDrawn",
       .counter = "framesPerSecond", .atLeast = 20);

}  // namespace
}  // namespace orvenfold
