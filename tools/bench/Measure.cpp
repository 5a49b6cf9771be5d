/*
 * Times work in this process and the launch of fresh ones, and reads memory figures from the
 * kernel. MedianLaunch starts this same program once per run with its standard output on a pipe;
 * the child ends itself with ReportReady or Report, which write one double there, and its arrival
 * stops the clock. The child must print nothing before that, since the parent takes the first 8
 * bytes as the figure.
 */
#include "bench/Measure.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/base/Error.h"

namespace Quenby::Bench {
namespace {

// Takes the upper of the two middle values when the count is even: 4 values give the third. It
// needs at least one.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

class TimeCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions add rows for mean, median and deviation, which must not be counted as
            // runs.
            if (run.run_type == Run::RT_Iteration) seconds.push_back(run.real_accumulated_time);
        }
    }

    std::vector<double> seconds;
};

/// Not getrusage, whose peak starts from the parent's.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The field is given with its colon; a line of 20480 kB gives 20, and a field that is not
    // found gives 0.
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

Launch LaunchOnce(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>("quenby-bench")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (pipe(report) != 0) Fail("There is no pipe to be had.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);

    Launch launch;
    pid_t child = 0;
    bool reported = false;
    launch.seconds = SecondsOf([&] {
        const bool started = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ) == 0;
        // Without this the parent would hold the write end itself, and the read would wait for
        // ever on a child that died without reporting.
        close(report[1]);
        reported = started && read(report[0], &launch.peakMegabytes, sizeof(double)) == sizeof(double);
    });
    close(report[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (child) waitpid(child, nullptr, 0);
    if (!reported) Fail("The probe \"{}\" did not report.", arguments[0]);
    return launch;
}

}  // namespace

double MedianSeconds(int runs, const std::function<void()>& work) {
    const auto body = [&work](benchmark::State& state) {
        for (auto _ : state) work();
    };
    benchmark::RegisterBenchmark("work", body)->Iterations(1)->Repetitions(runs)->UseRealTime();
    TimeCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "work");
    // Otherwise the next call would run this work again, after its function may be gone.
    benchmark::ClearRegisteredBenchmarks();
    return Median(collector.seconds);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

Launch MedianLaunch(int runs, const std::vector<std::string>& arguments) {
    std::vector<double> seconds, megabytes;
    for (int run = 0; run < runs; ++run) {
        const Launch launch = LaunchOnce(arguments);
        seconds.push_back(launch.seconds);
        megabytes.push_back(launch.peakMegabytes);
    }
    return {Median(seconds), Median(megabytes)};
}

void ReportReady() { Report(StatusMegabytes("VmHWM:")); }

// _exit skips destructors and the flushing of streams, so nothing buffered follows the figure into
// the pipe.
void Report(double value) { _exit(write(STDOUT_FILENO, &value, sizeof value) == sizeof value ? 0 : 1); }

double ResidentMegabytes() {
    malloc_trim(0);
    return StatusMegabytes("VmRSS:");
}

}  // namespace Quenby::Bench
