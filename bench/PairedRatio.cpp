/*
 * Times two functions in alternating rounds and reports the ratio of their medians against a goal.
 * Each sample goes through timeMs, which reads either the calling thread's CPU time or elapsed
 * time.
 */
#include "bench/PairedRatio.h"

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>

namespace bench {

namespace {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

}  // namespace


double timeMs(const std::function<void()> &f, BenchClock clock)
{
    if (clock == BenchClock::ThreadCpu) {
        const double start = threadCpuMs();
        f();
        return threadCpuMs() - start;
    }
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Needs at least one value. An even count averages the middle two: 1, 2, 4, 9 gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

QString pairedRatio(const char *label, int rounds, const std::function<void()> &a, const std::function<void()> &b,
                    double goal, BenchClock clock)
{
    // One untimed run each keeps first-use costs out of the samples.
    a();
    b();
    std::vector<double> ta, tb;
    for (int i = 0; i < rounds; ++i) {
        double ms[2];
        for (int k = 0; k < 2; ++k) {
            // Round 0 runs a then b, round 1 b then a; ms is indexed by side, not by turn.
            const int side = (i + k) % 2;
            ms[side] = timeMs(side == 0 ? a : b, clock);
        }
        ta.push_back(ms[0]);
        tb.push_back(ms[1]);
    }
    // The goal is checked against the unrounded ratio, so 2.004 prints as 2.00 yet misses a goal
    // of 2.0.
    const double ratio = median(ta) / median(tb);
    return QStringLiteral("  %1: %2 ms / %3 ms, ratio %4  (goal <= %5: %6; %7 rounds)\n")
        .arg(QLatin1String(label))
        .arg(median(ta), 0, 'f', 2).arg(median(tb), 0, 'f', 2).arg(ratio, 0, 'f', 2).arg(goal, 0, 'f', 1)
        .arg(ratio <= goal ? QStringLiteral("met") : QStringLiteral("NOT met")).arg(rounds);
}

}  // namespace bench
