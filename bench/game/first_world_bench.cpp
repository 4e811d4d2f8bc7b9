#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/harness/target.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

struct Cost {
    double seconds, megabytes;
};

/// The most memory that a running process has held so far, in megabytes, or 0 once it has ended.
double PeakMegabytes(pid_t process) {
    std::ifstream status(Format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

/// Runs the program that lies beside this one in the first world, loading included, on a scratch data folder.
///
/// Its memory is read from the program's own high-water mark while it runs. The rusage of a child is no use here: a
/// process that replaces itself with a program is charged the peak of the one it was started from, which is this
/// benchmark process with whatever the benchmarks before it held.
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
    // The parent goes on once the child has become the program, so every mark read here is the program's.
    int status = 0;
    double megabytes = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        megabytes = std::max(megabytes, PeakMegabytes(child));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fs::remove_all(data);
    if (status != 0) throw std::runtime_error("the first world did not run");
    return {took.count(), megabytes};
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
