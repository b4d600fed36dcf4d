#pragma once
// Ratios of two benchmarks on a shared machine. The load drifts between two
// benchmarks run one after the other, so both sides run in turn, round after
// round (alternating which goes first), and the ratio is that of the two
// sides' medians.
#include <QString>
#include <functional>
#include <vector>

namespace bench {

double median(std::vector<double> v);

// What a side's time is measured on: this thread's CPU clock when the work is
// in this process, the wall clock when it is in a server's processes.
enum class BenchClock { ThreadCpu, Wall };

// The milliseconds one run of f takes on the clock.
double timeMs(const std::function<void()> &f, BenchClock clock);

// One line of the bench's output: both medians, the ratio and whether it
// meets the goal.
QString pairedRatio(const char *label, int rounds, const std::function<void()> &a, const std::function<void()> &b,
                    double goal, BenchClock clock);

}  // namespace bench
