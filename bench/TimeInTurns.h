// Two workloads timed in turns, a chunk of steps each, so that both see the same load on a busy
// machine: their total times and the median over the turns of the first's time over the second's.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

struct TurnTimes {
    double firstSeconds = 0, secondSeconds = 0;
    double medianRatio = 0;
};

template <class First, class Second>
TurnTimes TimeInTurns(int turns, int chunk, First first, Second second) {
    auto time = [chunk](auto& step) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < chunk; ++i) step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    TurnTimes out;
    std::vector<double> ratios;
    for (int t = 0; t < turns; ++t) {
        const double a = time(first), b = time(second);
        out.firstSeconds += a;
        out.secondSeconds += b;
        ratios.push_back(a / b);
    }
    std::nth_element(ratios.begin(), ratios.begin() + turns / 2, ratios.end());
    out.medianRatio = ratios[turns / 2];
    return out;
}
