#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quenby::Bench {

/// The median real time of `work` over that many runs.
double MedianSeconds(int runs, const std::function<void()>& work);
double SecondsOf(const std::function<void()>& work);

/// The processor time that this process has used on all its threads.
double ProcessorSeconds();

/// What a fresh process cost up to the moment that it called ReportReady, or what it reported.
struct Launch {
    double seconds = 0;
    double peakMegabytes = 0;
};

/// Starts this program again with those arguments, that many times, and gives the medians.
Launch MedianLaunch(int runs, const std::vector<std::string>& arguments);
/// Ends a process that MedianLaunch started.
[[noreturn]] void ReportReady();
/// Ends it with a figure of its own in place of its peak memory.
[[noreturn]] void Report(double value);
/// The memory that the process holds now, after handing back what it has freed.
double ResidentMegabytes();

}  // namespace Quenby::Bench
