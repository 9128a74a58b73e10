/*
 * Keeps the durations of ticks with their mean and quantiles, and times a piece of work on a clock
 * that does not jump when the system time is set.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

// How long ticks took, in milliseconds.
struct TickTimes {
    std::vector<float> Each;

    double Mean() const {
        return Each.empty() ? 0 : std::accumulate(Each.begin(), Each.end(), 0.0) / Each.size();
    }

    // 1 gives the longest.
    double Quantile(double share) {
        // Reorders `Each`, so the order of the ticks is lost. With 100 times, a share of 0.99
        // gives index 98, the second longest.
        std::sort(Each.begin(), Each.end());
        return Each.empty() ? 0 : Each[static_cast<size_t>((Each.size() - 1) * share)];
    }
};

template <class Work>
double MillisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
